/*
 * Turns the lines of a layout section into grid columns and into the fields of a matching data
 * set. The leading lines are split into lists, and a column or field then picks its entries from
 * them by its own number. Entries that cannot be read throw, and the two guarded steps at the end
 * catch this, so a faulty section still gives a layout with what was read before the fault.
 */
#include "fundrail/records/grid_layout.h"

#include "fundrail/link/logs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace fundrail {

namespace {

// The order is that of the lines in the section, whose keys are not looked at. `LIST_COUNT` is
// also the place of the first caption line.
enum List { ColWidth, ColTotal, ColVisual, ColTag, ColAlign, ColColor, ColStyle, ColDBWidth, ColDataType, LIST_COUNT };
using Lists = std::array<QStringList, LIST_COUNT>;

constexpr char HIDE_COL_TAG[] = "-1";
constexpr int SPACER_MARGIN = 30;

template <typename T>
T Required(const std::optional<T>& value, const QString& entry)
{
    if (!value)
        throw Error(Format("“%s”不是有效的取值", entry));
    return *value;
}

// An empty entry means the fallback, but a text that is no number throws.
int IntegerOf(const QString& entry, int fallback)
{
    return entry.isEmpty() ? fallback : Required(ParseInt(entry), entry);
}

// Codes 0 to 3 index `TYPES`. Unlike in `IntegerOf`, a missing or unknown code is no error: it
// gives no type, which `ParseField` takes as a string.
std::optional<FieldType> TypeOf(const QString& entry)
{
    static constexpr std::array TYPES{FieldType::String, FieldType::Integer, FieldType::Float, FieldType::Date};
    const int code = ParseInt(entry).value_or(-1);
    return code >= 0 && code < std::ssize(TYPES) ? std::optional(TYPES[code]) : std::nullopt;
}

void ApplyAlignment(GridColumn& column, const QString& entry)
{
    if (entry == "D") {
        column.alignment = Qt::AlignHCenter;
    } else if (entry == "E") {
        column.alignment = Qt::AlignHCenter;
        column.tag = CHECK_BOX_TAG;
    } else if (!entry.isEmpty() && entry != "0" && entry != "C") {
        // Whatever is none of the codes is itself the display format, so "0.00" gives a column
        // aligned right with that format.
        column.alignment = Qt::AlignRight;
        column.displayFormat = entry;
    }
}

void ApplyStyle(GridColumn& column, const QString& entry)
{
    if (entry.isEmpty() || entry == "0")
        return;
    // An entry other than "1", "2" and "3" must be a colour, and makes the text bold as well.
    column.fontStyle = {.bold = entry != "2" && entry != "3", .italic = entry == "2", .underline = entry == "3"};
    if (column.fontStyle.bold && entry != "1")
        column.fontColor = Required(ParseColor(entry), entry);
}

void ApplyTotal(GridColumn& column, const QString& entry)
{
    const QHash<QString, Total> totals{
        {"1", Total::Caption}, {"2", Total::Count}, {"3", Total::Sum}, {"4", Total::Average}, {"99", Total::Caption}};
    column.total = totals.value(entry, Total::None);
    // Needs `visible` to be set already. The tag from the `ColTag` list is replaced here, so this
    // has to run after that was read.
    if (entry == "99" && column.visible)
        column.tag = EDIT_BUTTON_TAG;
}

GridColumn ParseColumn(const IniEntry& line, const Lists& lists, qsizetype number, LayoutKind kind)
{
    // A list that is too short gives an empty entry, which leaves the column's default.
    const auto entry = [&](List list) { return lists[list].value(number); };
    const auto type = TypeOf(entry(ColDataType));

    GridColumn column{.field = kind == LayoutKind::ByTag ? "Col" + entry(ColTag) : line.key, .caption = line.value};
    column.width = std::max(0, IntegerOf(entry(ColWidth), column.width));
    column.tag = IntegerOf(entry(ColTag), 0);
    column.visible = entry(ColVisual) != "0" && entry(ColVisual) != HIDE_COL_TAG;
    column.numeric = type == FieldType::Integer || type == FieldType::Float;
    if (!entry(ColColor).isEmpty())
        column.color = Required(ParseColor(entry(ColColor)), entry(ColColor));
    ApplyAlignment(column, entry(ColAlign));
    ApplyStyle(column, entry(ColStyle));
    ApplyTotal(column, entry(ColTotal));
    return column;
}

/// In the order of the tags as texts, while types and sizes keep the order of their own lists.
QStringList TagFieldNames(QStringList tags)
{
    // The zeros make the order of texts that of numbers for tags up to 99: "10", "2", "1" become
    // "01", "02", "10" and then Col1, Col2, Col10.
    for (QString& tag : tags)
        tag = tag.rightJustified(2, u'0');
    tags.sort();
    for (QString& tag : tags)
        tag = "Col" + QString::number(IntegerOf(tag, 0));
    return tags;
}

Field ParseField(const QString& name, const Lists& lists, qsizetype number)
{
    const FieldType type = TypeOf(lists[ColDataType].value(number)).value_or(FieldType::String);
    return {name, type, type == FieldType::String ? IntegerOf(lists[ColDBWidth].value(number), 0) : 0};
}

} // namespace

GridLayout ParseGridLayout(const QList<IniEntry>& lines, LayoutKind kind)
{
    Lists lists;
    for (int list = 0; list < LIST_COUNT; ++list)
        lists[list] = SplitQuotedList(lines.value(list).value);
    const QList<IniEntry> captions = lines.mid(LIST_COUNT);

    GridLayout layout;
    const auto addColumns = [&] {
        for (const IniEntry& line : captions)
            layout.columns.push_back(ParseColumn(line, lists, std::ssize(layout.columns), kind));
    };
    const auto addFields = [&] {
        QStringList names;
        if (kind == LayoutKind::ByTag)
            names = TagFieldNames(lists[ColTag]);
        else
            std::ranges::transform(captions, std::back_inserter(names), &IniEntry::key);
        for (const QString& name : names)
            layout.fields.push_back(ParseField(name, lists, std::ssize(layout.fields)));
    };
    // Each step has its own guard, so a bad colour ends the columns but not the fields.
    Guarded(addColumns, [](const QString& why) { WriteErrorLog("uQDBGrid -> InitGrid -> 表格配置文件有误!" + why); });
    Guarded(addFields, [](const QString& why) { WriteErrorLog("uQDBGrid -> InitGrid -> 数据集创建失败!" + why); });
    return layout;
}

int SpaceColumnWidth(int width, int total)
{
    // Columns of 300 pixels in a grid of 500 leave the spacer 170. Once the columns fill the
    // width, it gets 0.
    return total < width ? std::abs(width - total - SPACER_MARGIN) : 0;
}

} // namespace fundrail

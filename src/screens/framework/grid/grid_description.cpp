/*
 * Translates between the dictionary's description of a grid and what the grid widgets use. On the
 * way in, LoadGridOptions collects the settings of the whole grid, while DescribedColumn and
 * DescribedField each turn one described column into a grid column and a data field. On the way
 * out, SaveGridLayout rewrites the grid's entry in the XML tree from the view's present
 * arrangement, saves the file and rolls the tree back if that fails. Numbers read from a
 * description are checked against their enumeration before they are cast.
 */
#include "screens/framework/grid/grid_description.h"

#include "core/host/module_files.h"
#include "platform/error.h"
#include "platform/files.h"
#include "screens/framework/grid/grid_view.h"

namespace {

constexpr int CAPTION_PADDING = 25;
constexpr int DEFAULT_TEXT_SIZE = 50;

/// A number that names no member of the enumeration counts as the first.
template <typename Enum>
Enum Numbered(int number, Enum last)
{
    // The check covers the range only, so `last` must be the highest member and gaps below it are
    // not noticed. With ColumnKind::Buttons (6) as the last, 9 becomes 0, which is Text.
    return static_cast<Enum>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
}

Color ReadColor(const TStringXML& strings, const QString& entry, const char* key, Color fallback)
{
    return ParseColor(Trim(strings.ReadString(entry, key))).value_or(fallback);
}

/// Null when the name or its file is unknown.
QPixmap LoadResource(const TStringXML& strings, const QString& name)
{
    // A resource is found in two steps: its name is a key in "ResourceParam", and the value there
    // is a file in the "Resource" folder under the module path.
    const QString file = Trim(strings.ReadString("ResourceParam", Trim(name)));
    return file.isEmpty() ? QPixmap() : QPixmap(ResolvePath(GetModulePath() + "Resource\\" + file));
}

CellStyle LoadStyle(const TStringXML& strings, const QString& name)
{
    // The picture is not a key of the style's own entry. It is a resource named after the style,
    // such as "HeaderStyleBMP" for "HeaderStyle".
    return {FontFromText(strings.ReadString(name, "Font")), ReadColor(strings, name, "Color", clWindow),
            ReadColor(strings, name, "TextColor", clWindowText), LoadResource(strings, name + "BMP")};
}

void LoadPrivateParams(const TStringXML& strings, const QString& entry, GridOptions& options)
{
    constexpr std::pair<const char*, bool GridOptions::*> SWITCHES[] = {
        {"ColumnFilterVisible", &GridOptions::columnFilterVisible},
        {"ColumnsQuickCustomization", &GridOptions::columnsQuickCustomization},
        {"ColumnsAutoWidth", &GridOptions::columnsAutoWidth},
        {"FooterVisible", &GridOptions::footerVisible},
        {"NavigatorVisible", &GridOptions::navigatorVisible},
        {"CellSelect", &GridOptions::cellSelect},
        {"HideSelection", &GridOptions::hideSelection},
        {"HideFocusRect", &GridOptions::hideFocusRect},
        {"HideFocusRectOnExit", &GridOptions::hideFocusRectOnExit},
        {"UnselectFocusedRecordOnExit", &GridOptions::unselectFocusedRecordOnExit},
    };
    // The member's present value is passed as the default, so a key that is absent leaves the
    // option as GridOptions set it.
    for (const auto& [key, member] : SWITCHES)
        options.*member = strings.ReadBool(entry, key, options.*member);
    options.keyFieldName = Trim(strings.ReadString(entry, "KeyFieldName"));
    options.filterPosition = Numbered(strings.ReadInteger(entry, "FilterPosition", 1), FilterPosition::Bottom);
    options.gridLineColor = ReadColor(strings, entry, "GridLineColor", options.gridLineColor);
    options.gridLines = Numbered(strings.ReadInteger(entry, "GridLines"), GridLines::Horizontal);
}

ColumnKind KindOf(const TGridColumn& description)
{
    // Five lies inside the range that Numbered accepts, but ColumnKind has no member for it.
    // Without this case the cast would give a kind without a name.
    constexpr int UNUSED_KIND = 5;
    return description.ColKind == UNUSED_KIND ? ColumnKind::Text : Numbered(description.ColKind, ColumnKind::Buttons);
}

Qt::Alignment AlignmentOf(const TGridColumn& description)
{
    return description.Alignment == 0 ? Qt::AlignLeft : description.Alignment == 1 ? Qt::AlignRight : Qt::AlignHCenter;
}

std::vector<QPixmap> LoadGlyphs(const TStringXML& strings, const QString& names)
{
    std::vector<QPixmap> glyphs;
    for (const QString& name : names.split(u',')) {
        // Names that yield no picture are left out, so a glyph's position can differ from that of
        // its name: if the second of three names is unknown, the third becomes the second glyph.
        if (const QPixmap glyph = LoadResource(strings, name); !glyph.isNull())
            glyphs.push_back(glyph);
    }
    return glyphs;
}

// SaveGridLayout removes the old nodes before it calls this, so an attribute that is not written
// here is lost from the saved description.
void WriteColumn(pugi::xml_node node, const TGridColumn& column)
{
    const auto text = [&](const char* name, const QString& value) { SetAttribute(node, name, Trim(value)); };
    const auto number = [&](const char* name, int value) { SetAttribute(node, name, QString::number(value)); };
    text("AEntityID", column.AEntityID);
    text("TableName", column.TableName);
    text("FieldName", column.FieldName);
    text("FieldDesc", column.FieldDesc);
    text("DataField", column.DataField);
    number("Visible", column.Visible);
    number("SysVisible", column.SysVisible);
    number("ColIndex", column.ColIndex);
    number("ColWidth", column.ColWidth);
    number("FieldType", static_cast<int>(column.FieldType));
    number("FieldSize", column.FieldSize);
    number("Alignment", column.Alignment);
    number("CalcType", column.CalcType);
    text("DisplayFormat", column.DisplayFormat);
    text("DictCode", column.DictCode);
    text("ColFont", column.ColFont);
    text("ColColor", column.ColColor);
    number("ColKind", column.ColKind);
    text("ColButtonBMP", column.ColButtonBMP);
    number("ColFilter", column.ColFilter);
}

std::vector<TGridColumn> ArrangedColumns(const TGridInfo& grid, const GridView& view)
{
    std::vector<TGridColumn> arranged;
    // The result follows the order of the columns on screen, and that order is what gets saved.
    for (const int column : view.OrderedColumns()) {
        const GridColumn& shown = view.Model().Columns()[column];
        // The search runs from the end, so when several items name the same field, the last one is
        // taken. A shown column without a description is skipped.
        const auto described = std::find_if(grid.Items.rbegin(), grid.Items.rend(), [&](const TGridColumn& item) {
            return SameText(Trim(item.FieldName), shown.fieldName);
        });
        if (described == grid.Items.rend())
            continue;
        // Starting from a copy of the description carries over what the view does not know, such
        // as the table name and the dictionary code. Only the width and the visibility are then
        // replaced.
        TGridColumn& saved = arranged.emplace_back(*described);
        saved.ColWidth = view.OwnWidth(column);
        // Other screens show the same grid with the columns that this one withholds.
        if (!view.IsWithheld(column))
            saved.Visible = !view.isColumnHidden(column);
    }
    return arranged;
}

} // namespace

GridOptions LoadGridOptions(const TStringXML& strings, const QString& gridId)
{
    // The texts are the names of the entries as they are looked up. The one for odd rows is
    // spelled "ContentOld", and a different spelling here would no longer find it.
    constexpr std::pair<const char*, CellStyle GridOptions::*> STYLES[] = {
        {"HeaderStyle", &GridOptions::header},    {"FooterStyle", &GridOptions::footer},
        {"DataStyle", &GridOptions::content},     {"ContentEven", &GridOptions::contentEven},
        {"ContentOld", &GridOptions::contentOdd}, {"Inactive", &GridOptions::inactive},
        {"Selection", &GridOptions::selection},   {"BackGround", &GridOptions::background},
    };
    const QString shared = "GridParams";
    GridOptions options;
    options.frameWidth = strings.ReadInteger(shared, "FrameWidth", options.frameWidth);
    options.frameColor = ReadColor(strings, shared, "FrameColor", options.frameColor);
    options.look = Numbered(strings.ReadInteger(shared, "LookAndFeelKind"), GridLook::Office);
    options.dataRowHeight = strings.ReadInteger(shared, "DataRowHeight", options.dataRowHeight);
    options.headerHeight = strings.ReadInteger(shared, "HeaderHeight", options.headerHeight);
    // The fallback applies to the entry as a whole. When a grid has its own entry, a key missing
    // there takes the default of GridOptions, not the value from "DefaultPrivateParams".
    LoadPrivateParams(strings, strings.HasEntry(gridId) ? gridId : "DefaultPrivateParams", options);
    for (const auto& [name, member] : STYLES)
        options.*member = LoadStyle(strings, name);
    return options;
}

GridColumn DescribedColumn(const TGridColumn& description, const TStringXML& strings, const QFont& font)
{
    GridColumn column{
        .fieldName = Trim(description.FieldName),
        .caption = Trim(description.FieldDesc),
        .type = description.FieldType,
        .kind = KindOf(description),
        .alignment = AlignmentOf(description),
        .visible = description.Visible && description.SysVisible,
        .filterable = description.ColFilter,
        .sortOrder = Numbered(description.ColIndex, SortOrder::Descending),
        .summary = Numbered(description.CalcType, Summary::Average),
        .linkPrefix = Trim(description.ColButtonBMP),
        .displayFormat = Trim(description.DisplayFormat),
        .background = ParseColor(Trim(description.ColColor)),
    };
    // The described width is a minimum that the caption can raise. A caption of 60 pixels needs 60
    // + 25 = 85, so a described width of 70 becomes 85 and one of 120 stays.
    column.width =
        std::max(description.ColWidth, QFontMetrics(font).horizontalAdvance(column.caption) + CAPTION_PADDING);
    // This line, the next one and the loading of glyphs depend on the kind as described, so they
    // must come before the kind is reset to Text below. A link column with a dictionary code ends
    // up as Text but is not sortable.
    column.offered = description.SysVisible && !column.IsCheck();
    column.sortable = description.ColFilter && column.kind == ColumnKind::Text;
    if (!IsBlank(description.ColFont))
        column.font = FontFromText(description.ColFont);
    if (column.kind == ColumnKind::GlyphCheck || column.kind == ColumnKind::Buttons)
        column.glyphs = LoadGlyphs(strings, description.ColButtonBMP);
    // Inserting a code again replaces its text, so the last of several equal codes counts.
    for (const TDictItem& item : strings.GetCodes(Trim(description.DictCode)))
        column.codeTexts.insert(item.Code, item.Desc);
    // A dictionary code or a number format only shows in cells drawn as text, so either one
    // overrides the described kind, even if the dictionary has no codes.
    if (!IsBlank(description.DictCode) || !column.displayFormat.isEmpty())
        column.kind = ColumnKind::Text;
    return column;
}

Field DescribedField(const TGridColumn& description)
{
    // Only text fields have a size. A text field described with zero or less gets the default, and
    // other types get 0.
    const int textSize = description.FieldSize > 0 ? description.FieldSize : DEFAULT_TEXT_SIZE;
    return {Trim(description.FieldName), description.FieldType,
            description.FieldType == FieldType::String ? textSize : 0};
}

bool SaveGridLayout(TGridXML& grids, const QString& gridId, const GridView& view, const QString& file)
{
    const TGridInfo* grid = grids.FindGrid(gridId);
    if (!grid)
        return false;
    pugi::xml_node entry = grid->Node;
    pugi::xml_document backup;
    // The copy lives in `backup`, and `before` is only a handle into it, so `backup` must exist
    // until the rollback is done.
    const pugi::xml_node before = backup.append_copy(entry);

    entry.remove_children();
    // The rows are built from grid->Items, which still hold the old description although its nodes
    // are already gone. LoadColumns must therefore not run before this loop.
    for (const TGridColumn& column : ArrangedColumns(*grid, view))
        WriteColumn(entry.append_child("Field"), column);
    const bool saved = Guarded([&] { grids.SaveAs(file); });
    if (!saved) {
        // The nodes written above have to go first, or the old columns would be added after the
        // new ones.
        entry.remove_children();
        for (const pugi::xml_node child : before.children())
            entry.append_copy(child);
    }
    // Needed after success and failure alike, since both paths have replaced the child nodes of
    // the entry.
    grids.LoadColumns(grid);
    return saved;
}

#include "platform/workbook_reader.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/library.h"
#include "platform/text.h"
#include "platform/xls_reader.h"
#include "platform/xml.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <zip.h>

namespace {

constexpr int MAX_ROW = 1 << 20;
constexpr int MAX_COLUMN = 1 << 14;
/// 9999-12-31, the last day that a workbook can show.
constexpr double LAST_DAY = 2958465;
constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

Error Damaged()
{
    return Error("文件已损坏或不是Excel工作簿");
}

QString PlainNumber(double value)
{
    constexpr int MOST_DECIMALS = 30;
    return FormatNumber("0." + QString(MOST_DECIMALS, u'#'), value);
}

/// What is called of libzip. It is loaded with the first workbook, since most sessions read none, and loading it (with
/// libcrypto, which it needs) would cost a good part of a library's start.
struct Zip {
    template <typename Function>
    static Function* Find(const char* name)
    {
        auto* function = FindSystemFunction<Function>("libzip.so.4", name);
        if (!function)
            throw Error("无法读取Excel工作簿: 缺少libzip");
        return function;
    }

    decltype(&zip_source_buffer_create) sourceBufferCreate =
        Find<decltype(zip_source_buffer_create)>("zip_source_buffer_create");
    decltype(&zip_source_free) sourceFree = Find<decltype(zip_source_free)>("zip_source_free");
    decltype(&zip_open_from_source) openFromSource = Find<decltype(zip_open_from_source)>("zip_open_from_source");
    decltype(&zip_discard) discard = Find<decltype(zip_discard)>("zip_discard");
    decltype(&zip_fopen) open = Find<decltype(zip_fopen)>("zip_fopen");
    decltype(&zip_fread) read = Find<decltype(zip_fread)>("zip_fread");
    decltype(&zip_fclose) close = Find<decltype(zip_fclose)>("zip_fclose");
};

const Zip& ZipLibrary()
{
    static const Zip zip;
    return zip;
}

/// The members of a zip archive in memory, as XML documents, within the bounds of a workbook.
class Package {
public:
    explicit Package(const QByteArray& bytes)
        : zip_(ZipLibrary())
        , archive_(nullptr, zip_.discard)
    {
        zip_source_t* source = zip_.sourceBufferCreate(bytes.constData(), bytes.size(), 0, nullptr);
        archive_.reset(source ? zip_.openFromSource(source, ZIP_RDONLY, nullptr) : nullptr);
        if (!archive_) {
            if (source)
                zip_.sourceFree(source);
            throw Damaged();
        }
    }

    /// A member that was read before, perhaps under a name in other letters, is an empty document: each is read once.
    pugi::xml_document Read(const QString& name)
    {
        pugi::xml_document document;
        if (!read_.insert(LowerCase(name)).second)
            return document;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(
            zip_.open(archive_.get(), name.toUtf8(), ZIP_FL_NOCASE), zip_.close);
        if (!member)
            throw Damaged();

        QByteArray bytes;
        char buffer[16384];
        while (const zip_int64_t count = zip_.read(member.get(), buffer, sizeof buffer)) {
            if (count < 0)
                throw Damaged();
            unpacked_ += count;
            if (unpacked_ > MOST_WORKBOOK_BYTES)
                throw WorkbookTooLarge(QString("解压后超过%1 MB").arg(MOST_WORKBOOK_BYTES >> 20));
            // Each tag or attribute becomes a node of the document, which is several times the size of its text.
            const std::string_view chunk(buffer, static_cast<std::size_t>(count));
            markup_ += std::ranges::count(chunk, '<') + std::ranges::count(chunk, '=');
            if (markup_ > MOST_WORKBOOK_MARKUP)
                throw WorkbookTooLarge(QString("标记超过%1个").arg(MOST_WORKBOOK_MARKUP));
            bytes.append(buffer, count);
        }
        if (!document.load_buffer(bytes.constData(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
            throw Damaged();
        return document;
    }

private:
    const Zip& zip_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
    std::set<QString> read_;
    qint64 unpacked_ = 0;
    qint64 markup_ = 0;
};

/// Writers differ in the prefixes that they give to names.
bool IsNamed(std::string_view qualified, std::string_view name)
{
    return qualified.substr(qualified.find(':') + 1) == name;
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name)
{
    std::vector<pugi::xml_node> children;
    std::copy_if(parent.begin(), parent.end(), std::back_inserter(children),
                 [name](pugi::xml_node child) { return IsNamed(child.name(), name); });
    return children;
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view name)
{
    return parent.find_child([name](pugi::xml_node child) { return IsNamed(child.name(), name); });
}

/// The text of a shared or inline string, with its formatted runs but without its phonetic ones.
QString StringItem(pugi::xml_node item)
{
    QString text = Child(item, "t").child_value();
    for (const pugi::xml_node run : Children(item, "r"))
        text += Child(run, "t").child_value();
    return text;
}

/// A moment written as ISO 8601 text ("2024-02-29", "2024-02-29T13:45:10.250", "13:45:10") as a day number, and the
/// kind of format that shows what the text gives of it.
std::optional<std::pair<double, FormatKind>> DayNumber(const QString& text, bool dates1904)
{
    const qsizetype split = text.indexOf(u'T');
    const QString datePart = split < 0 && text.contains(u'-') ? text : text.left(std::max<qsizetype>(split, 0));
    const QString timePart = split < 0 ? (text.contains(u':') ? text : QString()) : text.mid(split + 1);
    if (datePart.isEmpty() && timePart.isEmpty())
        return std::nullopt;

    double days = 0;
    if (!datePart.isEmpty()) {
        const QDate date = QDate::fromString(datePart, Qt::ISODate);
        if (!date.isValid())
            return std::nullopt;
        // The days before 1 March 1900 count from a day later, past the 29 February that the day numbers hold.
        const QDate first = dates1904                  ? QDate(1904, 1, 1)
                            : date < QDate(1900, 3, 1) ? QDate(1899, 12, 31)
                                                       : QDate(1899, 12, 30);
        days = static_cast<double>(first.daysTo(date));
        // A day that no day number reaches stays the text that it is.
        if (days < 0)
            return std::nullopt;
    }
    if (!timePart.isEmpty()) {
        // A zone or an offset is passed over: the time is read as it is written.
        static const QRegularExpression zone("[Zz+-]");
        const QString clock = timePart.left(timePart.indexOf(zone));
        const QTime time = QTime::fromString(clock, Qt::ISODateWithMs);
        if (!time.isValid())
            return std::nullopt;
        days += time.msecsSinceStartOfDay() / (1000.0 * SECONDS_PER_DAY);
    }
    const FormatKind kind = datePart.isEmpty()   ? FormatKind::Time
                            : timePart.isEmpty() ? FormatKind::Date
                                                 : FormatKind::DateTime;
    return std::pair(days, kind);
}

StoredValue CellValue(pugi::xml_node cell, const QStringList& sharedStrings)
{
    const QString type = Attribute(cell, "t", "n");
    const QString value = Child(cell, "v").child_value();
    if (type == "inlineStr")
        return StringItem(Child(cell, "is"));
    if (type == "s")
        return sharedStrings.value(ParseInt(value).value_or(-1));
    if (type == "b")
        return value != "0";
    if (const auto number = type == "n" ? ParseFloat(value) : std::nullopt)
        return *number;
    return value;
}

/// The kind of number format of each cell format, by its place in the workbook's styles.
std::vector<FormatKind> CellFormats(const pugi::xml_node styles)
{
    std::map<int, FormatKind> spelled;
    for (const pugi::xml_node format : Children(Child(styles, "numFmts"), "numFmt")) {
        const int id = IntAttribute(format, "numFmtId", -1);
        spelled[id] = KindOf({id, Attribute(format, "formatCode")});
    }
    std::vector<FormatKind> kinds;
    for (const pugi::xml_node xf : Children(Child(styles, "cellXfs"), "xf")) {
        const int id = IntAttribute(xf, "numFmtId", 0);
        const auto found = spelled.find(id);
        kinds.push_back(found != spelled.end() ? found->second : KindOf({id, {}}));
    }
    return kinds;
}

/// The column of a reference such as "AB12", or 0.
int ColumnOf(const QString& reference)
{
    int column = 0;
    const QString letters = UpperCase(reference);
    for (const QChar letter : letters) {
        if (letter < u'A' || letter > u'Z' || column > MAX_COLUMN)
            break;
        column = column * 26 + (letter.unicode() - u'A' + 1);
    }
    return column;
}

StoredSheet ReadCells(pugi::xml_node worksheet, const QStringList& sharedStrings,
                      const std::vector<FormatKind>& formats, bool dates1904)
{
    // A row or a cell that does not say where it is follows the previous one.
    StoredSheet sheet{.dates1904 = dates1904};
    int row = 0;
    for (const pugi::xml_node line : Children(Child(worksheet, "sheetData"), "row")) {
        row = IntAttribute(line, "r", std::min(row, MAX_ROW) + 1);
        int column = 0;
        for (const pugi::xml_node cell : Children(line, "c")) {
            const int named = ColumnOf(Attribute(cell, "r"));
            column = named ? named : column + 1;
            StoredValue value = CellValue(cell, sharedStrings);
            if (const auto* text = get_if<QString>(&value); text && text->isEmpty())
                continue;
            const std::size_t style = IntAttribute(cell, "s", 0);
            FormatKind kind = style < formats.size() ? formats[style] : FormatKind::Number;
            // A moment stored as text reads as a number would under the cell's format, or as what the text gives.
            if (const auto moment =
                    Attribute(cell, "t") == "d" ? DayNumber(get<QString>(value), dates1904) : std::nullopt) {
                value = moment->first;
                if (kind == FormatKind::Number)
                    kind = moment->second;
            }
            if (std::ssize(sheet.cells) == MOST_WORKBOOK_CELLS)
                throw WorkbookTooLarge(QString("有值的单元格超过%1个").arg(MOST_WORKBOOK_CELLS));
            sheet.cells.push_back({row, column, std::move(value), kind});
        }
    }
    return sheet;
}

StoredSheet ReadXlsx(const QByteArray& bytes)
{
    Package package(bytes);
    const pugi::xml_document workbook = package.Read("xl/workbook.xml");
    const QString sheetId = Child(Child(workbook.document_element(), "sheets"), "sheet")
                                .find_attribute([](pugi::xml_attribute a) { return IsNamed(a.name(), "id"); })
                                .value();

    QString sheetMember;
    QStringList sharedStrings;
    std::vector<FormatKind> formats;
    // A workbook has one table of texts and one of styles: the first of each that is named is read, and no other, or
    // thousands of small members named one after another would each be looked for among thousands.
    bool stringsRead = false;
    bool stylesRead = false;
    const pugi::xml_document relationships = package.Read("xl/_rels/workbook.xml.rels");
    for (const pugi::xml_node link : Children(relationships.document_element(), "Relationship")) {
        const QString target = Attribute(link, "Target");
        const QString member = target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath("xl/" + target);
        const QString type = Attribute(link, "Type");
        if (Attribute(link, "Id") == sheetId) {
            sheetMember = member;
        } else if (type.endsWith("/sharedStrings") && !std::exchange(stringsRead, true)) {
            const pugi::xml_document table = package.Read(member);
            const std::vector<pugi::xml_node> items = Children(table.document_element(), "si");
            if (std::ssize(items) > MOST_WORKBOOK_STRINGS)
                throw WorkbookTooLarge(QString("文字超过%1条").arg(MOST_WORKBOOK_STRINGS));
            for (const pugi::xml_node item : items)
                sharedStrings += StringItem(item);
        } else if (type.endsWith("/styles") && !std::exchange(stylesRead, true)) {
            formats = CellFormats(package.Read(member).document_element());
        }
    }
    const QString dates1904 = Attribute(Child(workbook.document_element(), "workbookPr"), "date1904");
    return ReadCells(package.Read(sheetMember).document_element(), sharedStrings, formats,
                     dates1904 == "1" || SameText(dates1904, "true"));
}

/// The formats that a workbook names by number alone, with those of Chinese workbooks among them.
FormatKind BuiltInKind(int id)
{
    constexpr int DATE_AND_TIME = 22;
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54) || id == 57 || id == 58)
        return FormatKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 || id == 56)
        return FormatKind::Time;
    return id == DATE_AND_TIME ? FormatKind::DateTime : FormatKind::Number;
}

} // namespace

// Only the code's first section counts; quoted and escaped texts, colours, conditions and locales are passed over. An
// "m" is minutes after hours or before seconds, else months.
FormatKind KindOf(const NumberFormat& format)
{
    if (format.code.isEmpty())
        return BuiltInKind(format.id);

    const QString code = LowerCase(format.code);
    QString tokens;
    bool time = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u';') {
            break;
        } else if (c == u'"') {
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                break;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            const QStringView inside = QStringView(code).sliced(i + 1, (end < 0 ? code.size() : end) - i - 1);
            // Elapsed hours, minutes or seconds, written as capitals among the tokens; "[Magenta]" is a colour.
            if (!inside.isEmpty() && QStringView(u"hms").contains(inside[0])
                && inside.count(inside[0]) == inside.size())
                tokens += inside[0].toUpper();
            if (end < 0)
                break;
            i = end;
        } else if (QStringView(code).sliced(i).startsWith(u"am/pm") || QStringView(code).sliced(i).startsWith(u"a/p")) {
            time = true;
            i += code[i + 1] == u'm' ? 4 : 2;
        } else if (QStringView(u"ymdhs").contains(c) && (tokens.isEmpty() || tokens.back() != c)) {
            tokens += c;
        }
    }

    bool date = false;
    bool elapsed = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QChar token = tokens[i];
        const bool minutes = token == u'm'
                             && ((i > 0 && tokens[i - 1].toLower() == u'h')
                                 || (i + 1 < tokens.size() && tokens[i + 1].toLower() == u's'));
        elapsed = elapsed || token.isUpper();
        if (token.isUpper() || token == u'h' || token == u's' || minutes)
            time = true;
        else
            date = true;
    }
    if (elapsed && !date)
        return FormatKind::Elapsed;
    return date && time ? FormatKind::DateTime : date ? FormatKind::Date : time ? FormatKind::Time : FormatKind::Number;
}

namespace {

/// A day number as a date and a time, to the nearest second.
QDateTime MomentOf(double serial, bool dates1904)
{
    const auto seconds = static_cast<qint64>(std::llround(serial * SECONDS_PER_DAY));
    const qint64 days = seconds / SECONDS_PER_DAY;
    // Day 60 stands for 29 February 1900, which never was: from it on the days count from a day earlier, so that it
    // reads as the 28th and day 61 as 1 March.
    constexpr int LEAP_DAY_OF_1900 = 60;
    const QDate first = dates1904                 ? QDate(1904, 1, 1)
                        : days < LEAP_DAY_OF_1900 ? QDate(1899, 12, 31)
                                                  : QDate(1899, 12, 30);
    return {first.addDays(days), QTime(0, 0).addSecs(static_cast<int>(seconds % SECONDS_PER_DAY))};
}

} // namespace

QString CellText(const StoredValue& value, const NumberFormat& format, bool dates1904)
{
    return CellText(value, KindOf(format), dates1904);
}

QString CellText(const StoredValue& value, FormatKind kind, bool dates1904)
{
    if (const auto* text = get_if<QString>(&value))
        return *text;
    if (const auto* truth = get_if<bool>(&value))
        return *truth ? "TRUE" : "FALSE";

    const double number = get<double>(value);
    if (!std::isfinite(number))
        return "#NUM!";
    if (kind == FormatKind::Number || number < 0 || number >= LAST_DAY + 1)
        return PlainNumber(number);
    if (kind == FormatKind::Elapsed) {
        const auto seconds = std::llround(number * SECONDS_PER_DAY);
        constexpr int SECONDS_PER_HOUR = 60 * 60;
        return QString("%1:%2:%3")
            .arg(seconds / SECONDS_PER_HOUR, 2, 10, QChar(u'0'))
            .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    }
    const QDateTime moment = MomentOf(number, dates1904);
    switch (kind) {
    case FormatKind::Date:
        return moment.date().toString("yyyy-MM-dd");
    case FormatKind::Time:
        return moment.time().toString("hh:mm:ss");
    default:
        return moment.toString("yyyy-MM-dd hh:mm:ss");
    }
}

void Sheet::SetCell(int row, int column, const QString& text)
{
    if (text.isEmpty())
        return;
    if (row < 1 || row > MAX_ROW || column < 1 || column > MAX_COLUMN)
        throw Damaged();
    cells_[{row, column}] = text;
    used_ |= QRect(column, row, 1, 1);
}

QString Sheet::Cell(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found != cells_.end() ? found->second : QString();
}

Sheet ReadFirstSheet(const QString& path)
{
    if (QFileInfo(path).size() > MOST_WORKBOOK_BYTES)
        throw WorkbookTooLarge(QString("文件超过%1 MB").arg(MOST_WORKBOOK_BYTES >> 20));
    const auto bytes = ReadFile(path);
    if (!bytes)
        throw Error("无法读取文件" + path);
    const StoredSheet stored = bytes->startsWith("PK") ? ReadXlsx(*bytes) : ReadXlsCells(*bytes);
    Sheet sheet;
    for (const StoredCell& cell : stored.cells)
        sheet.SetCell(cell.row, cell.column, CellText(cell.value, cell.kind, stored.dates1904));
    return sheet;
}

#include "platform/workbook_reader.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/isolated.h"
#include "platform/text.h"
#include "platform/xml.h"

#include <QDataStream>
#include <QDir>
#include <QScopeGuard>

#include <freexl.h>
#include <zip.h>

namespace {

constexpr int MAX_ROW = 1 << 20;
constexpr int MAX_COLUMN = 1 << 14;
constexpr qsizetype MAX_MEMBER_BYTES = 128 << 20;
constexpr std::chrono::seconds XLS_TIME_LIMIT(8);

Error Damaged()
{
    return Error("文件已损坏或不是Excel工作簿");
}

QString PlainNumber(double value)
{
    constexpr int MOST_DECIMALS = 30;
    return FormatNumber("0." + QString(MOST_DECIMALS, u'#'), value);
}

/// The members of a zip archive in memory, as XML documents.
class Package {
public:
    explicit Package(const QByteArray& bytes)
    {
        zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
        archive_.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
        if (!archive_) {
            zip_source_free(source);
            throw Damaged();
        }
    }

    pugi::xml_document Read(const QString& name) const
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(
            zip_fopen(archive_.get(), name.toUtf8(), ZIP_FL_NOCASE), zip_fclose);
        if (!member)
            throw Damaged();

        QByteArray bytes;
        char buffer[16384];
        while (const zip_int64_t count = zip_fread(member.get(), buffer, sizeof buffer)) {
            if (count < 0 || bytes.size() > MAX_MEMBER_BYTES)
                throw Damaged();
            bytes.append(buffer, count);
        }
        pugi::xml_document document;
        if (!document.load_buffer(bytes.constData(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
            throw Damaged();
        return document;
    }

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_{nullptr, zip_discard};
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

QString CellText(pugi::xml_node cell, const QStringList& sharedStrings)
{
    const QString type = Attribute(cell, "t", "n");
    const QString value = Child(cell, "v").child_value();
    if (type == "inlineStr")
        return StringItem(Child(cell, "is"));
    if (type == "s")
        return sharedStrings.value(ParseInt(value).value_or(-1));
    if (type == "b")
        return value == "0" ? "FALSE" : "TRUE";
    const auto number = type == "n" ? ParseFloat(value) : std::nullopt;
    return number ? PlainNumber(*number) : value;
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

Sheet ReadCells(pugi::xml_node worksheet, const QStringList& sharedStrings)
{
    // A row or a cell that does not say where it is follows the previous one.
    Sheet sheet;
    int row = 0;
    for (const pugi::xml_node line : Children(Child(worksheet, "sheetData"), "row")) {
        row = IntAttribute(line, "r", std::min(row, MAX_ROW) + 1);
        int column = 0;
        for (const pugi::xml_node cell : Children(line, "c")) {
            const int named = ColumnOf(Attribute(cell, "r"));
            column = named ? named : column + 1;
            sheet.SetCell(row, column, CellText(cell, sharedStrings));
        }
    }
    return sheet;
}

Sheet ReadXlsx(const QByteArray& bytes)
{
    const Package package(bytes);
    const pugi::xml_document workbook = package.Read("xl/workbook.xml");
    const QString sheetId = Child(Child(workbook.document_element(), "sheets"), "sheet")
                                .find_attribute([](pugi::xml_attribute a) { return IsNamed(a.name(), "id"); })
                                .value();

    QString sheetMember;
    QStringList sharedStrings;
    const pugi::xml_document relationships = package.Read("xl/_rels/workbook.xml.rels");
    for (const pugi::xml_node link : Children(relationships.document_element(), "Relationship")) {
        const QString target = Attribute(link, "Target");
        const QString member = target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath("xl/" + target);
        if (Attribute(link, "Id") == sheetId) {
            sheetMember = member;
        } else if (Attribute(link, "Type").endsWith("/sharedStrings") && sharedStrings.isEmpty()) {
            const pugi::xml_document table = package.Read(member);
            for (const pugi::xml_node item : Children(table.document_element(), "si"))
                sharedStrings += StringItem(item);
        }
    }
    return ReadCells(package.Read(sheetMember).document_element(), sharedStrings);
}

QString CellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return PlainNumber(cell.value.double_value);
    default:
        return QString::fromUtf8(cell.value.text_value);
    }
}

/// Row, column and text of each cell.
QByteArray StreamXlsCells(const QByteArray& fileName)
{
    const void* book = nullptr;
    const auto close = qScopeGuard([&] { freexl_close(book); });
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_open(fileName, &book) != FREEXL_OK || freexl_select_active_worksheet(book, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK || rows > MAX_ROW)
        throw Damaged();

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(book, row, column, &cell) == FREEXL_OK && cell.type != FREEXL_CELL_NULL)
                stream << static_cast<int>(row + 1) << column + 1 << CellText(cell);
        }
    }
    return bytes;
}

Sheet ReadXls(const QString& path)
{
    // FreeXL overruns its buffers on some damaged files, which must not take a trader's session with it.
    const QByteArray fileName = QFile::encodeName(ResolvePath(path));
    const auto cells = RunIsolated([&] { return StreamXlsCells(fileName); }, XLS_TIME_LIMIT);
    if (!cells)
        throw Damaged();

    Sheet sheet;
    for (QDataStream stream(*cells); !stream.atEnd();) {
        int row = 0;
        int column = 0;
        QString text;
        stream >> row >> column >> text;
        sheet.SetCell(row, column, text);
    }
    return sheet;
}

} // namespace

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
    const auto bytes = ReadFile(path);
    if (!bytes)
        throw Error("无法读取文件" + path);
    return bytes->startsWith("PK") ? ReadXlsx(*bytes) : ReadXls(path);
}

/*
 * Builds a BIFF8 workbook in memory as one run of records and writes it out inside a compound
 * file. The sheet's records are made first, because laying out the cells fills the table of texts,
 * and that table must be complete before it is placed ahead of the sheet. The sheet's position is
 * then worked out from the lengths of what precedes it. A limit that is passed raises an error,
 * which the entry point turns into a false result and a message.
 */
#include "platform/xls_writer.h"

#include "platform/code_page.h"
#include "platform/compound_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/little_endian.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_ROWS = 65536;
constexpr std::size_t MAX_COLUMNS = 256;
constexpr qsizetype MAX_RECORD_BYTES = 8224;
constexpr qsizetype MAX_TEXT_LENGTH = 4000; // So that no text is split between two records.

constexpr int FONT_COUNT = 5;
constexpr int STYLE_FORMAT_COUNT = 15;
// Cells refer to a format by its place in the list: the styles take 0 to 14, so the one cell
// format after them is 15.
constexpr std::uint16_t CELL_FORMAT = STYLE_FORMAT_COUNT;
constexpr int LEAST_COLUMN_WIDTH = 10;
constexpr int MOST_COLUMN_WIDTH = 60;

enum class RecordType : std::uint16_t {
    EndOfFile = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    BoundSheet = 0x0085,
    ExtendedFormat = 0x00E0,
    SharedStrings = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Window2 = 0x023E,
    Style = 0x0293,
    BeginOfFile = 0x0809,
};

enum class Substream : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

QByteArray MakeRecord(RecordType type, const QByteArray& data = {})
{
    return Words(static_cast<std::uint16_t>(type), data.size()) + data;
}

QByteArray BeginOf(Substream substream)
{
    constexpr int BIFF8 = 0x0600;
    return MakeRecord(RecordType::BeginOfFile, Words(BIFF8, substream, 0x0DBB, 1996) + DoubleWords(0, 6));
}

/// A name with its one-byte length and the flag for 16-bit characters.
QByteArray ShortText(QStringView text)
{
    // The length counts 16-bit units, not bytes, and must fit one byte: "Sheet1" gives 6, the flag
    // and twelve bytes.
    return QByteArray(1, static_cast<char>(text.size())) + '\1' + Utf16(text);
}

bool IsNumber(const Value& cell)
{
    const Value::Variant& data = cell.Data();
    return holds_alternative<std::int64_t>(data) || holds_alternative<double>(data)
           || holds_alternative<Currency>(data);
}

/// The workbook's table of texts, to which the cells refer by number.
class SharedStrings {
public:
    int Add(const QString& text)
    {
        if (text.size() > MAX_TEXT_LENGTH)
            throw Error(Format("单元格内容超过%d个字符", MAX_TEXT_LENGTH));
        // The length, the flag and two bytes a unit: at 4,000 units that is 8,003 bytes, which
        // fits an empty chunk's 8,216.
        const QByteArray entry = Words(text.size()) + '\1' + Utf16(text);
        // Room for the two counts is kept back in each chunk, though only the first record carries
        // them.
        if (chunks_.last().size() + entry.size() > MAX_RECORD_BYTES - COUNTS_BYTES)
            chunks_ += QByteArray();
        chunks_.last() += entry;
        return count_++;
    }

    QByteArray Records() const
    {
        // Each `Add` makes a new entry, even for a text already there, so the number of uses and
        // the number of entries are the same.
        QByteArray records = MakeRecord(RecordType::SharedStrings, DoubleWords(count_, count_) + chunks_.first());
        for (const QByteArray& chunk : chunks_.sliced(1))
            records += MakeRecord(RecordType::Continue, chunk);
        return records;
    }

private:
    static constexpr int COUNTS_BYTES = 8;

    // Starts with one empty chunk, so that a first and a last chunk exist even when no text is
    // added.
    QByteArrayList chunks_{QByteArray()};
    int count_ = 0;
};

QByteArray Worksheet(const std::vector<SheetRow>& rows, SharedStrings& strings)
{
    if (rows.size() > MAX_ROWS)
        throw Error(Format("行数超过工作表的上限%d", MAX_ROWS));

    QByteArray cells;
    std::vector<int> widths;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() > MAX_COLUMNS)
            throw Error(Format("列数超过工作表的上限%d", MAX_COLUMNS));
        widths.resize(std::max(widths.size(), rows[row].size()), LEAST_COLUMN_WIDTH);
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const Value& cell = rows[row][column];
            const QString text = cell.AsString();
            const QByteArray place = Words(row, column, CELL_FORMAT);
            // Numbers are told by their type, before the text is looked at. An empty text leaves
            // no record, yet its column still counts toward the sheet's size.
            if (IsNumber(cell))
                cells += MakeRecord(RecordType::Number, place + LittleEndian(cell.AsFloat()));
            else if (!text.isEmpty())
                cells += MakeRecord(RecordType::LabelSst, place + DoubleWords(strings.Add(text)));
            // The present width is the lower bound, so a column only widens: a byte length of 20
            // gives 22, and one of 100 stops at 60.
            widths[column] = std::clamp(ByteLength(text) + 2, widths[column], MOST_COLUMN_WIDTH);
        }
    }

    QByteArray sheet = BeginOf(Substream::Worksheet);
    for (std::size_t column = 0; column < widths.size(); ++column)
        sheet += MakeRecord(RecordType::ColumnInfo, Words(column, column, widths[column] * 256, CELL_FORMAT, 0, 0));
    sheet += MakeRecord(RecordType::Dimensions, DoubleWords(0, rows.size()) + Words(0, widths.size(), 0));
    constexpr int SELECTED_WITH_GRID = 0x06B6;
    return sheet + cells + MakeRecord(RecordType::Window2, Words(SELECTED_WITH_GRID, 0, 0, 64, 0, 0, 0, 0, 0))
           + MakeRecord(RecordType::EndOfFile);
}

/// The fonts and formats that a reader expects to find, all at their defaults.
QByteArray DefaultLooks()
{
    const QByteArray font = MakeRecord(RecordType::Font, Words(200, 0, 0x7FFF, 400, 0, 0, 134) + ShortText(u"宋体"));
    const auto format = [](int parent) {
        return MakeRecord(RecordType::ExtendedFormat, Words(0, 0, parent, 0x0020, 0, 0, 0, 0, 0, 0x20C0));
    };
    constexpr int IS_STYLE = 0xFFF5;
    constexpr int IS_CELL = 0x0001;
    return font.repeated(FONT_COUNT) + format(IS_STYLE).repeated(STYLE_FORMAT_COUNT) + format(IS_CELL)
           + MakeRecord(RecordType::Style, Words(0x8000, 0xFF00));
}

QByteArray Workbook(const std::vector<SheetRow>& rows)
{
    SharedStrings strings;
    const QByteArray sheet = Worksheet(rows, strings);

    constexpr int UTF16 = 1200;
    const QByteArray head = BeginOf(Substream::Globals) + MakeRecord(RecordType::CodePage, Words(UTF16))
                            + MakeRecord(RecordType::Window1, Words(0, 0, 0x4000, 0x2000, 0x38, 0, 0, 1, 600))
                            + DefaultLooks();
    const QByteArray tail = strings.Records() + MakeRecord(RecordType::EndOfFile);
    const auto sheetAt = [](qsizetype offset) {
        return MakeRecord(RecordType::BoundSheet, DoubleWords(offset) + Words(0) + ShortText(u"Sheet1"));
    };
    // The position has a field of fixed width, so a record made with 0 is as long as the final
    // one. With a head of 1,000 bytes, this record of 24 and a tail of 500, the sheet starts at
    // 1,524.
    return head + sheetAt(head.size() + sheetAt(0).size() + tail.size()) + tail + sheet;
}

} // namespace

bool WriteXls(const QString& path, const std::vector<SheetRow>& rows, QString* error)
{
    QByteArray bytes;
    const auto report = [error](const QString& text) {
        if (error)
            *error = text;
    };
    // When building the workbook fails, nothing is written to the path.
    return Guarded([&] { bytes = CompoundFile(u"Workbook", Workbook(rows)); }, report) && WriteFile(path, bytes, error);
}

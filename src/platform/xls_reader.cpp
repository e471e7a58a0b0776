#include "platform/xls_reader.h"

#include "platform/compound_file.h"
#include "platform/error.h"

#include <QByteArrayView>
#include <QtEndian>

#include <bit>
#include <map>
#include <optional>

// A workbook stream is a run of records: a type, a length and that many bytes. Its first part holds what all sheets
// share (texts, formats, the date system, where each sheet starts); each sheet's part then holds its cells.

namespace {

enum class RecordType : std::uint16_t {
    Formula = 0x0006,
    EndOfFile = 0x000A,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Continue = 0x003C,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    MulBlank = 0x00BE,
    RichString = 0x00D6,
    ExtendedFormat = 0x00E0,
    SharedStrings = 0x00FC,
    LabelSst = 0x00FD,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Rk = 0x027E,
    Format = 0x041E,
    BeginOfFile = 0x0809,
};

constexpr std::uint16_t BIFF8 = 0x0600;
constexpr std::uint16_t GLOBALS = 0x0005;

Error Damaged()
{
    return Error("文件已损坏或不是Excel工作簿");
}

/// The bytes of a record and of the continuations that follow it, read in order. Reading past them is damage.
class Bytes {
public:
    /// `parts` holds at least the record's own data.
    explicit Bytes(std::vector<QByteArrayView> parts)
        : parts_(std::move(parts))
    {
    }

    bool AtEnd()
    {
        Settle();
        return at_ == parts_[part_].size();
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Number<std::uint8_t>()); }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Number<std::uint16_t>()); }
    std::uint32_t DoubleWord() { return static_cast<std::uint32_t>(Number<std::uint32_t>()); }
    double Float() { return std::bit_cast<double>(Number<std::uint64_t>()); }

    void Skip(qint64 count)
    {
        while (count > 0) {
            const qint64 step = std::min<qint64>(count, Available());
            at_ += step;
            count -= step;
        }
    }

    /// A text of `count` characters: its flags, the lengths of its formatting runs and of its phonetic extension, the
    /// characters, then those two, which are skipped. Where the characters run into a continuation, that continuation
    /// starts with a flag byte of its own that says how wide the rest of them are.
    QString Text(qsizetype count)
    {
        constexpr std::uint8_t WIDE = 0x01;
        constexpr std::uint8_t EXTENDED = 0x04;
        constexpr std::uint8_t RICH = 0x08;
        const std::uint8_t flags = Byte();
        const qint64 runs = flags & RICH ? Word() : 0;
        const qint64 extension = flags & EXTENDED ? DoubleWord() : 0;

        QString text;
        bool wide = flags & WIDE;
        while (text.size() < count) {
            if (at_ == parts_[part_].size()) {
                if (part_ + 1 == parts_.size())
                    throw Damaged();
                ++part_;
                at_ = 0;
                wide = Byte() & WIDE;
            }
            const qsizetype width = wide ? 2 : 1;
            const qsizetype left = parts_[part_].size() - at_;
            const qsizetype take = std::min<qsizetype>(count - text.size(), left / width);
            // No character is split between two records.
            if (take == 0 && left > 0)
                throw Damaged();
            const char* bytes = parts_[part_].data() + at_;
            for (qsizetype i = 0; i < take; ++i)
                text += QChar(wide ? qFromLittleEndian<std::uint16_t>(bytes + 2 * i) : std::uint8_t(bytes[i]));
            at_ += take * width;
        }
        Skip(runs * 4);
        Skip(extension);
        return text;
    }

private:
    /// Moves past the parts that have been read whole, but never past the last.
    void Settle()
    {
        while (at_ == parts_[part_].size() && part_ + 1 < parts_.size()) {
            ++part_;
            at_ = 0;
        }
    }

    qsizetype Available()
    {
        Settle();
        const qsizetype left = parts_[part_].size() - at_;
        if (left == 0)
            throw Damaged();
        return left;
    }

    template <typename Value>
    std::uint64_t Number()
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(Value); ++i) {
            Available();
            value |= std::uint64_t(std::uint8_t(parts_[part_][at_++])) << (8 * i);
        }
        return value;
    }

    std::vector<QByteArrayView> parts_;
    std::size_t part_ = 0;
    qsizetype at_ = 0;
};

/// Walks the records of the stream from a place on.
class Records {
public:
    Records(QByteArrayView stream, qsizetype at)
        : stream_(stream)
        , next_(at)
    {
        if (at < 0 || at > stream.size())
            throw Damaged();
    }

    /// False at the end of the stream.
    bool Next()
    {
        if (next_ == stream_.size())
            return false;
        if (stream_.size() - next_ < 4)
            throw Damaged();
        type_ = RecordType(qFromLittleEndian<std::uint16_t>(stream_.data() + next_));
        const qsizetype length = qFromLittleEndian<std::uint16_t>(stream_.data() + next_ + 2);
        if (stream_.size() - next_ - 4 < length)
            throw Damaged();
        data_ = stream_.sliced(next_ + 4, length);
        next_ += 4 + length;
        return true;
    }

    RecordType Type() const { return type_; }
    Bytes Data() const { return Bytes({data_}); }

    /// The data with that of the continuations that follow, which it then passes.
    Bytes DataWithContinuations()
    {
        std::vector<QByteArrayView> parts{data_};
        while (stream_.size() - next_ >= 4
               && RecordType(qFromLittleEndian<std::uint16_t>(stream_.data() + next_)) == RecordType::Continue) {
            Next();
            parts.push_back(data_);
        }
        return Bytes(std::move(parts));
    }

private:
    QByteArrayView stream_;
    qsizetype next_;
    RecordType type_{};
    QByteArrayView data_;
};

/// The text that a cell with an error shows. A code that this reader does not know, as a later program may write, is
/// still an error: it reads as a value that is not available, and the rest of the sheet is read.
QString ErrorValue(std::uint8_t code)
{
    static const std::map<std::uint8_t, QString> TEXTS = {{0x00, "#NULL!"}, {0x07, "#DIV/0!"},      {0x0F, "#VALUE!"},
                                                          {0x17, "#REF!"},  {0x1D, "#NAME?"},       {0x24, "#NUM!"},
                                                          {0x2A, "#N/A"},   {0x2B, "#GETTING_DATA"}};
    const auto found = TEXTS.find(code);
    return found != TEXTS.end() ? found->second : "#N/A";
}

/// A number packed into 32 bits: an integer of 30 bits or the top of a double, perhaps a hundred times too large.
double RkNumber(std::uint32_t rk)
{
    constexpr std::uint32_t HUNDREDTHS = 0x1;
    constexpr std::uint32_t INTEGER = 0x2;
    const double value = rk & INTEGER ? static_cast<std::int32_t>(rk) >> 2
                                      : std::bit_cast<double>(std::uint64_t(rk & ~std::uint32_t(0x3)) << 32);
    return rk & HUNDREDTHS ? value / 100 : value;
}

/// What the sheets share.
struct Globals {
    std::vector<QString> strings;
    std::vector<int> formatOfXf;
    std::map<int, FormatKind> formatKinds; ///< Of the formats that the workbook spells out, by number.
    bool dates1904 = false;
    std::optional<qsizetype> firstSheet;
};

Globals ReadGlobals(QByteArrayView stream)
{
    Records records(stream, 0);
    if (!records.Next() || records.Type() != RecordType::BeginOfFile)
        throw Damaged();
    Bytes begin = records.Data();
    const std::uint16_t version = begin.Word();
    if (version != BIFF8 || begin.Word() != GLOBALS)
        throw Error("只能读取Excel 97及以后版本的.xls工作簿");

    Globals globals;
    while (records.Next()) {
        switch (records.Type()) {
        case RecordType::EndOfFile:
            if (!globals.firstSheet)
                throw Damaged();
            return globals;
        case RecordType::FilePass:
            throw Error("工作簿有密码保护,无法读取");
        case RecordType::DateMode:
            globals.dates1904 = records.Data().Word() == 1;
            break;
        case RecordType::Format: {
            Bytes data = records.Data();
            const int id = data.Word();
            globals.formatKinds[id] = KindOf({id, data.Text(data.Word())});
            break;
        }
        case RecordType::ExtendedFormat: {
            Bytes data = records.Data();
            data.Skip(2);
            globals.formatOfXf.push_back(data.Word());
            break;
        }
        case RecordType::BoundSheet:
            if (!globals.firstSheet)
                globals.firstSheet = records.Data().DoubleWord();
            break;
        case RecordType::SharedStrings: {
            // The counts are not to be trusted: the texts end with their records.
            Bytes data = records.DataWithContinuations();
            data.Skip(4);
            const std::uint32_t count = data.DoubleWord();
            while (globals.strings.size() < count && !data.AtEnd()) {
                if (globals.strings.size() == MOST_WORKBOOK_STRINGS)
                    throw WorkbookTooLarge(QString("文字超过%1条").arg(MOST_WORKBOOK_STRINGS));
                globals.strings.push_back(data.Text(data.Word()));
            }
            break;
        }
        default:
            break;
        }
    }
    throw Damaged();
}

class SheetReader {
public:
    SheetReader(const Globals& globals, StoredSheet& sheet)
        : globals_(globals)
        , sheet_(sheet)
    {
    }

    /// Reads the records of one cell; a formula with a text for its result leaves that text to the next record.
    void Read(Records& records)
    {
        const std::optional<Place> waiting = std::exchange(waitingForText_, std::nullopt);
        Bytes data = records.Data();
        switch (records.Type()) {
        case RecordType::Number: {
            const Place place = ReadPlace(data);
            Add(place, data.Float());
            break;
        }
        case RecordType::Rk: {
            const Place place = ReadPlace(data);
            Add(place, RkNumber(data.DoubleWord()));
            break;
        }
        case RecordType::MulRk:
            ReadMulRk(data);
            break;
        case RecordType::LabelSst: {
            const Place place = ReadPlace(data);
            const std::uint32_t index = data.DoubleWord();
            if (index >= globals_.strings.size())
                throw Damaged();
            Add(place, globals_.strings[index]);
            break;
        }
        case RecordType::Label:
        case RecordType::RichString: {
            const Place place = ReadPlace(data);
            Add(place, data.Text(data.Word()));
            break;
        }
        case RecordType::BoolErr: {
            const Place place = ReadPlace(data);
            const std::uint8_t value = data.Byte();
            Add(place, data.Byte() ? StoredValue(ErrorValue(value)) : StoredValue(value != 0));
            break;
        }
        case RecordType::Formula:
            ReadFormula(data);
            break;
        case RecordType::String:
            if (waiting) {
                Bytes text = records.DataWithContinuations();
                Add(*waiting, text.Text(text.Word()));
            }
            break;
        case RecordType::Blank:
        case RecordType::MulBlank:
            // A cell that has a format but no value is no value.
            break;
        default:
            // Records that belong to a formula come between it and its text.
            if (waiting)
                waitingForText_ = waiting;
            break;
        }
    }

private:
    struct Place {
        int row;
        int column;
        std::uint16_t xf;
    };

    static Place ReadPlace(Bytes& data)
    {
        const int row = data.Word();
        const int column = data.Word();
        return {row + 1, column + 1, data.Word()};
    }

    void Add(const Place& place, StoredValue value)
    {
        // An empty text is no value, as a blank cell is none.
        if (const auto* text = get_if<QString>(&value); text && text->isEmpty())
            return;
        FormatKind kind = FormatKind::Number;
        if (place.xf < globals_.formatOfXf.size()) {
            const int id = globals_.formatOfXf[place.xf];
            const auto spelled = globals_.formatKinds.find(id);
            kind = spelled != globals_.formatKinds.end() ? spelled->second : KindOf({id, {}});
        }
        if (std::ssize(sheet_.cells) == MOST_WORKBOOK_CELLS)
            throw WorkbookTooLarge(QString("有值的单元格超过%1个").arg(MOST_WORKBOOK_CELLS));
        sheet_.cells.push_back({place.row, place.column, std::move(value), kind});
    }

    /// Numbers in a row: the first column, then a format and a number for each, then the last column.
    void ReadMulRk(Bytes& data)
    {
        const int row = data.Word();
        const int first = data.Word();
        std::vector<std::pair<std::uint16_t, double>> numbers;
        for (;;) {
            const std::uint16_t word = data.Word();
            if (data.AtEnd()) {
                if (word != first + std::ssize(numbers) - 1 || numbers.empty())
                    throw Damaged();
                break;
            }
            numbers.emplace_back(word, RkNumber(data.DoubleWord()));
        }
        for (std::size_t i = 0; i < numbers.size(); ++i)
            Add({row + 1, first + static_cast<int>(i) + 1, numbers[i].first}, numbers[i].second);
    }

    /// The result stored with a formula: a number, or a marked kind of value in place of one.
    void ReadFormula(Bytes& data)
    {
        const Place place = ReadPlace(data);
        std::uint8_t result[8];
        for (std::uint8_t& byte : result)
            byte = data.Byte();
        if (result[6] != 0xFF || result[7] != 0xFF)
            return Add(place, std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(result)));

        enum : std::uint8_t { TEXT = 0, BOOLEAN = 1, ERROR = 2, EMPTY_TEXT = 3 };
        switch (result[0]) {
        case TEXT:
            waitingForText_ = place;
            break;
        case BOOLEAN:
            Add(place, result[2] != 0);
            break;
        case ERROR:
            Add(place, ErrorValue(result[2]));
            break;
        case EMPTY_TEXT:
            break;
        default:
            throw Damaged();
        }
    }

    const Globals& globals_;
    StoredSheet& sheet_;
    std::optional<Place> waitingForText_;
};

} // namespace

Error WorkbookTooLarge(const QString& bound)
{
    return Error("工作簿过大,不予读取: " + bound);
}

StoredSheet ReadXlsCells(const QByteArray& file)
{
    if (file.size() > MOST_WORKBOOK_BYTES)
        throw WorkbookTooLarge(QString("文件超过%1 MB").arg(MOST_WORKBOOK_BYTES >> 20));
    const QByteArray stream = CompoundStream(file, u"Workbook");
    const Globals globals = ReadGlobals(stream);

    StoredSheet sheet{.dates1904 = globals.dates1904};
    SheetReader reader(globals, sheet);
    Records records(stream, *globals.firstSheet);
    // A chart inside the sheet comes as a part of its own, between a beginning and an end.
    int depth = 0;
    while (records.Next()) {
        if (records.Type() == RecordType::BeginOfFile)
            ++depth;
        else if (depth == 0)
            throw Damaged();
        else if (records.Type() == RecordType::EndOfFile && --depth == 0)
            return sheet;
        else if (depth == 1)
            reader.Read(records);
    }
    throw Damaged();
}

#include "platform/data_set.h"

#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace {

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

template <typename T>
std::optional<Value> ValueOf(const std::optional<T>& parsed)
{
    return parsed ? std::optional<Value>(Value(*parsed)) : std::nullopt;
}

std::optional<QDate> ParseDate(QString text)
{
    const QStringList parts = text.replace(u'/', u'-').split(u'-');
    QDate date;
    if (parts.size() == 3) {
        date.setDate(ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0), ParseInt(parts[2]).value_or(0));
    } else if (const auto number = ParseInt(text); number && text.size() == 8) {
        date.setDate(*number / 10000, *number / 100 % 100, *number % 100);
    }
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> ParseTime(const QString& text)
{
    const QStringList parts = text.split(u':');
    QTime time;
    if (parts.size() == 2 || parts.size() == 3) {
        const auto part = [&](int index) { return ParseInt(parts.value(index, "0")).value_or(-1); };
        time.setHMS(part(0), part(1), part(2));
    } else if (const auto number = ParseInt(text); number && (text.size() == 5 || text.size() == 6)) {
        time.setHMS(*number / 10000, *number / 100 % 100, *number % 100);
    }
    return time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QDateTime> ParseDateTime(const QString& text)
{
    const qsizetype split = text.contains(u' ') ? text.indexOf(u' ') : text.size() == 14 ? 8 : text.size();
    const auto date = ParseDate(text.left(split));
    const auto time = split == text.size() ? QTime(0, 0) : ParseTime(Trim(text.mid(split)));
    return date && time ? std::optional(QDateTime(*date, *time)) : std::nullopt;
}

std::optional<bool> ParseBoolean(const QString& text)
{
    if (const auto number = ParseInt(text))
        return *number != 0;
    const QString word = UpperCase(text);
    if (word == "TRUE" || word == "T" || word == "YES" || word == "Y")
        return true;
    if (word == "FALSE" || word == "F" || word == "NO" || word == "N")
        return false;
    return std::nullopt;
}

} // namespace

std::optional<Value> Value::Parse(const QString& text, FieldType type)
{
    if (type == FieldType::String || type == FieldType::Memo)
        return Value(text);
    if (IsBlank(text))
        return Value();

    switch (type) {
    case FieldType::Integer:
        return ValueOf(ParseInt64(TrimView(text)));
    case FieldType::Float:
        return ValueOf(ParseFloat(text));
    case FieldType::Currency:
        return ValueOf(Currency::Parse(text));
    case FieldType::Boolean:
        return ValueOf(ParseBoolean(Trim(text)));
    case FieldType::Date:
        return ValueOf(ParseDate(Trim(text)));
    case FieldType::Time:
        return ValueOf(ParseTime(Trim(text)));
    case FieldType::DateTime:
        return ValueOf(ParseDateTime(Trim(text)));
    default:
        return Value(ToCodePage(text));
    }
}

QString Value::AsString() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& text) { return text; },
                          [](std::int64_t number) { return QString::number(number); },
                          [](double number) { return FloatToText(number); },
                          [](Currency number) { return number.ToString(); },
                          [](bool flag) { return QString(flag ? "True" : "False"); },
                          [](QDate date) { return date.toString(Qt::ISODate); },
                          [](QTime time) { return time.toString(Qt::ISODate); },
                          [](const QDateTime& moment) { return moment.toString("yyyy-MM-dd hh:mm:ss"); },
                          [](const QByteArray& bytes) { return FromCodePage(bytes); },
                      },
                      data_);
}

std::int64_t Value::AsInteger() const
{
    if (const auto* number = std::get_if<std::int64_t>(&data_))
        return *number;
    const auto* text = std::get_if<QString>(&data_);
    const auto number = text ? ParseInt64(TrimView(*text)) : std::nullopt;
    return number ? *number : AsCurrency().Round();
}

double Value::AsFloat() const
{
    if (const auto* number = std::get_if<double>(&data_))
        return *number;
    if (const auto* number = std::get_if<std::int64_t>(&data_))
        return static_cast<double>(*number);
    const auto* text = std::get_if<QString>(&data_);
    return text ? ParseFloat(*text).value_or(0) : AsCurrency().ToDouble();
}

Currency Value::AsCurrency() const
{
    return std::visit(Overloaded{
                          [](const QString& text) { return Currency::Parse(text).value_or(0); },
                          [](std::int64_t number) { return Currency(number); },
                          [](double number) { return Currency::FromDouble(number).value_or(0); },
                          [](Currency number) { return number; },
                          [](bool flag) { return Currency(flag); },
                          [](const auto&) { return Currency(); },
                      },
                      data_);
}

bool Value::AsBoolean() const
{
    const auto* text = std::get_if<QString>(&data_);
    return text ? ParseBoolean(Trim(*text)).value_or(false) : AsCurrency() != 0;
}

QDateTime Value::AsDateTime() const
{
    const auto* moment = std::get_if<QDateTime>(&data_);
    return moment ? *moment : ParseDateTime(Trim(AsString())).value_or(QDateTime());
}

QByteArray Value::AsBytes() const
{
    const auto* bytes = std::get_if<QByteArray>(&data_);
    return bytes ? *bytes : ToCodePage(AsString());
}

const Value& Record::operator[](int field) const
{
    return set_->Get(row_, field);
}

const Value& Record::operator[](const QString& field) const
{
    return set_->Get(row_, set_->IndexOf(field));
}

DataSet::DataSet(const std::vector<Field>& fields)
{
    for (const Field& field : fields)
        AddField(field);
}

DataSet DataSet::OfTexts(const QStringList& names)
{
    DataSet set;
    for (const QString& name : names)
        set.AddField({name});
    return set;
}

int DataSet::AddField(const Field& field)
{
    const int index = FieldCount();
    if (!HasField(field.name))
        fieldIndexes_.insert(UpperCase(field.name), index);
    fields_.push_back(field);
    for (auto& row : rows_)
        row.emplace_back();
    return index;
}

int DataSet::IndexOf(const QString& name) const
{
    return fieldIndexes_.value(UpperCase(name), -1);
}

const Value& DataSet::Get(int row, int field) const
{
    static const Value null;
    return Contains(row, field) ? rows_[row][field] : null;
}

int DataSet::Append(std::vector<Value> values)
{
    values.resize(fields_.size());
    rows_.push_back(std::move(values));
    return RowCount() - 1;
}

int DataSet::AppendTexts(const QStringList& texts)
{
    const int row = Append();
    for (int field = 0; field < texts.size(); ++field)
        SetText(row, field, texts[field]);
    return row;
}

void DataSet::Set(int row, int field, Value value)
{
    if (Contains(row, field))
        rows_[row][field] = std::move(value);
}

bool DataSet::SetText(int row, int field, const QString& text)
{
    if (!Contains(row, field))
        return false;
    const Field& definition = fields_[field];
    const bool limited = definition.type == FieldType::String && definition.size > 0;
    auto value = Value::Parse(limited ? LeftBytes(text, definition.size) : text, definition.type);
    rows_[row][field] = value ? std::move(*value) : Value();
    return value.has_value();
}

void DataSet::Remove(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    rows_.erase(rows_.begin() + row);
    if (current_ > row)
        --current_;
}

void DataSet::ClearRows()
{
    rows_.clear();
    current_ = 0;
}

std::vector<Record> DataSet::Records() const
{
    std::vector<Record> records;
    for (int row = 0; row < RowCount(); ++row) {
        if (Accepts(row))
            records.push_back(At(row));
    }
    return records;
}

std::optional<Record> DataSet::Find(const QString& field, const QString& text, Qt::CaseSensitivity sensitivity) const
{
    const int index = IndexOf(field);
    for (int row = 0; index >= 0 && row < RowCount(); ++row) {
        const QString cell = Trim(Get(row, index).AsString());
        if ((sensitivity == Qt::CaseSensitive ? cell == text : SameText(cell, text)) && Accepts(row))
            return At(row);
    }
    return std::nullopt;
}

std::optional<Record> DataSet::Current() const
{
    const int start = std::clamp(current_, 0, RowCount());
    for (int row = start; row < RowCount(); ++row) {
        if (Accepts(row))
            return At(row);
    }
    for (int row = start - 1; row >= 0; --row) {
        if (Accepts(row))
            return At(row);
    }
    return std::nullopt;
}

bool DataSet::Contains(int row, int field) const
{
    return row >= 0 && row < RowCount() && field >= 0 && field < FieldCount();
}

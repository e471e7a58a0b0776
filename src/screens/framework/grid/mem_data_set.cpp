#include "screens/framework/grid/mem_data_set.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QVarLengthArray>

namespace {

constexpr QChar ITEM_END = u'\x01';

Value FieldValue(const Field& field, QStringView text)
{
    if (field.type == FieldType::String) {
        const bool surelyFits = field.size == 0 || text.size() * 2 <= field.size;
        return surelyFits ? text.toString() : LeftBytes(text.toString(), field.size);
    }
    if (auto value = Value::Parse(text.toString(), field.type))
        return std::move(*value);
    return Value::Parse("0", field.type).value_or(Value());
}

DataSet::Filter ParseFilter(const DataSet& records, const QString& filterText)
{
    const qsizetype equals = filterText.indexOf(u'=');
    const int field = equals < 0 ? -1 : records.IndexOf(Trim(filterText.left(equals)));
    const QString quoted = Trim(filterText.mid(equals + 1));
    if (field < 0 || quoted.size() < 2 || !quoted.startsWith(u'\'') || !quoted.endsWith(u'\''))
        return {};
    const QString wanted = quoted.mid(1, quoted.size() - 2).replace("''", "'");
    return [field, wanted](const Record& record) { return Trim(record[field].AsString()) == wanted; };
}

} // namespace

QString FieldFilter(const QString& field, const QString& text)
{
    return field + "='" + QString(text).replace(u'\'', "''") + u'\'';
}

void TMemDataSet::Open(const std::vector<Field>& fields)
{
    DataSet records;
    for (const Field& field : fields) {
        if (IsBlank(field.name) || records.HasField(field.name))
            throw Error(Format("字段名[%s]为空或重复", field.name));
        records.AddField(field);
    }

    const LoadScope load(*this);
    records_ = std::move(records);
    serials_.clear();
    itemNames_.clear();
    ResolveKeyFields();
}

void TMemDataSet::SetKeyFields(const QStringList& names)
{
    keyNames_ = names;
    ResolveKeyFields();
}

void TMemDataSet::EndLoad()
{
    if (loadDepth_ > 0 && --loadDepth_ == 0)
        emit Reloaded();
}

void TMemDataSet::Clear()
{
    const LoadScope load(*this);
    records_.ClearRows();
    serials_.clear();
    serialsByKey_.reset();
}

void TMemDataSet::Append(QStringView rowText)
{
    AppendValues(ParseRow(rowText));
}

void TMemDataSet::Merge(QStringView rowText)
{
    std::vector<Value> values = ParseRow(rowText);
    const auto row = FindKeyOf(values);
    if (!row)
        return AppendValues(std::move(values));
    Change(*row, [&] {
        for (int field = 0; field < records_.FieldCount(); ++field)
            records_.Set(*row, field, std::move(values[field]));
    });
}

void TMemDataSet::RemoveByKey(QStringView rowText)
{
    if (const auto row = FindKeyOf(ParseRow(rowText)))
        Remove(*row);
}

void TMemDataSet::SetText(int row, const QString& field, const QString& text)
{
    const int index = records_.IndexOf(field);
    if (index < 0 || row < 0 || row >= records_.RowCount())
        return;
    if (std::find(keyFields_.begin(), keyFields_.end(), index) != keyFields_.end())
        serialsByKey_.reset();
    Change(row, [&] { records_.Set(row, index, FieldValue(records_.Fields()[index], text)); });
}

void TMemDataSet::Remove(int row)
{
    if (row < 0 || row >= records_.RowCount())
        return;
    Announce(&TMemDataSet::RowRemoving, row);
    if (serialsByKey_)
        serialsByKey_->remove(KeyAt(row), serials_[row]);
    records_.Remove(row);
    serials_.erase(serials_.begin() + row);
    Announce(&TMemDataSet::RowRemoved, row);
}

GridRow TMemDataSet::RowAt(int row) const
{
    return {records_, row, SerialAt(row), KeyAt(row)};
}

std::optional<int> TMemDataSet::Find(const GridRow& row) const
{
    const auto same = FindSerial(row.serial_);
    return same ? same : FindKey(row.key_);
}

std::optional<int> TMemDataSet::FindSerial(std::int64_t serial) const
{
    if (serials_.empty())
        return std::nullopt;
    // Until a record is removed, serials follow each other without a gap.
    const std::int64_t guess = serial - serials_.front();
    if (guess >= 0 && guess < std::ssize(serials_) && serials_[guess] == serial)
        return static_cast<int>(guess);
    const auto found = std::lower_bound(serials_.begin(), serials_.end(), serial);
    if (found == serials_.end() || *found != serial)
        return std::nullopt;
    return static_cast<int>(found - serials_.begin());
}

bool TMemDataSet::SetFilter(const QString& filterText)
{
    const LoadScope load(*this);
    const DataSet::Filter filter = ParseFilter(records_, filterText);
    records_.SetFilter(filter);
    return static_cast<bool>(filter);
}

std::vector<Value> TMemDataSet::ParseRow(QStringView rowText)
{
    const std::vector<Field>& fields = records_.Fields();
    QVarLengthArray<QStringView, 32> texts(std::ssize(fields));
    std::fill(texts.begin(), texts.end(), QStringView());
    std::size_t position = 0;
    for (const QStringView item : rowText.tokenize(ITEM_END, Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        const int field = equals < 0 ? -1 : FieldOfItem(position++, item.first(equals));
        if (field >= 0 && texts[field].isNull())
            texts[field] = item.sliced(equals + 1);
    }

    std::vector<Value> values;
    values.reserve(fields.size());
    for (int field = 0; field < texts.size(); ++field)
        values.push_back(FieldValue(fields[field], texts[field]));
    return values;
}

int TMemDataSet::FieldOfItem(std::size_t position, QStringView name)
{
    if (position >= itemNames_.size())
        itemNames_.resize(position + 1);
    ItemName& known = itemNames_[position];
    if (known.name != name)
        known = {name.toString(), records_.IndexOf(Trim(name.toString()))};
    return known.field;
}

void TMemDataSet::AppendValues(std::vector<Value> values)
{
    if (records_.FieldCount() == 0)
        return;
    const int row = records_.Append(std::move(values));
    serials_.push_back(nextSerial_++);
    if (serialsByKey_)
        serialsByKey_->insert(KeyAt(row), serials_.back());
    Announce(&TMemDataSet::RowAppended, row);
}

void TMemDataSet::Change(int row, const std::function<void()>& change)
{
    Announce(&TMemDataSet::RowChanging, row);
    change();
    Announce(&TMemDataSet::RowChanged, row);
}

void TMemDataSet::Announce(void (TMemDataSet::*signal)(int), int row)
{
    if (!IsLoading())
        emit(this->*signal)(row);
}

void TMemDataSet::ResolveKeyFields()
{
    serialsByKey_.reset();
    keyFields_.clear();
    for (const QString& name : std::as_const(keyNames_))
        keyFields_.push_back(records_.IndexOf(Trim(name)));
    // Part of a key would make different rows look like one.
    if (std::find(keyFields_.begin(), keyFields_.end(), -1) != keyFields_.end())
        keyFields_.clear();
}

QString TMemDataSet::KeyOf(const std::function<const Value&(int)>& valueOf) const
{
    QString key;
    for (const int field : keyFields_)
        key.append(Trim(valueOf(field).AsString())).append(ITEM_END);
    return key;
}

QString TMemDataSet::KeyAt(int row) const
{
    return KeyOf([&](int field) -> const Value& { return records_.Get(row, field); });
}

std::optional<int> TMemDataSet::FindKeyOf(const std::vector<Value>& values) const
{
    return FindKey(KeyOf([&](int field) -> const Value& { return values[field]; }));
}

std::optional<int> TMemDataSet::FindKey(const QString& key) const
{
    if (keyFields_.empty())
        return std::nullopt;
    if (!serialsByKey_) {
        serialsByKey_.emplace().reserve(records_.RowCount());
        for (int row = 0; row < records_.RowCount(); ++row)
            serialsByKey_->insert(KeyAt(row), serials_[row]);
    }
    const auto [first, last] = std::as_const(*serialsByKey_).equal_range(key);
    return first == last ? std::nullopt : FindSerial(*std::min_element(first, last));
}

#include "core/session/local_list.h"

#include "core/text/delimited_text.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr QChar SEPARATOR = u'|';

QString Storable(QString value)
{
    return value.replace(SEPARATOR, u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

TMemQueryDataBase::TMemQueryDataBase(const QString& columns, const QString& keyColumns)
    : columns_(SplitByChar(columns, SEPARATOR))
    , keyColumns_(SplitByChar(keyColumns, SEPARATOR))
{
}

void TMemQueryDataBase::LoadFromFile(const QString& fileName)
{
    rows_.Clear();
    fileName_ = fileName;
    for (const QString& line : SplitLines(ReadTextFile(fileName).value_or(QString()))) {
        if (!IsBlank(line))
            Store(SplitByChar(line, SEPARATOR));
    }
}

void TMemQueryDataBase::Save() const
{
    QString text;
    for (const QStringList& values : rows_.Rows())
        text += values.join(SEPARATOR) + SEPARATOR + "\r\n";
    if (QString error; !WriteTextFile(fileName_, text, &error))
        throw Error(error);
}

void TMemQueryDataBase::AddRow(const FieldList& row)
{
    AddRows(std::vector(1, row));
}

void TMemQueryDataBase::AddRows(const std::vector<FieldList>& rows)
{
    for (const FieldList& row : rows) {
        QStringList values;
        for (const QString& column : std::as_const(columns_))
            values << Storable(row.Text(column));
        Store(values);
    }
    Save();
}

/// Passes over a row that is too short to have its key.
void TMemQueryDataBase::Store(const QStringList& values)
{
    QString key;
    bool hasKeyColumn = false;
    for (const QString& column : std::as_const(keyColumns_)) {
        const int position = IndexOfField(Trim(column));
        if (position >= values.size())
            return;
        hasKeyColumn |= position >= 0;
        key += Trim(values.value(position));
    }
    if (!hasKeyColumn || (key.isEmpty() && keyColumns_.size() > 1))
        key = QString::number(GetCount() + 1);
    rows_.Put(key, values);
}

void TMemQueryDataBase::SetValue(const QString& key, const QString& column, const FieldValue& value)
{
    const QStringList* row = rows_.Find(key);
    const int position = IndexOfField(column);
    if (!row || position < 0)
        return;
    QStringList values = *row;
    if (position >= values.size())
        values.resize(position + 1);
    values[position] = Storable(value.text);
    rows_.Put(key, values);
    Save();
}

void TMemQueryDataBase::Delete(const QString& key)
{
    rows_.Remove(key);
    Save();
}

void TMemQueryDataBase::Clear()
{
    rows_.Clear();
    Save();
}

QString TMemQueryDataBase::NewKey()
{
    // After a restart the counter begins again, and a repeated key would replace a stored row.
    QString key;
    do
        key = Now().toString("yyyyMMddhhmmss") + QString::number(++counter_);
    while (Exists(key));
    return key;
}

int TMemQueryDataBase::IndexOfField(const QString& name) const
{
    return static_cast<int>(IndexOfItem(columns_, name));
}

QString TMemQueryDataBase::GetValue(const QString& key, const QString& column) const
{
    return GetRow(key).Text(column);
}

QString TMemQueryDataBase::GetValueByIndex(int position, const QString& column) const
{
    return Named(rows_.At(position)).Text(column);
}

FieldList TMemQueryDataBase::GetRow(const QString& key) const
{
    return Named(rows_.Find(key));
}

std::vector<FieldList> TMemQueryDataBase::Rows() const
{
    std::vector<FieldList> rows;
    for (const QStringList& values : rows_.Rows())
        rows.push_back(Named(&values));
    return rows;
}

FieldList TMemQueryDataBase::Named(const QStringList* values) const
{
    FieldList row;
    for (int position = 0; values && position < GetFieldCount(); ++position)
        row.Add(columns_[position], Trim(values->value(position)));
    return row;
}

TMemPrepData::TMemPrepData()
    : TMemQueryDataBase("CHECK|WATERID|WAREID|WARENAME|BUYORSAL|PRICE|NUM|STATUS|TIME|Memo|", "WATERID")
{
}

TMemGHSendData::TMemGHSendData()
    : TMemQueryDataBase("CHECK|WATERID|WAREID|WARENAME|BFIRMID|PRICE|NUM|STATUS|FDATE|TIME|MEMO|", "WATERID")
{
}

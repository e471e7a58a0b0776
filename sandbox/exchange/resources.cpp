#include "sandbox/exchange/resources.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/little_endian.h"

namespace exchange {
namespace {

constexpr int NAME_LENGTH = 30;
constexpr char SEPARATOR = 0x08;
constexpr int DEFAULT_STRING_SIZE = 255;
constexpr int CURRENCY_PRECISION = 18;

enum TypeCode : char { STRING_FIELD = 1, INTEGER_FIELD = 3, CURRENCY_FIELD = 7 };

QByteArray Definition(const Field& field)
{
    const QByteArray name = ToCodePage(field.name) + SEPARATOR;
    if (field.type == FieldType::Integer)
        return name + char(INTEGER_FIELD) + LittleEndian<quint16>(0);
    if (field.type == FieldType::Currency)
        return name + char(CURRENCY_FIELD) + LittleEndian<quint16>(CURRENCY_PRECISION);
    return name + char(STRING_FIELD) + LittleEndian<quint16>(field.size > 0 ? field.size : DEFAULT_STRING_SIZE);
}

QByteArray Block(const QString& name, const DataSet& table)
{
    QByteArray text = ToCodePage(name).leftJustified(NAME_LENGTH, '\0', true);
    text += LittleEndian<quint16>(table.RowCount()) + LittleEndian<quint8>(table.FieldCount());
    for (const Field& field : table.Fields())
        text += Definition(field);
    // The code page maps each character on its own, so the rows go over in one piece.
    QString rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int field = 0; field < table.FieldCount(); ++field) {
            rows += table.Get(row, field).AsString();
            rows += QChar(SEPARATOR);
        }
    }
    text += ToCodePage(rows);
    return LittleEndian<quint32>(text.size()) + text;
}

void Store(const QString& path, const QByteArray& bytes)
{
    // Made again at each start, with the ports of that start.
    if (QString reason; !WriteFile(path, bytes, &reason, Durability::Replaced))
        throw Error(Format("无法写入资源文件%s:%s", path, reason));
}

} // namespace

void Resources::Add(const QString& name, DataSet table)
{
    tables_[name] = std::move(table);
}

void Resources::Configure(const QString& name, int id, const QString& code)
{
    const DataSet empty({{"CFGID", FieldType::Integer}, {"CFGCODE"}});
    DataSet& table = tables_.try_emplace(name, empty).first->second;
    if (const auto earlier = table.Find("CFGID", QString::number(id)))
        table.Remove(earlier->Row());
    table.Append({id, code});
}

void Resources::Write(const QString& folder) const
{
    QString list = "[FileList]\r\n";
    for (const auto& [name, table] : tables_) {
        Store(IncludeBackslash(folder) + name + ".Dat", Block(name, table));
        list += name + ".Dat=1\r\n";
    }
    Store(IncludeBackslash(folder) + "FileList.ini", ToCodePage(list));
}

} // namespace exchange

#include "core/session/resource_tables.h"

#include "core/logs/debug_output.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/text.h"

#include <QtEndian>

namespace {

constexpr int NAME_LENGTH = 30;
constexpr char TOKEN_END = '\x08';

/// Takes pieces off the front of some bytes, and raises an `Error` when they run out.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : rest_(bytes)
    {
    }

    bool AtEnd() const { return rest_.isEmpty(); }

    QByteArrayView ReadBytes(qsizetype count)
    {
        if (count < 0 || count > rest_.size())
            throw Error("数据不完整");
        const QByteArrayView bytes = rest_.first(count);
        rest_ = rest_.sliced(count);
        return bytes;
    }

    template <typename Number>
    Number Read()
    {
        return qFromLittleEndian<Number>(ReadBytes(sizeof(Number)).data());
    }

    QString ReadToken()
    {
        QString token = FromCodePage(ReadBytes(rest_.indexOf(TOKEN_END)));
        ReadBytes(1);
        return token;
    }

private:
    QByteArrayView rest_;
};

struct TypeCodes {
    int first;
    int last;
    FieldType type;
    int bytesPerSize = 0; ///< Where the size limits a text.
};

constexpr TypeCodes TYPE_CODES[] = {
    {1, 1, FieldType::String, 1}, {2, 4, FieldType::Integer},     {5, 5, FieldType::Boolean},
    {6, 7, FieldType::Float},     {8, 8, FieldType::Currency},    {9, 9, FieldType::Date},
    {10, 10, FieldType::Time},    {11, 11, FieldType::DateTime},  {12, 13, FieldType::Blob},
    {14, 14, FieldType::Integer}, {15, 15, FieldType::Blob},      {16, 16, FieldType::Memo},
    {17, 21, FieldType::Blob},    {23, 23, FieldType::String, 1}, {24, 24, FieldType::String, 2},
    {25, 25, FieldType::Integer}, {26, 35, FieldType::String},    {36, 36, FieldType::DateTime},
    {37, 37, FieldType::Float},
};

Field ReadField(Reader& reader)
{
    const QString name = Trim(reader.ReadToken());
    const int code = reader.Read<quint8>();
    const int size = reader.Read<quint16>();
    for (const TypeCodes& codes : TYPE_CODES) {
        if (code >= codes.first && code <= codes.last)
            return {name, codes.type, size * codes.bytesPerSize};
    }
    throw Error(Format("字段[%s]的类型%d无效", name, code));
}

void ReadRecord(Reader& reader, DataSet& table)
{
    const int row = table.Append();
    for (int field = 0; field < table.FieldCount(); ++field) {
        if (const QString text = reader.ReadToken(); !table.SetText(row, field, text))
            throw Error(Format("'%s'不是字段[%s]的有效值", text, table.Fields()[field].name));
    }
}

QString TableKey(const QString& name)
{
    return UpperCase(Trim(name));
}

} // namespace

void TMemDataSetEx::LoadFromText(const QByteArray& block)
{
    Reader reader(block);
    TMemDataSetEx table;
    table.TableName = FromCodePage(reader.ReadBytes(NAME_LENGTH)).section(u'\0', 0, 0);
    const int recordCount = reader.Read<quint16>();
    const int fieldCount = reader.Read<quint8>();
    for (int i = 0; i < fieldCount; ++i)
        table.AddField(ReadField(reader));
    for (int i = 0; i < recordCount; ++i)
        ReadRecord(reader, table);
    *this = std::move(table);
}

void TDataResourceManager::LoadFileList(const QString& folder)
{
    const QString path = IncludeBackslash(folder);
    for (const IniEntry& entry : IniFile(path + "FileList.ini").ReadSection("FileList")) {
        if (UpperCase(entry.key).endsWith(".DAT"))
            LoadDatFile(path + entry.key);
    }
}

void TDataResourceManager::LoadDatFile(const QString& fileName)
{
    const QByteArray bytes = ReadFile(fileName).value_or(QByteArray());
    const auto load = [&] {
        for (Reader reader(bytes); !reader.AtEnd();) {
            const QByteArrayView block = reader.ReadBytes(reader.Read<quint32>());
            if (block.isEmpty())
                continue;
            TMemDataSetEx table;
            table.LoadFromText(block.toByteArray());
            const QString key = TableKey(table.TableName);
            tables_[key] = std::move(table);
        }
    };
    Guarded(load,
            [&](const QString& reason) { DebugOut(Format("从[%s]文件中加载数据集失败,原因:", fileName) + reason); });
}

TMemDataSetEx* TDataResourceManager::FindDataSet(const QString& name)
{
    const auto found = tables_.find(TableKey(name));
    return found == tables_.end() ? nullptr : &found->second;
}

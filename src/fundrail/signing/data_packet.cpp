/*
 * Builds a data set from an XML packet in two passes: first all field definitions, then the rows,
 * whose attributes are cells named after fields. What does not fit raises an `Error`, so a caller
 * gets a complete set or none.
 */
#include "fundrail/signing/data_packet.h"

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/xml.h"

#include <algorithm>
#include <array>

namespace fundrail {

namespace {

/// Every row has a cell for every field, so without a limit a small packet could ask for any amount of memory.
constexpr int MAX_FIELDS = 255;

/// In the order of `FieldType`.
constexpr std::array TYPE_NAMES{"String", "Integer", "Float",    "Currency", "Boolean",
                                "Date",   "Time",    "DateTime", "Memo",     "Blob"};

Field ReadField(pugi::xml_node node)
{
    const QString name = Attribute(node, "Name");
    const QString typeName = Attribute(node, "Type", "String");
    // The place in `TYPE_NAMES` is the enum's value: "integer" is found at 1, and a missing type
    // counts as String.
    const auto type = std::ranges::find_if(TYPE_NAMES, [&](const QString& known) { return SameText(known, typeName); });
    if (type == TYPE_NAMES.end())
        throw Error(Format("字段%s的类型%s无效", name, typeName));
    return {name, FieldType(type - TYPE_NAMES.begin()), IntAttribute(node, "Size")};
}

bool StoreCell(DataSet& set, int row, int field, const char* text)
{
    if (set.Fields()[field].type != FieldType::Blob)
        return set.SetText(row, field, text);
    // Broken Base64 stores an empty value and answers false, on which `ReadRow` raises.
    const auto bytes = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    set.Set(row, field, *bytes);
    return bool(bytes);
}

void ReadRow(DataSet& set, pugi::xml_node node)
{
    // A field without an attribute in the row keeps what `Append` gave it.
    const int row = set.Append();
    for (const pugi::xml_attribute cell : node.attributes()) {
        const int field = set.IndexOf(cell.name());
        if (field < 0 || !StoreCell(set, row, field, cell.value()))
            throw Error(Format("第%d条记录的字段%s无效", row + 1, cell.name()));
    }
}

} // namespace

DataSet ParseDataPacket(const QByteArray& bytes)
{
    pugi::xml_document document;
    if (QString error; !ParseXml(bytes, document, &error))
        throw Error(error);
    // With another root element the node is null and yields no fields, which ends in the error
    // after the loop.
    const pugi::xml_node packet = document.child("DataPacket");

    DataSet set;
    for (const pugi::xml_node node : packet.child("Fields").children("Field")) {
        const Field field = ReadField(node);
        // Tested before adding: a 256th field is refused, and so is a second field of the same
        // name, since cells are found by name.
        if (field.name.isEmpty() || set.HasField(field.name) || set.FieldCount() == MAX_FIELDS)
            throw Error(Format("第%d个字段的定义无效", set.FieldCount() + 1));
        set.AddField(field);
    }
    if (set.FieldCount() == 0)
        throw Error("数据包没有字段定义");
    for (const pugi::xml_node node : packet.child("Rows").children("Row"))
        ReadRow(set, node);
    return set;
}

} // namespace fundrail

#include "core/dictionary/protocol_manager.h"

#include "core/dictionary/field_macros.h"
#include "core/params/words.h"

TProtocolXML::TProtocolXML(const QString& fileName)
    : TXMLManager(fileName)
{
    LoadEntries("Protocol", [](TProtInfo& protocol) {
        for (const pugi::xml_node node : Elements(protocol.Node)) {
            protocol.Items.push_back({
                .EntityID = UpperAttribute(node, "EntityID", 50),
                .FieldName = UpperAttribute(node, "FieldName", 50),
                .FieldDesc = ReplaceWords(UpperAttribute(node, "FieldDesc", 255)),
                .Usable = FlagAttribute(node, "Usable"),
                .Need = FlagAttribute(node, "Need"),
                .ColIndex = IntAttribute(node, "ColIndex"),
                .FieldType = IntAttribute(node, "FieldType") == 1 ? FieldType::Integer : FieldType::String,
                .FieldSize = IntAttribute(node, "FieldSize", TProtocolField().FieldSize),
                .Unit = TextAttribute(node, "Unit", 30),
                .Expressions = TextAttribute(node, "Expressions", 50),
            });
        }
    });
}

std::uint16_t TProtocolManager::GetCommand(const QString& protocol) const
{
    const TProtInfo* entry = FindEntry(protocol);
    if (!entry)
        return 0;
    const auto type = [&](const char* name) { return static_cast<std::uint8_t>(IntAttribute(entry->Node, name)); };
    return type("MainType") << 8 | type("SubType");
}

QString TProtocolManager::BuildRequestText(const QString& protocol, const FieldList& body) const
{
    const TProtInfo* entry = FindEntry(protocol);
    if (!entry)
        return {};
    body.CheckSeparators();

    FieldList headerFields;
    FieldList bodyFields;
    for (const TProtocolField& field : entry->Items) {
        if (!field.Usable)
            continue;
        const QString name = Trim(field.EntityID);
        const QString value = ExpandFieldMacro(field.Expressions, body.Text(name));
        if (field.Need)
            headerFields.Add(name, value);
        else if (!IsBlank(value))
            bodyFields.Add(name, value);
    }
    return headerFields.ToRequestText() + FIELD_SEPARATOR + bodyFields.ToRequestText();
}

Request TProtocolManager::BuildRequest(const QString& protocol, const FieldList& body) const
{
    return {GetCommand(protocol), BuildRequestText(protocol, body)};
}

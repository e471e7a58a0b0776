#include "core/dictionary/string_xml.h"

#include "core/params/words.h"

TDictXML::TDictXML(const QString& fileName)
    : TXMLManager(fileName)
{
    LoadTables("Dict");
}

void TDictXML::LoadTables(const char* section)
{
    LoadEntries(section, [&](TDictInfo& table) {
        table.Desc = ReadOverride(section, table.Code, table.Desc);
        const QString itemSection = QString(section) + u'.' + table.Code;
        for (const pugi::xml_node node : Elements(table.Node)) {
            const QString code = Attribute(node, "Code");
            table.Items.push_back({code, ReplaceWords(ReadOverride(itemSection, code, Attribute(node, "Desc")))});
        }
    });
}

std::vector<TDictItem> TDictXML::GetCodes(const QString& entry) const
{
    std::vector<TDictItem> items;
    if (const TDictInfo* table = FindEntry(entry)) {
        for (const TDictItem& item : table->Items)
            items.push_back({Trim(item.Code), Trim(item.Desc)});
    }
    return items;
}

QStringList TDictXML::GetDescs(const QString& entry) const
{
    QStringList descs;
    for (const TDictItem& item : GetCodes(entry))
        descs << item.Desc;
    return descs;
}

QStringList TDictXML::GetNameValues(const QString& entry) const
{
    QStringList lines;
    for (const TDictItem& item : GetCodes(entry))
        lines << item.Code + u'=' + item.Desc;
    return lines;
}

TStringXML::TStringXML(const QString& fileName)
    : TDictXML(fileName)
{
    LoadTables("String");
    for (const TDictInfo& table : Entries()) {
        for (const TDictItem& item : table.Items)
            descs_[&table].insert(UpperCase(Trim(item.Code)), item.Desc);
    }
}

QString TStringXML::ReadString(const QString& entry, const QString& item, const QString& fallback) const
{
    return descs_.value(FindEntry(entry)).value(UpperCase(item), fallback);
}

int TStringXML::ReadInteger(const QString& entry, const QString& item, int fallback) const
{
    return ParseInt(ReadString(entry, item)).value_or(fallback);
}

bool TStringXML::ReadBool(const QString& entry, const QString& item, bool fallback) const
{
    return ParseBool(ReadString(entry, item)).value_or(fallback);
}

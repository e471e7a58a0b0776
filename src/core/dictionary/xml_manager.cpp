#include "core/dictionary/xml_manager.h"

#include "core/host/module_files.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/xml.h"

namespace {

QString KeyOf(pugi::xml_node node)
{
    return UpperCase(Trim(Attribute(node, "Code")));
}

/// Copies the elements of `from` whose code `to` has none of; with `items`, also the items of the entries that both
/// have.
void TakeMissingEntries(pugi::xml_node to, pugi::xml_node from, bool items)
{
    QHash<QString, pugi::xml_node> present;
    for (const pugi::xml_node node : to.children()) {
        if (node.type() == pugi::node_element && !present.contains(KeyOf(node)))
            present.insert(KeyOf(node), node);
    }
    for (const pugi::xml_node node : from.children()) {
        if (node.type() != pugi::node_element || IsBlank(Attribute(node, "Code")))
            continue;
        if (const auto entry = present.constFind(KeyOf(node)); entry == present.constEnd())
            present.insert(KeyOf(node), to.append_copy(node));
        else if (items)
            TakeMissingEntries(*entry, node, false);
    }
}

} // namespace

void TakeMissingKeys(pugi::xml_node root, pugi::xml_node fallback)
{
    const struct {
        const char* name;
        bool items;
    } sections[] = {{"Dict", true}, {"String", true}, {"Grid", false}, {"Protocol", false}, {"FunctionCode", false}};
    for (const auto& section : sections) {
        const pugi::xml_node from = fallback.child(section.name);
        if (!from)
            continue;
        pugi::xml_node to = root.child(section.name);
        if (!to)
            to = root.append_child(section.name);
        TakeMissingEntries(to, from, section.items);
    }
}

TDictionaryFile::TDictionaryFile(const QString& fileName)
    : TXMLBase(fileName)
    , overrides_(GetModulePath() + "Lang/Dicts.ini")
{
    Root().set_name("Root");
}

QString TDictionaryFile::ReadOverride(const QString& section, const QString& key, const QString& text) const
{
    if (IsBlank(section) || IsBlank(key) || IsBlank(text))
        return text;
    const QString replacement = overrides_.ReadString(section, key);
    return IsBlank(replacement) ? text : replacement;
}

std::vector<TEntryHead> TDictionaryFile::ReadHeads(const char* section)
{
    pugi::xml_node parent = Root().child(section);
    if (!parent)
        parent = Root().append_child(section);

    std::vector<TEntryHead> heads;
    for (const pugi::xml_node node : Elements(parent)) {
        const QString code = Attribute(node, "Code");
        const std::optional<bool> allowEdit = ParseBool(Attribute(node, "AllowEdit", "False"));
        if (!allowEdit)
            throw Error(Format("配置文件[%s]中[%s]的AllowEdit不是有效的布尔值!", FileName(), code));
        heads.push_back({code, Attribute(node, "Desc"), *allowEdit, node});
    }
    return heads;
}

std::vector<pugi::xml_node> TDictionaryFile::Elements(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

QString TDictionaryFile::TextAttribute(pugi::xml_node node, const char* name, int bytes)
{
    return LeftBytes(Attribute(node, name), bytes);
}

QString TDictionaryFile::UpperAttribute(pugi::xml_node node, const char* name, int bytes)
{
    return UpperCase(TextAttribute(node, name, bytes));
}

bool TDictionaryFile::FlagAttribute(pugi::xml_node node, const char* name)
{
    const QString text = Attribute(node, name);
    return text == u'1' || SameText(text, u"TRUE");
}

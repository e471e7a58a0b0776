#include "core/dictionary/function_code_xml.h"

#include "core/params/words.h"
#include "platform/code_page.h"

#include <algorithm>

TFunctionCodeXML::TFunctionCodeXML(const QString& fileName)
    : TXMLManager(fileName)
{
    LoadEntries("FunctionCode", [this](TFunctionCodeInfo& group) {
        for (const pugi::xml_node node : Elements(group.Node)) {
            const QString code = UpperAttribute(node, "FunctionCode", 50);
            const QString name = ReadOverride("FunctionCode." + group.Code, code, Attribute(node, "FunctionName"));
            group.Items.push_back({
                .FunctionCode = code,
                .FunctionAlias = UpperAttribute(node, "FunctionAlias", 100),
                .FunctionName = LeftBytes(ReplaceWords(name), 200),
                .ProtocolID = UpperAttribute(node, "ProtocolID", 30),
                .FormID = UpperAttribute(node, "FormID", 100),
                .FormCaption = Trim(TextAttribute(node, "FormCaption", 100)),
                .GridID = UpperAttribute(node, "GridID", 200),
                .Comm1 = TextAttribute(node, "Comm1", 100),
                .Comm2 = TextAttribute(node, "Comm2", 100),
                .Comm3 = TextAttribute(node, "Comm3", 100),
            });
        }
    });
}

const TFunctionCodeItem* TFunctionCodeXML::FindCode(const QString& group, const QString& functionCode) const
{
    const TFunctionCodeInfo* entry = FindEntry(group);
    if (!entry)
        return nullptr;
    const auto found = std::find_if(entry->Items.rbegin(), entry->Items.rend(), [&](const TFunctionCodeItem& item) {
        return SameText(Trim(item.FunctionCode), functionCode);
    });
    return found == entry->Items.rend() ? nullptr : &*found;
}

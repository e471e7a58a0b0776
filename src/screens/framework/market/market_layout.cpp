#include "screens/framework/market/market_layout.h"

#include "core/settings/self_params.h"
#include "market/quotes/ware_property.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/xml.h"

namespace {

/// Whether an element stands below a column, or below an element beside the root. The program writes its columns under
/// the root and nothing under them, so such a file is none of its layouts; and a deep one would cost in saving what the
/// square of its depth does, since each level is written indented.
bool IsDeeperThanALayout(const pugi::xml_document& document)
{
    for (const pugi::xml_node top : document.children()) {
        for (const pugi::xml_node column : top.children()) {
            for (const pugi::xml_node inner : column.children()) {
                if (inner.type() == pugi::node_element)
                    return true;
            }
        }
    }
    return false;
}

/// The root element, or a null node.
pugi::xml_node OpenLayout(const QString& file, pugi::xml_document& document)
{
    if (!FileExists(file))
        return {};
    if (!LoadXml(file, document))
        throw Error(BadLayoutText(file));
    const pugi::xml_node root = document.child("Market");
    if (root && IsDeeperThanALayout(document))
        throw Error(BadLayoutText(file));
    return root;
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root)
{
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

Qt::Alignment AlignmentOf(const QString& text)
{
    return SameText(text, "Left") ? Qt::AlignLeft : SameText(text, "Right") ? Qt::AlignRight : Qt::AlignHCenter;
}

QString AlignmentText(Qt::Alignment alignment)
{
    return alignment == Qt::AlignLeft ? "Left" : alignment == Qt::AlignRight ? "Right" : "Center";
}

TColDataRcd ReadColumn(pugi::xml_node element, const MarketLayout& layout)
{
    const QString id = Trim(Attribute(element, "ID"));
    return {.ID = id,
            .Property = FindWareProperty(id),
            .Caption = Attribute(element, "Name"),
            .Format = Attribute(element, "Format"),
            .FontName = Attribute(element, "FontName", layout.FontName),
            .FontSize = IntAttribute(element, "FontSize", layout.FontSize),
            .Compare = Attribute(element, "Compare"),
            .Color = ParseColor(Attribute(element, "Color")).value_or(clWhite),
            .Alignment = AlignmentOf(Attribute(element, "Alignment")),
            .Width = IntAttribute(element, "Width", TColDataRcd::DEFAULT_WIDTH),
            .Change = SameText(Attribute(element, "Change"), "True"),
            .JudgeContNum = Attribute(element, "JudgeContNum") == "1",
            .AllowSort = Attribute(element, "AllowSort") == "1",
            .Visible = Attribute(element, "Visible") != "0"};
}

void WriteColumn(pugi::xml_node element, const TColDataRcd& column)
{
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    element.set_name("col");
    SetAttribute(element, "ID", column.ID);
    SetAttribute(element, "Name", Trim(column.Caption));
    SetAttribute(element, "Color", ColorToText(column.Color));
    SetAttribute(element, "Change", column.Change ? "True" : "False");
    SetAttribute(element, "Width", QString::number(column.Width));
    SetAttribute(element, "Alignment", AlignmentText(column.Alignment));
    SetAttribute(element, "Format", Trim(column.Format));
    SetAttribute(element, "Compare", column.Compare);
    SetAttribute(element, "JudgeContNum", flag(column.JudgeContNum));
    SetAttribute(element, "AllowSort", flag(column.AllowSort));
    SetAttribute(element, "Visible", flag(column.Visible));
}

void WriteColumns(pugi::xml_node root, const std::vector<TColDataRcd>& columns)
{
    std::vector<pugi::xml_node> others = ElementsOf(root);
    for (const TColDataRcd& column : columns) {
        const auto own = std::ranges::find(others, column.ID, [](auto other) { return Trim(Attribute(other, "ID")); });
        if (own == others.end()) {
            WriteColumn(root.append_child(), column);
        } else {
            WriteColumn(root.append_move(*own), column);
            others.erase(own);
        }
    }
    for (const pugi::xml_node other : others)
        root.append_move(other);
}

} // namespace

std::optional<int> TColDataRcd::FlashSlot() const
{
    return Change && Property && Property->slot > 0 ? std::optional(Property->slot) : std::nullopt;
}

QString MarketLayoutFile()
{
    return GetSelfParams().Paths.Common.Root + "Market.xml";
}

QString BadLayoutText(const QString& file)
{
    return Format("配置文件[%s]格式不正确!", file);
}

std::optional<MarketLayout> ReadMarketLayout(const QString& file)
{
    pugi::xml_document document;
    const pugi::xml_node root = OpenLayout(file, document);
    if (!root)
        return std::nullopt;

    MarketLayout layout;
    layout.FixedNum = ParseInt(Attribute(root, "FixedNum"));
    layout.DefaultSort = Attribute(root, "DefaultSort", layout.DefaultSort);
    layout.FontName = Attribute(root, "FontName", layout.FontName);
    layout.FontSize = IntAttribute(root, "FontSize", layout.FontSize);
    layout.MarketChangeMode = IntAttribute(root, "MarketChangeMode");
    for (const pugi::xml_node element : ElementsOf(root))
        layout.Columns.push_back(ReadColumn(element, layout));
    return layout;
}

bool WriteMarketLayout(const QString& file, const MarketLayout& layout)
{
    pugi::xml_document document;
    const pugi::xml_node root = OpenLayout(file, document);
    if (!root)
        return false;

    if (layout.FixedNum)
        SetAttribute(root, "FixedNum", QString::number(*layout.FixedNum));
    SetAttribute(root, "FontName", layout.FontName);
    SetAttribute(root, "FontSize", QString::number(layout.FontSize));
    SetAttribute(root, "MarketChangeMode", QString::number(layout.MarketChangeMode));
    WriteColumns(root, layout.Columns);
    if (QString reason; !SaveXml(file, document, &reason))
        throw Error(reason);
    return true;
}

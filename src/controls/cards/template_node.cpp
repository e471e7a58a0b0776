/*
 * Reads template values from XML attributes or child elements. The typed readers all go through
 * Text and fall back when parsing fails.
 */
#include "controls/cards/template_node.h"

#include <algorithm>

TemplateNode TemplateNode::Child(const char* name, Values values) const
{
    // A missing child gives an empty node, from which every read yields its fallback, so calls can
    // be chained without a check.
    return TemplateNode(node_.find_child([=](pugi::xml_node child) { return TemplateNode(child).Is(name); }), values);
}

std::vector<TemplateNode> TemplateNode::Children(const char* name) const
{
    std::vector<TemplateNode> children;
    for (const pugi::xml_node child : node_) {
        // Skips comments and loose text between the elements.
        if (child.type() == pugi::node_element && (!name || TemplateNode(child).Is(name)))
            children.emplace_back(child);
    }
    return children;
}

QString TemplateNode::Text(const char* name, const QString& fallback) const
{
    const auto named = [=](pugi::xml_attribute attribute) { return qstricmp(attribute.name(), name) == 0; };
    const QString text =
        values_ == Values::Elements ? Trim(Child(name).node_.child_value()) : node_.find_attribute(named).value();
    return text.isEmpty() ? fallback : text;
}

int TemplateNode::Integer(const char* name, int fallback) const
{
    // The fallback is clamped as well; 99999 becomes 30000.
    return std::clamp(ParseInt(Trim(Text(name))).value_or(fallback), -MAX_NUMBER, MAX_NUMBER);
}

bool TemplateNode::Flag(const char* name, bool fallback) const
{
    return ParseBool(Trim(Text(name))).value_or(fallback);
}

Color TemplateNode::ColorValue(const char* name, Color fallback) const
{
    return ParseColor(Trim(Text(name))).value_or(fallback);
}

Qt::Alignment TemplateNode::Alignment() const
{
    return Choice<Qt::Alignment>(
        "Alignment",
        {{"taCenter", Qt::AlignHCenter}, {"taLeftJustify", Qt::AlignLeft}, {"taRightJustify", Qt::AlignRight}});
}

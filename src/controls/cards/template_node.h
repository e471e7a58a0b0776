#pragma once

#include "platform/color.h"
#include "platform/text.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <vector>

/// An element of a grid template. Names are matched without regard to case, and a value that is missing, empty or
/// unreadable gives its fallback.
class TemplateNode {
public:
    /// Where the element keeps its values.
    enum class Values { Attributes, Elements };

    /// No number of a template lies further from 0, so that sums of them cannot overflow.
    static constexpr int MAX_NUMBER = 30000;

    explicit TemplateNode(pugi::xml_node node, Values values = Values::Attributes)
        : node_(node)
        , values_(values)
    {
    }

    bool Exists() const { return !node_.empty(); }
    bool Is(const char* name) const { return SameText(QString(node_.name()), QString(name)); }
    TemplateNode Child(const char* name, Values values = Values::Attributes) const;
    std::vector<TemplateNode> Children(const char* name = nullptr) const; ///< Without a name, all of them.

    QString Text(const char* name, const QString& fallback = {}) const;
    int Integer(const char* name, int fallback = 0) const;
    bool Flag(const char* name, bool fallback) const;
    Color ColorValue(const char* name, Color fallback) const;

    /// The first choice is the fallback.
    template <typename T>
    T Choice(const char* name, std::initializer_list<std::pair<const char*, T>> choices) const
    {
        const QString text = Trim(Text(name));
        for (const auto& [word, value] : choices) {
            if (SameText(text, QString(word)))
                return value;
        }
        return choices.begin()->second;
    }

    Qt::Alignment Alignment() const;

private:
    pugi::xml_node node_;
    Values values_;
};

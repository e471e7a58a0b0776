#pragma once

#include "controls/cards/comparison.h"
#include "controls/cards/row_fields.h"
#include "platform/font.h"

#include <vector>

enum class TValueType { Text, Data };
enum class TPropertyKind { Enable, Visible, Font, Color, FontColor, Text, Transparent, ImageIndex };

/// Everything about a component that a row can change.
struct ComponentLook {
    QString caption;
    bool enabled = true;
    bool visible = true;
    bool transparent = true;
    Color color = clRed;
    FontSpec font{.color = clGray};
    int imageIndex = -1;
};

/// When `field` `symbol` `value` holds, the property `kind` takes `data`.
struct TConditionItem {
    QString field; ///< Empty: the field of the condition before, or else the component's own value.
    QString symbol;
    TValueType valueType = TValueType::Text;
    QString value; ///< "{NAME}" stands for the row's value of that field.
    TPropertyKind kind = TPropertyKind::Enable;
    QString data;
};

class TConditions {
public:
    enum class Scope { All, TextOnly };

    /// Raises an `Error` for an unknown symbol, and for empty data of any kind but text.
    void Add(const TConditionItem& item);
    void Clear() { rules_.clear(); }
    bool SetsText() const;

    /// The first left operand is the look's caption. False, and the look as far as it got, when a value of the row or
    /// of the data cannot be converted: a row of the market changes too often for that to be an error.
    [[nodiscard]] bool Apply(const RowFields& row, Scope scope, ComponentLook& look) const;

private:
    struct Rule {
        TConditionItem item;
        RowComparison comparison;
    };

    std::vector<Rule> rules_;
};

/*
 * Changes a component's look by rules that are tested against a data row. Add checks a rule and
 * stores it with its parsed comparison; Apply runs the rules in the order they were added, with
 * Holds making the test and ApplyData writing the property. They all write into one look, so a
 * later colour, font or caption replaces an earlier one.
 */
#include "controls/cards/conditions.h"

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace {

/// None when a value cannot be converted.
std::optional<bool> Holds(const QString& left, const TConditionItem& item, RowComparison comparison,
                          const RowFields& row)
{
    // A value such as {price} names a field of the same row. Braces with nothing between them are
    // plain text.
    const bool namesField = item.value.size() > 2 && item.value.startsWith(u'{') && item.value.endsWith(u'}');
    const QString right = namesField ? row.GetFieldValue(item.value.mid(1).chopped(1)) : item.value;
    // As numbers 10 is greater than 9, while as text it comes first. Lists, unequal tests and an
    // empty left value are compared as text.
    const bool numeric = item.valueType == TValueType::Data && !left.isEmpty() && comparison != RowComparison::NotEqual
                         && !IsListComparison(comparison);
    if (!numeric)
        return TextSatisfies(left, comparison, right);
    const std::optional<Currency> leftNumber = Currency::Parse(left);
    const std::optional<Currency> rightNumber = Currency::Parse(right);
    if (!leftNumber || !rightNumber)
        return std::nullopt;
    return OrderSatisfies(*leftNumber <=> *rightNumber, comparison);
}

/// False when the data cannot be converted.
bool ApplyData(TPropertyKind kind, const QString& data, ComponentLook& look)
{
    // Writes the property only when the value was parsed, so bad data leaves it as it was.
    const auto set = [](auto& property, const auto& value) {
        if (value)
            property = *value;
        return value.has_value();
    };
    switch (kind) {
    case TPropertyKind::Enable: {
        const std::optional<bool> enabled = ParseBool(data);
        // Joined with the present state, a rule can switch the component off but never on again.
        // Unreadable data leaves the state alone and shows in the return value.
        look.enabled = look.enabled && enabled.value_or(true);
        return enabled.has_value();
    }
    case TPropertyKind::Visible: {
        const std::optional<bool> visible = ParseBool(data);
        look.visible = look.visible && visible.value_or(true);
        return visible.has_value();
    }
    case TPropertyKind::Font:
        look.font = FontFromText(data, look.font);
        return true;
    case TPropertyKind::Color:
        return set(look.color, ParseColor(data));
    case TPropertyKind::FontColor:
        return set(look.font.color, ParseColor(data));
    case TPropertyKind::Text:
        look.caption = data;
        return true;
    case TPropertyKind::Transparent:
        return set(look.transparent, ParseBool(data));
    case TPropertyKind::ImageIndex:
        // Text that is no number counts as -1 and not as a failure, unlike a bad colour.
        look.imageIndex = ParseInt(data).value_or(-1);
        return true;
    }
    return true;
}

} // namespace

void TConditions::Add(const TConditionItem& item)
{
    // Both checks come before push_back, so a refused rule leaves the list unchanged.
    const auto comparison = ParseRowComparison(item.symbol);
    if (!comparison)
        throw Error(Format("条件 (%s) 设置有误, 只能使用 [%s] 中的一个!", LowerCase(item.symbol), ComparisonSymbols()));
    if (item.data.isEmpty() && item.kind != TPropertyKind::Text)
        throw Error("对非文本属性不能设置空值!");
    rules_.push_back({item, *comparison});
}

bool TConditions::SetsText() const
{
    return std::any_of(rules_.begin(), rules_.end(),
                       [](const Rule& rule) { return rule.item.kind == TPropertyKind::Text; });
}

bool TConditions::Apply(const RowFields& row, Scope scope, ComponentLook& look) const
{
    // Copied once, so a rule that changes the caption does not alter later tests. A rule without a
    // field tests the value read for an earlier rule, or this caption if none was read.
    QString left = look.caption;
    for (const auto& [item, comparison] : rules_) {
        if (scope == Scope::TextOnly && item.kind != TPropertyKind::Text)
            continue;
        if (!item.field.isEmpty())
            left = row.GetFieldValue(item.field);

        const std::optional<bool> holds = Holds(left, item, comparison, row);
        // The first conversion that fails ends the run, and look keeps the changes made up to
        // then.
        if (!holds || (*holds && !ApplyData(item.kind, item.data, look)))
            return false;
        // For these two kinds a failed test also has an effect: it switches the property off. With
        // several Enable rules, all of them must hold for the component to stay enabled.
        if (!*holds && item.kind == TPropertyKind::Enable)
            look.enabled = false;
        else if (!*holds && item.kind == TPropertyKind::Visible)
            look.visible = false;
    }
    return true;
}

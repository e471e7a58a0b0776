#include "controls/cards/conditions.h"

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace {

template <typename T>
T Converted(const std::optional<T>& value, const QString& text)
{
    if (!value)
        throw Error(Format("条件中的值 (%s) 无法转换!", text));
    return *value;
}

bool Holds(const QString& left, const TConditionItem& item, RowComparison comparison, const RowFields& row)
{
    const bool namesField = item.value.size() > 2 && item.value.startsWith(u'{') && item.value.endsWith(u'}');
    const QString right = namesField ? row.GetFieldValue(item.value.mid(1).chopped(1)) : item.value;
    const bool numeric = item.valueType == TValueType::Data && !left.isEmpty() && comparison != RowComparison::NotEqual
                         && !IsListComparison(comparison);
    if (!numeric)
        return TextSatisfies(left, comparison, right);
    const auto number = [](const QString& text) { return Converted(Currency::Parse(text), text); };
    return OrderSatisfies(number(left) <=> number(right), comparison);
}

void ApplyData(TPropertyKind kind, const QString& data, ComponentLook& look)
{
    switch (kind) {
    case TPropertyKind::Enable:
        look.enabled &= Converted(ParseBool(data), data);
        break;
    case TPropertyKind::Visible:
        look.visible &= Converted(ParseBool(data), data);
        break;
    case TPropertyKind::Font:
        look.font = FontFromText(data, look.font);
        break;
    case TPropertyKind::Color:
        look.color = Converted(ParseColor(data), data);
        break;
    case TPropertyKind::FontColor:
        look.font.color = Converted(ParseColor(data), data);
        break;
    case TPropertyKind::Text:
        look.caption = data;
        break;
    case TPropertyKind::Transparent:
        look.transparent = Converted(ParseBool(data), data);
        break;
    case TPropertyKind::ImageIndex:
        look.imageIndex = ParseInt(data).value_or(-1);
        break;
    }
}

} // namespace

void TConditions::Add(const TConditionItem& item)
{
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

void TConditions::Apply(const RowFields& row, Scope scope, ComponentLook& look) const
{
    QString left = look.caption;
    for (const auto& [item, comparison] : rules_) {
        if (scope == Scope::TextOnly && item.kind != TPropertyKind::Text)
            continue;
        if (!item.field.isEmpty())
            left = row.GetFieldValue(item.field);

        if (Holds(left, item, comparison, row))
            ApplyData(item.kind, item.data, look);
        else if (item.kind == TPropertyKind::Enable)
            look.enabled = false;
        else if (item.kind == TPropertyKind::Visible)
            look.visible = false;
    }
}

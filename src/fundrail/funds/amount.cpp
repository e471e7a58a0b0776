#include "fundrail/funds/amount.h"

#include "platform/currency.h"
#include "platform/text.h"

namespace fundrail {

namespace {

constexpr int DECIMALS = 2;

bool IsWholeHundredths(Decimal number)
{
    for (; number.digits.endsWith('0'); ++number.exponent)
        number.digits.chop(1);
    return number.exponent >= -DECIMALS;
}

} // namespace

Amount Amount::Parse(const QString& text)
{
    const auto number = ParseDecimal(text);
    const auto value = Currency::Parse(text);
    if (!number || !value)
        return {NotANumber};
    if (number->digits.count('0') == number->digits.size())
        return {Zero};
    if (number->negative)
        return {Negative};
    if (!IsWholeHundredths(*number))
        return {FractionOfHundredth};
    return {None, value->Raw() / (Currency::SCALE / 100)};
}

bool FilterAmountKey(const QString& text, int caret, bool hasSelection, QChar key)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || caret <= point)
        return true;
    const bool isFull = !hasSelection && text.size() - point - 1 >= DECIMALS;
    return !isFull && key != u'.' && caret - point - 1 < DECIMALS;
}

} // namespace fundrail

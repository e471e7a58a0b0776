/*
 * Gives a routine its view of one program line: arguments are looked up in the pane by their text,
 * and results, constants and error texts go back there. A routine has to fetch its series before
 * it calls Result, because the copy of a series that the line redefines is made when it is asked
 * for.
 */
#include "market/formula/formula_call.h"

#include "market/formula/tech_class.h"

#include <algorithm>

namespace {

/// Far beyond any series, and small enough to be added to a bar's index.
constexpr std::int64_t MAX_COUNT = 1'000'000'000;

} // namespace

int FormulaCall::BarCount() const
{
    return pane_.GetDataLen();
}

const QString& FormulaCall::Function() const
{
    return instruction_.function;
}

const QString& FormulaCall::ResultName() const
{
    return instruction_.name;
}

const QStringList& FormulaCall::Arguments() const
{
    return instruction_.arguments;
}

const TValueList* FormulaCall::Series(int index)
{
    const QString name = Argument(index);
    const TValueList* series = name.isEmpty() ? nullptr : pane_.GetSeries(name);
    if (!series || series != pane_.GetSeries(ResultName()))
        return series;
    // Copied once, so that two arguments naming this series share the copy and a pointer handed
    // out earlier stays good.
    if (!formerResult_)
        formerResult_ = *series;
    return &*formerResult_;
}

std::optional<Scaled> FormulaCall::Number(int index) const
{
    return pane_.GetValue(Argument(index));
}

std::optional<int> FormulaCall::Count(int index) const
{
    const std::optional<Scaled> number = Number(index);
    if (!number)
        return std::nullopt;
    // Cut down before it is made whole: a count beyond what an integer holds means the most there is.
    const Real whole = std::trunc(*number / ONE);
    // A NaN has no int to become, so it counts as 0; 2.7 gives 2 and 5e12 gives 1000000000.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<Real>(whole, -MAX_COUNT, MAX_COUNT));
}

std::optional<Operand> FormulaCall::SeriesOrNumber(int index)
{
    if (const TValueList* series = Series(index))
        return Operand{series};
    // Tried second, because Number also answers for a series, with its first value only.
    if (const std::optional<Scaled> number = Number(index))
        return Operand{nullptr, *number};
    return std::nullopt;
}

std::span<Currency> FormulaCall::Result(int length, bool overwritten)
{
    const int handedOut = std::min(length, BarCount());
    // Only the part handed out may go without zeroing, since the caller cannot write what lies
    // past BarCount.
    const std::span<Currency> values = pane_.NewSeries(ResultName(), length, overwritten ? handedOut : 0).Values;
    return values.first(handedOut);
}

FormulaOutput& FormulaCall::Output()
{
    return pane_.output_;
}

bool FormulaCall::Fail(const QString& text)
{
    pane_.errorText_ = text;
    return false;
}

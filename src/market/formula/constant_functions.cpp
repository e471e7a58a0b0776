// The functions that give a constant instead of a series.

#include "market/formula/formula_call.h"
#include "market/formula/function_table.h"
#include "market/formula/tech_class.h"
#include "platform/format.h"

namespace {

// Further INPUT lines still set their constant and are only left out of the parameter list.
constexpr std::size_t MAX_INPUT_PARAMS = 51;
constexpr int LAST_INFO_VALUE = 64;
// Added to the date argument before it is looked up: 1040315 becomes 20040315.
constexpr int REFDATE_BASE = 19000000;

bool SetNumber(FormulaCall& call, Currency value)
{
    // Constants are kept as text with three decimals, so a fourth one that the value holds is
    // lost.
    call.SetConstant(Format("%.3f", value));
    return true;
}

bool Input(FormulaCall& call)
{
    const auto whole = [&](int index) { return Trunc(call.Number(index).value_or(0)); };
    std::vector<InputParam>& params = call.Output().InputParams;
    if (params.size() < MAX_INPUT_PARAMS)
        params.push_back({call.ResultName(), whole(0), whole(1), whole(2), whole(3)});
    // The parameter's Value is cut to a whole number, but the constant keeps the argument as
    // written: 2.5 gives 2 in the list and "2.5" here.
    call.SetConstant(call.Argument(3));
    return true;
}

bool Const(FormulaCall& call)
{
    const TValueList* x = call.Series(0);
    return x ? SetNumber(call, x->At(call.BarCount() - 1)) : call.Undefined(0);
}

bool RefDate(FormulaCall& call)
{
    if (!call.Pane().FindSeries("date"))
        return call.Fail("没有Date原始数据,不能使用:REFDATE!");
    const TValueList* x = call.Series(0);
    const std::optional<Scaled> date = call.Number(1);
    if (!x || !date)
        return call.Undefined(x ? 1 : 0);
    const int bar = call.Pane().IndexOfValue("date", Store(*date + REFDATE_BASE * ONE));
    // A negative index sets no constant, yet the run goes on.
    return bar < 0 || SetNumber(call, x->At(bar));
}

/// Value N, from 1 to 64, of those given. The ones that are not given are 0.
bool InfoValue(FormulaCall& call, std::span<const Currency> values)
{
    // An undefined argument counts as 0 and so answers false, as does an N outside the range. N
    // indexes the values directly, so the one at place 0 is not given out.
    const int n = call.Count(0).value_or(0);
    return n >= 1 && n <= LAST_INFO_VALUE && SetNumber(call, n < std::ssize(values) ? values[n] : Currency());
}

bool DynaInfo(FormulaCall& call)
{
    return InfoValue(call, call.Pane().Source().DynaInfo);
}

/// The market sends no finance values.
bool Finance(FormulaCall& call)
{
    return InfoValue(call, {});
}

bool Rgb(FormulaCall& call)
{
    QString digits;
    for (int index = 0; index < 3; ++index) {
        const std::optional<int> intensity = call.Count(index);
        if (!intensity)
            return call.Undefined(index);
        // Prepending puts the first argument last: RGB(255,128,0) gives "COLOR0080ff".
        digits.prepend(Format("%.2x", *intensity));
    }
    call.SetConstant("COLOR" + digits);
    return true;
}

constexpr NamedRoutine FUNCTIONS[] = {
    {"input", Input},       {"const", Const},     {"refdate", RefDate},
    {"dynainfo", DynaInfo}, {"finance", Finance}, {"rgb", Rgb},
};

} // namespace

std::span<const NamedRoutine> ConstantFunctions()
{
    return FUNCTIONS;
}

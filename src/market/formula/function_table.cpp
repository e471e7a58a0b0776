/*
 * Builds the one table that maps the names of the language to their routines, on first use, from
 * the variables, the sections of other files and the drawing and placeholder functions here. Names
 * are folded to lower case both when registered and when looked up. The operators are not in it;
 * they are reached through Operators.
 */
#include "market/formula/function_table.h"

#include "market/formula/formula_call.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

constexpr const char* VARIABLES[] = {
    "drawk",  "techname", "techtitle", "IndexA",       "IndexADV", "IndexDEC", "IndexC", "IndexH", "IndexL",
    "IndexO", "IndexV",   "capital",   "totalcapital", "advance",  "decline",  "h",      "l",      "o",
    "c",      "v",        "high",      "low",          "open",     "close",    "vol",    "amount", "year",
    "month",  "day",      "week",      "hour",         "minute",   "fromopen"};

// A Routine is a plain function pointer and carries no data, so each kind needs its own instance.
// The arguments are stored as text, not evaluated.
template <DrawKind kind>
bool Draw(FormulaCall& call)
{
    call.Output().DrawList.push_back({kind, call.Arguments()});
    return true;
}

// The name is accepted and the run goes on, but the line's result gets neither a series nor a
// constant.
bool Ignore(FormulaCall&)
{
    return true;
}

bool Refuse(FormulaCall& call)
{
    return call.Fail("尚不支持: " + call.Function() + "函数 !");
}

constexpr NamedRoutine OTHER_FUNCTIONS[] = {
    {"ployline", Draw<DrawKind::PloyLine>},
    {"stickline", Draw<DrawKind::StickLine>},
    {"drawkline", Draw<DrawKind::DrawKLine>},
    {"drawicon", Draw<DrawKind::DrawIcon>},
    {"drawtext", Draw<DrawKind::DrawText>},
    {"partline", Draw<DrawKind::PartLine>},
    {"colorstick", Draw<DrawKind::ColorStick>},
    {"volstick", Draw<DrawKind::VolStick>},
    {"twr", Draw<DrawKind::Twr>},
    {"btx", Draw<DrawKind::Btx>},
    {"hhvbars", Ignore},
    {"llvbars", Ignore},
    {"sumbars", Ignore},
    {"range", Ignore},
    {"winner", Refuse},
    {"cost", Refuse},
    {"peak", Refuse},
    {"trough", Refuse},
};

TTechFuncList MakeTable()
{
    TTechFuncList table;
    // Find answers null for these, just as it does for an unknown name.
    for (const char* name : VARIABLES)
        table.Register(name, nullptr);
    for (const auto section :
         {BarFunctions(), SeriesFunctions(), ConstantFunctions(), std::span<const NamedRoutine>(OTHER_FUNCTIONS)}) {
        for (const auto& [name, routine] : section)
            table.Register(name, routine);
    }
    return table;
}

} // namespace

void TTechFuncList::Register(const QString& name, Routine routine)
{
    // Without this test, insert would replace the earlier routine unnoticed.
    if (routines_.contains(LowerCase(name)))
        throw Error("函数表已存在:" + name);
    routines_.insert(LowerCase(name), routine);
}

Routine TTechFuncList::Find(const QString& name) const
{
    return routines_.value(LowerCase(name));
}

const TTechFuncList& FunctionTable()
{
    // If MakeTable raises an Error, the table stays unbuilt and the next call tries again.
    static const TTechFuncList table = MakeTable();
    return table;
}

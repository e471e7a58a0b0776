/*
 * Compiles and runs a case as a formula over six sample bars, once plain and once as a time-share,
 * and loads a case as the formula library's file. A formula that does not compile must leave an
 * error text, and a library file that is refused must be named in the reason.
 */
#include "tests/fuzz/fuzz.h"

#include "market/formula/formula_library.h"
#include "market/formula/tech_class.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

/// A few ordinary bars, with volumes at both ends of what a series can hold.
BarSource SampleBars()
{
    constexpr Currency LARGEST = 922'337'203'685'477;
    const std::pair<const char*, std::vector<Currency>> columns[] = {
        {"date", {20240102, 20240103, 20240104, 20240105, 20240108, 20240109}},
        {"time", {930, 931, 1130, 1301, 1459, 1500}},
        {"open", {10, 11, 12, 11, 9, 9}},
        {"high", {12, 13, 12, 11, 10, 14}},
        {"low", {9, 10, 10, 8, 9, 9}},
        {"close", {11, "12.5"_c, 11, 9, 9, "13.0001"_c}},
        {"vol", {0, 1, LARGEST, -LARGEST, NoValue, 500}},
    };
    BarSource source;
    for (const auto& [name, values] : columns)
        source.AppendValues(name, values);
    return source;
}

} // namespace

TEST(Fuzzed, Formula)
{
    Fuzz("formula", [](const QByteArray& bytes) {
        for (const bool timeShare : {false, true}) {
            BarSource source = SampleBars();
            // The time-share has more bars than it has prices.
            source.timeShare = timeShare;
            // Ten minutes of trading against six rows of prices.
            if (timeShare)
                source.SetTradeTimes("09:30-09:40");

            TTechClass pane(source);
            if (pane.Compile(FromCodePage(bytes)))
                EXPECT_LE(pane.Execute(), pane.Program().size());
            else
                EXPECT_FALSE(pane.ErrorText().isEmpty());
        }
    });
}

TEST(Fuzzed, FormulaLibrary)
{
    const QTemporaryDir folder;
    SetLibraryFile(folder.filePath("Quillon.so"));
    // Declared after the folder, so it runs first: the path is cleared before the directory that
    // it points into is deleted.
    const auto restore = qScopeGuard([] { SetLibraryFile({}); });
    Fuzz("formula_library", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(folder.filePath("Formula.dat"), bytes));
        TTechFormulaClass library;
        Guarded([&] { library.Load(); }, [](const QString& reason) { EXPECT_TRUE(reason.contains("Formula.dat")); });
        // This runs after a refused file too, so whatever formulas the library then holds must
        // still be found by name.
        for (const TFormulaRcd& formula : library.Formulas())
            EXPECT_GE(library.IndexOf(formula.Name), 0);
    });
}

#pragma once

#include "tests/support/testing.h"

#include "market/formula/tech_class.h"

using Series = std::vector<Currency>;

/// "1 2.5 -": numbers between blanks, where "-" is `NoValue`.
inline Series Numbers(const QString& text)
{
    Series values;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        values.push_back(word == "-" ? NoValue : Currency::Parse(word).value());
    return values;
}

class FormulaTest : public testing::Test {
protected:
    void Feed(const QString& name, const QString& numbers) { source.AppendValues(name, Numbers(numbers)); }

    /// The series R that the formula computes; empty when it makes none.
    Series Run(const QString& formula)
    {
        EXPECT_TRUE(pane.Compile(formula)) << formula << ": " << pane.ErrorText();
        return Result();
    }

    Series Result() const { return pane.FindSeries("r") ? pane.FindSeries("r")->Values : Series(); }

    BarSource source;
    TTechClass pane{source};
};

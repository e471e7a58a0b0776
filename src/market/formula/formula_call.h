#pragma once

#include "market/formula/fixed_point.h"
#include "market/formula/formula_output.h"
#include "market/formula/value_list.h"

#include <optional>

class TTechClass;
struct Instruction;

/// A series, or a number that holds for every bar.
struct Operand {
    const TValueList* series = nullptr;
    Scaled number = 0;

    Scaled operator[](int bar) const { return series ? series->At(bar).Raw() : number; }
};

/// One line of a running program as its routine sees it: the arguments, and the places for its result.
class FormulaCall {
public:
    FormulaCall(TTechClass& pane, const Instruction& instruction)
        : pane_(pane)
        , instruction_(instruction)
    {
    }

    const TTechClass& Pane() const { return pane_; }
    int BarCount() const;
    const QString& Function() const;
    const QString& ResultName() const;
    const QStringList& Arguments() const;
    QString Argument(int index) const { return Arguments().value(index); }

    /// Never the series that `Result` writes: that one is read from a copy.
    const TValueList* Series(int index);
    std::optional<Scaled> Number(int index) const; ///< Of a series, its first value.
    std::optional<int> Count(int index) const;     ///< That number's whole part.
    std::optional<Operand> SeriesOrNumber(int index);

    /// The values of the result series, which gets `length` of them. No more than `BarCount` are handed out. With
    /// `overwritten` the caller writes every value handed out, so that they need not be set to 0 first.
    std::span<Currency> Result(int length, bool overwritten = false);
    FormulaOutput& Output();
    void SetConstant(const QString& text) { Output().Constants.insert(ResultName(), text); }

    // Both leave an error text and answer false.
    bool Fail(const QString& text);
    bool Undefined(int index) { return Fail(Argument(index) + "未定义!"); }

private:
    TTechClass& pane_;
    const Instruction& instruction_;
    std::optional<TValueList> formerResult_;
};

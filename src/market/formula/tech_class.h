#pragma once

#include "market/formula/fixed_point.h"
#include "market/formula/formula_output.h"
#include "market/formula/instruction.h"
#include "market/formula/series_store.h"

/// The computing side of an indicator pane: it compiles one formula and runs it over the chart's bars.
class TTechClass : public SeriesStore {
public:
    using SeriesStore::SeriesStore;

    /// Replaces the program and runs it. A faulty formula changes nothing but `ErrorText`, and one without statements
    /// nothing at all.
    bool Compile(const QString& text);

    /// Runs the program as if for the first time. The number of lines passed, or -1 without a program or bars.
    int Execute();

    void ClearData();    ///< Drops all that was computed.
    void ClearProgram(); ///< And the program too.

    QStringList Program() const;
    const FormulaOutput& Output() const { return output_; }
    const QString& TechName() const { return output_.TechName; }

    /// The number for which a name in lower case or a numeral stands; of a series, its first value.
    std::optional<Scaled> GetValue(const QString& name) const;

    const QString& ErrorText() const { return errorText_; }
    void SetErrorText(const QString& text) { errorText_ = text; }

    /// Keeps a text for the user, once for each compiled formula. Whoever can show a box takes it.
    void Report(const QString& text);
    QStringList TakeMessages();

private:
    friend class FormulaCall;

    bool Run(const Instruction& instruction);
    void ApplySetting(const QString& name, const QString& value);
    void AssignValue(const Instruction& instruction);
    void AddLine(const QString& name, QString style);

    std::vector<Instruction> program_;
    FormulaOutput output_;
    int colorTurn_ = 0;
    QString errorText_;
    QStringList messages_;
    QStringList reported_;
};

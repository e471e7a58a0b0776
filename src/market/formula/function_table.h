#pragma once

#include <QHash>
#include <QString>

#include <span>

class FormulaCall;

/// Computes a function or an operator. False stops the run.
using Routine = bool (*)(FormulaCall&);

struct NamedRoutine {
    const char* name;
    Routine routine;
};

/// The names of the formula language, in any case. Those of settings and variables have no routine.
class TTechFuncList {
public:
    /// Raises an `Error` for a name that is there already.
    void Register(const QString& name, Routine routine);
    Routine Find(const QString& name) const;
    int Count() const { return static_cast<int>(routines_.size()); }

private:
    QHash<QString, Routine> routines_;
};

const TTechFuncList& FunctionTable();

/// In the order in which a program line is searched for them.
std::span<const NamedRoutine> Operators();

// The table's sections.
std::span<const NamedRoutine> BarFunctions();
std::span<const NamedRoutine> SeriesFunctions();
std::span<const NamedRoutine> ConstantFunctions();

#pragma once

#include "market/formula/function_table.h"

#include <QStringList>

/// A program line, taken apart once for all runs. Its names are in lower case.
struct Instruction {
    enum class Kind {
        Setting,   ///< The one argument is its value.
        Operation, ///< The two arguments are the operands.
        Call,
        Value,  ///< The one argument is copied, or drawn when there is no name.
        Nothing ///< Its parentheses are out of order.
    };

    QString line; ///< As the compiler wrote it.
    Kind kind = Kind::Nothing;
    QString name;
    bool drawn = false;
    QString style;
    QString function;
    Routine routine = nullptr; ///< None for a call of something that is no function.
    QStringList arguments;

    static Instruction Parse(const QString& line);
};

#pragma once

#include <QString>

#include <optional>

/// Computes decimal numbers joined by + - * / and parentheses, without blanks. A division by zero gives 0.
std::optional<double> EvalExpression(const QString& text);

/// The same with 0 for a failure.
double EvalFloat(const QString& text);

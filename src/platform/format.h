#pragma once

// The two formatters. Their patterns come from files, so neither fails on a pattern or an argument that does not fit.

#include "platform/currency.h"

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

/// A value to be formatted.
struct FormatArgument {
    FormatArgument(const QString& text)
        : value(text)
    {
    }
    FormatArgument(const char* text)
        : value(QString::fromUtf8(text))
    {
    }
    FormatArgument(std::integral auto number)
        : value(static_cast<std::int64_t>(number))
    {
    }
    FormatArgument(std::floating_point auto number)
        : value(static_cast<double>(number))
    {
    }
    FormatArgument(Currency number)
        : value(number)
    {
    }

    std::variant<QString, std::int64_t, double, Currency> value;
};

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments);

/// Fills `%[index:][-][width][.precision]type`, where type is s, d, u, x (capitals), f, n (f with thousands) or g.
/// The precision is the least number of digits for d, u and x, and 2 by default for f and n. Widths count code page
/// bytes. An argument of another type is shown as it is, and a missing one is empty.
template <typename... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Formats a number by a pattern such as "0.00", "0.##", "###,##0.00" or ",0;(,0)", whose sections stand for positive,
/// negative and zero values. Halves round away from zero. Other characters, "%" among them, are copied. There is no
/// "-0.00" and no bare final point. An empty pattern gives the general form.
QString FormatNumber(const QString& pattern, const FormatArgument& number);

/// The general form: at most 15 significant digits and no trailing zeros, as in "0.1", "0.00005", "1234567", "1E20"
/// and "1E-6". Scientific notation is kept for numbers below 0.00001 in size or with more than 15 digits before the
/// point.
QString FloatToText(double value);

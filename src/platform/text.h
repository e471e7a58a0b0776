#pragma once

// Trimming, case and numbers as the files and the servers mean them. Qt's own routines know more blanks, more letters
// and more numbers ("nan", "150 ") than these do.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

/// Strips the characters up to U+0020.
QString Trim(const QString& text);
QString TrimLeft(const QString& text);
QString TrimRight(const QString& text);
QStringView TrimView(QStringView text);
bool IsBlank(QStringView text);

/// Case covers the letters a to z, here and in every function "without regard to case".
QString UpperCase(QString text);
QString LowerCase(QString text);

// Without regard to case:
bool SameText(QStringView left, QStringView right);
bool SameText(const QString& left, const QString& right);
int CompareText(const QString& left, const QString& right); ///< In the order of the code page.
qsizetype IndexOfText(const QString& text, const QString& wanted, qsizetype from = 0);
bool ContainsText(const QString& text, const QString& wanted);
bool StartsWithText(const QString& text, const QString& start);
QString ReplaceText(const QString& text, const QString& wanted, const QString& replacement);

/// Leading blanks, a sign, and decimal digits or "$" or "0x" with hexadecimal ones; nothing may follow.
std::optional<int> ParseInt(QStringView text);
std::optional<std::int64_t> ParseInt64(QStringView text);

/// A finite decimal number with an optional exponent, between optional blanks. "5." and ".5" are numbers.
std::optional<double> ParseFloat(QStringView text);

/// "True" or "False" in any case, or a number, of which 0 is false.
std::optional<bool> ParseBool(QStringView text);

/// A number as it is written: its value is `digits` (without leading zeros) times ten to the power of `exponent`.
struct Decimal {
    bool negative = false;
    QByteArray digits;
    int exponent = 0;
};

/// Reads what `ParseFloat` reads, exactly.
std::optional<Decimal> ParseDecimal(QStringView text);

/// The lines of a text, ended by CR, LF or CR LF. A final line break adds no line.
QStringList SplitLines(const QString& text);

/// The items of a list such as `a,"b, c",d`. An item may stand in double quotes, inside which a quote is doubled;
/// outside them blanks separate items too.
QStringList SplitQuotedList(const QString& text, QChar separator = u',');

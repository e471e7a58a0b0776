#include "platform/format.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int SMALLEST_PLAIN_MAGNITUDE = -5; // 0.00001
constexpr int MAX_WIDTH = 1024;

Decimal FromScaled(std::int64_t value, int exponent)
{
    const auto magnitude = value < 0 ? 0 - static_cast<qulonglong>(value) : static_cast<qulonglong>(value);
    return {value < 0, magnitude ? QByteArray::number(magnitude) : QByteArray(), exponent};
}

std::optional<Decimal> ToDecimal(const FormatArgument& argument)
{
    if (const auto* integer = std::get_if<std::int64_t>(&argument.value))
        return FromScaled(*integer, 0);
    if (const auto* money = std::get_if<Currency>(&argument.value))
        return FromScaled(money->Raw(), -4);
    if (const auto* real = std::get_if<double>(&argument.value))
        return ParseDecimal(QString::number(*real, 'e', SIGNIFICANT_DIGITS - 1));
    return std::nullopt;
}

/// The digits before and after the point, rounded half away from zero. `whole` has no leading zero.
struct Digits {
    Digits(const Decimal& number, int decimals)
    {
        const qsizetype kept = number.digits.size() + number.exponent + decimals;
        QByteArray all;
        if (!number.digits.isEmpty() && kept >= 0) {
            all = number.digits.leftJustified(kept, '0', true);
            if (kept < number.digits.size() && number.digits[kept] >= '5')
                Increment(all);
        }
        isZero = all.isEmpty();
        all = all.rightJustified(decimals, '0');
        whole = QString::fromLatin1(all.chopped(decimals));
        fraction = QString::fromLatin1(all.last(decimals));
    }

    static void Increment(QByteArray& digits)
    {
        for (qsizetype i = digits.size() - 1; i >= 0; --i) {
            if (digits[i]++ != '9')
                return;
            digits[i] = '0';
        }
        digits.prepend('1');
    }

    QString whole;
    QString fraction;
    bool isZero = true;
};

/// One section of a number pattern, cut at its placeholders.
struct Section {
    explicit Section(QStringView pattern)
    {
        QChar quote;
        bool pastPoint = false;
        for (const QChar c : pattern) {
            if (!quote.isNull() ? c == quote : c == u'"' || c == u'\'') {
                quote = quote.isNull() ? c : QChar();
            } else if (!quote.isNull() || !QStringView(u"0#.,").contains(c)) {
                (pastPoint ? suffix : literals.last()) += c;
            } else if (c == u',') {
                thousands = true;
            } else if (c == u'.') {
                pastPoint = true;
            } else if (pastPoint) {
                ++decimals;
                leastDecimals = c == u'0' ? decimals : leastDecimals;
            } else {
                literals += QString();
                leastWhole += c == u'0' || leastWhole > 0;
            }
        }
    }

    QString Print(const Digits& digits) const
    {
        const QString whole = digits.whole.rightJustified(leastWhole, u'0');
        const qsizetype places = literals.size() - 1;
        QString text = literals.first();
        for (qsizetype place = std::max(places, whole.size()); place > 0; --place) {
            if (place <= whole.size()) {
                text += whole[whole.size() - place];
                if (thousands && place > 1 && place % 3 == 1)
                    text += u',';
            }
            if (place <= places)
                text += literals[places - place + 1];
        }

        QString fraction = digits.fraction;
        while (fraction.size() > leastDecimals && fraction.endsWith(u'0'))
            fraction.chop(1);
        if (!fraction.isEmpty())
            text += u'.' + fraction;
        return text + suffix;
    }

    QStringList literals{QString()}; ///< The text before the whole part, then that after each of its placeholders.
    QString suffix;
    int leastWhole = 0;
    int leastDecimals = 0;
    int decimals = 0;
    bool thousands = false;
};

QString AsText(const FormatArgument& argument)
{
    if (const auto* text = std::get_if<QString>(&argument.value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&argument.value))
        return QString::number(*integer);
    if (const auto* money = std::get_if<Currency>(&argument.value))
        return money->ToString();
    return FloatToText(std::get<double>(argument.value));
}

QString Convert(const FormatArgument& argument, char type, std::optional<int> precision)
{
    const auto* integer = std::get_if<std::int64_t>(&argument.value);
    if (integer && (type == 'd' || type == 'u')) {
        const Decimal number = FromScaled(*integer, 0);
        const QByteArray digits = number.digits.rightJustified(std::max(1, precision.value_or(1)), '0');
        return QString::fromLatin1(number.negative ? '-' + digits : digits);
    }
    if (integer && type == 'x') {
        const bool fitsInt = *integer == static_cast<int>(*integer);
        const qulonglong bits = fitsInt ? static_cast<std::uint32_t>(*integer) : static_cast<qulonglong>(*integer);
        return UpperCase(QString::number(bits, 16)).rightJustified(precision.value_or(0), u'0');
    }
    if (type == 'f' || type == 'n')
        return FormatNumber((type == 'n' ? ",0." : "0.") + QString(precision.value_or(2), u'0'), argument);
    return type == 's' && precision ? LeftBytes(AsText(argument), *precision) : AsText(argument);
}

} // namespace

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments)
{
    QString text;
    std::size_t nextArgument = 0;
    qsizetype at = 0;
    const auto take = [&](QChar c) { return at < pattern.size() && pattern[at] == c && ++at; };
    const auto takeNumber = [&] {
        int number = 0;
        while (at < pattern.size() && pattern[at] >= u'0' && pattern[at] <= u'9')
            number = std::min(number * 10 + pattern[at++].digitValue(), MAX_WIDTH);
        return number;
    };

    while (at < pattern.size()) {
        if (!take(u'%') || (at < pattern.size() && pattern[at] == u'%')) {
            text += pattern[at++];
            continue;
        }

        const qsizetype start = at;
        std::size_t index = takeNumber();
        if (!take(u':')) {
            at = start;
            index = nextArgument;
        }
        const bool alignLeft = take(u'-');
        const int width = takeNumber();
        const auto precision = take(u'.') ? std::optional(takeNumber()) : std::nullopt;
        const char type = at < pattern.size() ? pattern[at].toLower().toLatin1() : '%';
        if (std::string_view("sduxfng").find(type) == std::string_view::npos) {
            text += u'%';
            at = start;
            continue;
        }
        ++at;

        const QString field = index < arguments.size() ? Convert(arguments.begin()[index], type, precision) : QString();
        const QString padding(std::max(0, width - ByteLength(field)), u' ');
        text += alignLeft ? field + padding : padding + field;
        nextArgument = index + 1;
    }
    return text;
}

QString FormatNumber(const QString& pattern, const FormatArgument& number)
{
    const auto decimal = ToDecimal(number);
    const QList<QStringView> sections = QStringView(pattern).split(u';');
    if (!decimal || sections.first().isEmpty())
        return AsText(number);

    const bool hasNegativeSection = decimal->negative && !sections.value(1).isEmpty();
    const Section section(sections[hasNegativeSection ? 1 : 0]);
    const Digits digits(*decimal, section.decimals);
    if (digits.isZero) {
        const Section zero(sections.value(2).isEmpty() ? sections.first() : sections[2]);
        return zero.Print(Digits(Decimal(), zero.decimals));
    }
    return decimal->negative && !hasNegativeSection ? u'-' + section.Print(digits) : section.Print(digits);
}

QString FloatToText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";

    const Decimal number = *ToDecimal(value);
    // Plain digits from 0.00001 up to fifteen digits before the point; scientific notation outside that.
    const int magnitude = static_cast<int>(number.digits.size()) + number.exponent - 1;
    if (number.digits.isEmpty() || (magnitude >= SMALLEST_PLAIN_MAGNITUDE && magnitude < SIGNIFICANT_DIGITS))
        return FormatNumber("0." + QString(SIGNIFICANT_DIGITS - SMALLEST_PLAIN_MAGNITUDE - 1, u'#'), value);

    const Section mantissa(u"0.##############");
    const Digits digits({false, number.digits, number.exponent - magnitude}, mantissa.decimals);
    return (number.negative ? "-" : "") + mantissa.Print(digits) + u'E' + QString::number(magnitude);
}

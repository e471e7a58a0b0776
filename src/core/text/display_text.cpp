#include "core/text/display_text.h"

#include "platform/format.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace {

constexpr std::int64_t WAN = 10000;

/// 0 for 元, 1 for 万, 2 for 亿, which is also the unit of anything greater.
int AmountUnitLevel(Currency amount)
{
    return amount < WAN ? 0 : amount / WAN < WAN ? 1 : 2;
}

} // namespace

QString FormatMoneyText(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    return FormatNumber("###,##0.00", ParseFloat(number.match(Trim(text)).captured()).value_or(0));
}

QString DefaultMoneyText(const QString& text)
{
    return IsBlank(text) ? "0.00" : text;
}

QString FormatDateText(const QString& text)
{
    return text.size() == 8 ? text.left(4) + u'-' + text.mid(4, 2) + u'-' + text.mid(6) : text;
}

QString FormatTimeText(const QString& text)
{
    const QString digits = text.size() == 5 ? u'0' + text : text;
    return digits.size() == 6 ? digits.left(2) + u':' + digits.mid(2, 2) + u':' + digits.mid(4) : text;
}

QString CompactDateText(const QString& text)
{
    return text.size() == 10 ? text.left(4) + text.mid(5, 2) + text.mid(8) : text;
}

QString CompactTimeText(const QString& text)
{
    return text.size() == 8 ? text.left(2) + text.mid(3, 2) + text.mid(6) : text;
}

QString FormatAmountWithUnit(Currency amount)
{
    struct Unit {
        const char* name;
        std::int64_t yuan;
    };
    static constexpr Unit UNITS[] = {{"元", 1}, {"万", WAN}, {"亿", WAN * WAN}};

    if (amount == 0)
        return "0";
    const Unit& unit = UNITS[AmountUnitLevel(amount)];
    return FormatNumber("0.##", amount / unit.yuan) + unit.name;
}

QString FormatAmountWan(Currency amount)
{
    if (amount < WAN)
        return FormatNumber("0.##", amount);
    // Cut rather than rounded, so that only the format rounds.
    return FormatNumber("0", Currency::FromRaw(amount.Raw() / WAN)) + "万";
}

QString StripMarkup(const QString& text)
{
    QString plain;
    QString tag;
    for (const QChar character : text) {
        if (character == u'<') {
            tag = character;
        } else if (tag.isEmpty()) {
            if (character > u' ')
                plain += character;
        } else if (tag += character; character == u'>') {
            if (SameText(tag, u"<BR>"))
                plain += u' ';
            tag.clear();
        }
    }
    return plain + tag;
}

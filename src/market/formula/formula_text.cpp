/*
 * Takes statements apart by searching a masked copy of the text and cutting the original at the
 * places found. This works because masking keeps the length, so positions agree in both.
 * Separators, marks and operators inside quotes are therefore passed over, while the pieces keep
 * their quoted characters.
 */
#include "market/formula/formula_text.h"

#include <algorithm>

namespace {

constexpr QChar QUOTE = u'\'';

bool EndsComparison(const QString& text, qsizetype position)
{
    return position > 0 && text[position] == u'=' && (text[position - 1] == u'<' || text[position - 1] == u'>');
}

/// Where the assignment mark starts, and its length.
std::pair<qsizetype, int> FindMark(const QString& masked)
{
    // Looked for before ":", which would match its first half.
    if (const qsizetype at = masked.indexOf(":="); at >= 0)
        return {at, 2};
    if (const qsizetype at = masked.indexOf(u':'); at >= 0)
        return {at, 1};
    // The "=" is a mark in "A=B", but not in "A<=B" nor after a parenthesis, as in "MA(C,5)=A".
    const qsizetype at = masked.indexOf(u'=');
    if (at < 0 || EndsComparison(masked, at) || masked.first(at).contains(u'('))
        return {0, 0};
    return {at, 1};
}

} // namespace

QString MaskQuoted(QString text)
{
    for (qsizetype open = text.indexOf(QUOTE); open >= 0;) {
        const qsizetype close = text.indexOf(QUOTE, open + 1);
        // A quote without a partner hides nothing after it.
        if (close < 0)
            break;
        std::fill_n(text.begin() + open + 1, close - open - 1, u'_');
        open = text.indexOf(QUOTE, close + 1);
    }
    return text;
}

QStringList GetFields(const QString& text, QChar separator)
{
    QStringList fields;
    qsizetype start = 0;
    for (const QString& masked : MaskQuoted(text).split(separator)) {
        if (masked.isEmpty())
            break;
        fields.append(text.sliced(start, masked.size()));
        // Steps over the separator too: "A,'x,y'" gives "A" and "'x,y'".
        start += masked.size() + 1;
    }
    return fields;
}

bool IsOperator(QChar character)
{
    return QStringView(u"&*+-/<=>^|").contains(character);
}

int CountOperators(const QString& text)
{
    const bool hasSign = text.startsWith(u'-');
    // The first two characters decide: "-5+A" has one operator, "-A+B" counts as having none.
    if (hasSign && !IsNumberText(text.left(2)))
        return 0;
    const QString masked = MaskQuoted(text);
    int count = 0;
    for (qsizetype i = hasSign ? 1 : 0; i < masked.size(); ++i)
        count += IsOperator(masked[i]) && !EndsComparison(masked, i);
    return count;
}

bool IsNumberText(const QString& text)
{
    // Also true for an empty text and for "1-2", which ParseOperation tells from a number by the
    // place of its "-".
    return std::ranges::all_of(text, [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; });
}

bool IsSettingName(const QString& name)
{
    return name == u"techtitle" || name == u"techname" || name == u"drawk" || name == u"kstyle";
}

QString ResolveAlias(const QString& name)
{
    if (name.size() != 1)
        return name;
    for (const char* series : {"high", "low", "open", "close", "vol"}) {
        if (name[0] == QLatin1Char(series[0]))
            return series;
    }
    return name;
}

Statement Statement::Parse(const QString& text)
{
    const QString masked = MaskQuoted(text);
    const auto [markStart, markLength] = FindMark(masked);
    const qsizetype bodyStart = markStart + markLength;
    // Starting at the last ")" passes over the commas between arguments: in "MA5:MA(C,5),COLORRED"
    // the search begins at 10 and finds the comma at 11. Without a parenthesis it begins at the
    // body.
    const qsizetype comma = masked.indexOf(u',', std::max(bodyStart, masked.lastIndexOf(u')')));
    const qsizetype bodyEnd = comma < 0 ? text.size() : comma;
    return {text.first(markStart), text.sliced(markStart, markLength), text.sliced(bodyStart, bodyEnd - bodyStart),
            text.sliced(bodyEnd)};
}

#include "core/text/delimited_text.h"

#include "platform/text.h"

#include <algorithm>

namespace {

template <typename Part>
bool HasItem(const QString& text, const QString& list, QChar separator, Part part)
{
    const QString wanted = Trim(text);
    const QStringList items = SplitQuotedList(list, separator);
    return !wanted.isEmpty() && std::any_of(items.begin(), items.end(), [&](const QString& item) {
        return SameText(part(item), wanted);
    });
}

} // namespace

TextPair SplitAtText(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, {}};
    return {Trim(text.left(at)), Trim(text.mid(at + 1))};
}

TextPair SplitNameValue(const QString& text)
{
    return SplitAtText(text, u'=');
}

QStringList SplitByChar(const QString& text, QChar separator)
{
    QStringList pieces = text.split(separator);
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

qsizetype IndexOfItem(const QStringList& items, const QString& text)
{
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const QString& item) { return SameText(item, text); });
    return found == items.end() ? -1 : found - items.begin();
}

QString ReplaceSeparator(const QString& text, QChar separator, const QString& suffix)
{
    return IsBlank(text) ? QString() : SplitByChar(text, separator).join(suffix) + suffix;
}

QString GetDelimitedValue(const QString& name, const QString& list, QChar separator)
{
    const QStringView wanted = TrimView(name);
    if (wanted.isEmpty())
        return {};
    for (const QStringView item : QStringView(list).tokenize(separator)) {
        const qsizetype equals = item.indexOf(u'=');
        if (equals >= 0 && SameText(TrimView(item.left(equals)), wanted))
            return TrimView(item.mid(equals + 1)).toString();
    }
    return {};
}

int GetDelimitedInt(const QString& name, const QString& list, QChar separator)
{
    return ParseInt(GetDelimitedValue(name, list, separator)).value_or(0);
}

Currency GetDelimitedCurr(const QString& name, const QString& list, QChar separator)
{
    return Currency::Parse(GetDelimitedValue(name, list, separator)).value_or(0);
}

QString SetDelimitedValue(const QString& list, const QString& name, const QString& value)
{
    const QString key = Trim(name);
    if (key.isEmpty())
        return list;
    FieldList fields = FieldList::Parse(list);
    if (value.isEmpty() && fields.Has(key))
        fields.Remove(key);
    else
        fields.Set(key, value);
    return fields.ToText();
}

bool IsInDelimitedList(const QString& text, const QString& list, QChar separator)
{
    return HasItem(text, list, separator, std::identity());
}

bool IsInCommaText(const QString& text, const QString& list)
{
    return IsInDelimitedList(text, list, u',');
}

bool IsNameInCommaText(const QString& name, const QString& list)
{
    return HasItem(name, list, u',',
                   [](const QString& item) { return item.contains(u'=') ? SplitNameValue(item).left : QString(); });
}

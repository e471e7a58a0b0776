#include "sandbox/exchange/server/fields.h"

#include "platform/format.h"
#include "platform/text.h"

namespace exchange {

Fields::Fields(const QStringList& items)
{
    for (const QString& item : items) {
        const qsizetype equals = item.indexOf(u'=');
        const QString name = UpperCase(Trim(item.left(equals)));
        if (equals > 0 && !values_.contains(name))
            values_.insert(name, Trim(item.mid(equals + 1)));
    }
}

Fields Fields::Parse(const QString& text)
{
    return Fields(text.split(QChar(FIELD_SEPARATOR)));
}

bool Fields::Has(const QString& name) const
{
    return values_.contains(UpperCase(name));
}

QString Fields::Text(const QString& name) const
{
    return values_.value(UpperCase(name));
}

QString Fields::Required(const QString& name) const
{
    QString text = Text(name);
    if (text.isEmpty())
        throw Refusal(Format("请求缺少字段%s", name));
    return text;
}

Currency Fields::Amount(const QString& name) const
{
    if (const auto amount = Currency::Parse(Required(name)))
        return *amount;
    throw Refusal(Format("字段%s不是有效的数值", name));
}

std::int64_t Fields::Integer(const QString& name) const
{
    const Currency amount = Amount(name);
    if (amount != amount.Trunc())
        throw Refusal(Format("字段%s不是整数", name));
    return amount.Trunc();
}

} // namespace exchange

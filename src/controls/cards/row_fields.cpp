/*
 * Splits a row text once into a hash of upper-case names, so that later lookups need no parsing.
 */
#include "controls/cards/row_fields.h"

#include "platform/text.h"

#include <QStringTokenizer>

RowFields::RowFields(const QString& text)
{
    for (const QStringView entry : qTokenize(text, ROW_SEPARATOR)) {
        const qsizetype equals = entry.indexOf(u'=');
        // Skips entries without "=" or without a name. Only the first "=" splits: A=B=C gives A
        // the value B=C.
        if (equals <= 0)
            continue;
        const QString name = UpperCase(entry.first(equals).toString());
        if (!values_.contains(name))
            values_.insert(name, entry.sliced(equals + 1).toString());
    }
}

QString RowFields::GetFieldValue(const QString& field) const
{
    return values_.value(UpperCase(field));
}

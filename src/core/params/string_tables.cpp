/*
 * Looks up texts by key, each object being bound to one table of the string dictionary. The
 * objects keep a reference to the dictionary, which must outlive them.
 */
#include "core/params/string_tables.h"

#include "core/params/params.h"

TConfigClassBase::TConfigClassBase(const TStringXML& strings, QString entry)
    : strings_(strings)
    , entry_(std::move(entry))
{
}

QString TConfigClassBase::GetValue(const QString& key) const
{
    // The key is passed as its own fallback; a blank table name gives an empty text without a
    // lookup.
    return IsBlank(entry_) ? QString() : strings_.ReadString(entry_, key, key);
}

TMessageClass::TMessageClass(const TStringXML& strings)
    : TConfigClassBase(strings, "Message")
{
}

QString TMessageClass::GetText(const QString& key) const
{
    const QString text = GetValue(key);
    // A blank result is replaced too, so a box's text is blank only when the key is.
    return IsBlank(text) ? key : text;
}

void TMessageClass::ShowError(const QString& key) const
{
    TMessBoxClass::ShowError(GetText(key));
}

void TMessageClass::ShowInfo(const QString& key) const
{
    TMessBoxClass::ShowInfo(GetText(key));
}

int TMessageClass::Ask(const QString& key, int flags) const
{
    return TMessBoxClass::Ask(GetText(key), flags);
}

TValuesClass::TValuesClass(const TStringXML& strings)
    : TConfigClassBase(strings, "Values")
{
}

QString TValuesClass::ReadString(const QString& entry, const QString& item, const QString& fallback) const
{
    return Strings().ReadString(entry, item, fallback);
}

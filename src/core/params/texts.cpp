/*
 * Passes lookups to the tables of the settings root and finished texts to the host's boxes.
 */
#include "core/params/texts.h"

#include "core/host/host_link.h"
#include "core/settings/self_params.h"

QString MessageText(const QString& key)
{
    return GetSelfParams().Message.GetText(key);
}

QString ValueText(const QString& key)
{
    return GetSelfParams().Values.GetValue(key);
}

QString CodeText(const QString& table, const QString& code, const QString& fallback)
{
    // An empty text is the default fallback here, where `ValueText` falls back to the key.
    return GetSelfParams().Values.ReadString(table, code, fallback);
}

void ShowInfo(const QString& text)
{
    TMessBoxClass::ShowInfo(text);
}

void ShowWarning(const QString& text)
{
    TMessBoxClass::ShowWarning(text);
}

void ShowError(const QString& text)
{
    TMessBoxClass::ShowError(text);
}

bool Confirm(const QString& question)
{
    // Any other answer counts as no.
    return TMessBoxClass::Ask(question) == IHostApplication::ANSWER_YES;
}

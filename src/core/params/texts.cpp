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
    return GetSelfParams().Values.ReadString(table, code, fallback);
}

void ShowInfo(const QString& keyOrText)
{
    GetSelfParams().Message.ShowInfo(keyOrText);
}

void ShowWarning(const QString& keyOrText)
{
    TMessBoxClass::ShowWarning(MessageText(keyOrText));
}

void ShowError(const QString& keyOrText)
{
    GetSelfParams().Message.ShowError(keyOrText);
}

bool Confirm(const QString& keyOrText)
{
    return GetSelfParams().Message.Ask(keyOrText) == IHostApplication::ANSWER_YES;
}

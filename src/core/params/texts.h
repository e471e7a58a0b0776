#pragma once

// The dictionary's texts and the host's boxes, the short way:
//
//     if (Confirm(MessageText("m2010", wareName, price)))
//         ShowInfo(ValueText("v1001", serialNo));

#include "core/params/words.h"
#include "platform/format.h"

// An unknown key gives the key.
QString MessageText(const QString& key); ///< From "Message".
QString ValueText(const QString& key);   ///< From "Values".

template <typename... Arguments>
QString MessageText(const QString& key, const Arguments&... arguments)
{
    return Format(MessageText(key), arguments...);
}

template <typename... Arguments>
QString ValueText(const QString& key, const Arguments&... arguments)
{
    return Format(ValueText(key), arguments...);
}

/// A code's description in a table such as "BSFlag".
QString CodeText(const QString& table, const QString& code, const QString& fallback = {});

// Each shows a finished text in one of the host's boxes, and runs the event loop. A key is looked up by the caller,
// once: ShowError(MessageText("m2003")).
void ShowInfo(const QString& text);
void ShowWarning(const QString& text);
void ShowError(const QString& text);
[[nodiscard]] bool Confirm(const QString& question);

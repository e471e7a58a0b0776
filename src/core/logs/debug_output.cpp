#include "core/logs/debug_output.h"

#include <QLoggingCategory>

void DebugOut(const QString& text, int number)
{
    static const QLoggingCategory category("quillon", QtInfoMsg);
    qCDebug(category).noquote() << (number == 0 ? "☆ " + text : "★" + QString::number(number) + u':' + text);
}

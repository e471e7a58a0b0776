#pragma once

#include "core/settings/logs_tactic.h"
#include "core/text/field_list.h"

#include <functional>

/// A command whose outcome is written to a work log and shown in a box.
struct LoggedCommand {
    /// True when the exchange has accepted it.
    bool Send() const;

    QString protocol;
    FieldList body;
    LogKind log;
    QString successText;
    std::function<QString(const QString& reason)> failureText;
    /// For an answer that was lost, so that the trader does not read as refused what the exchange may have done.
    std::function<QString(const QString& reason)> unknownText;
};

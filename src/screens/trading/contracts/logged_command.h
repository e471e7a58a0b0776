#pragma once

#include "core/requests/unknown_outcomes.h"
#include "core/settings/logs_tactic.h"
#include "core/text/field_list.h"

#include <functional>

/// A command whose outcome is written to a work log and shown in a box. While the outcome of the same command is
/// unknown it asks about that first, before its own question.
struct LoggedCommand {
    /// True when the exchange has accepted it.
    bool Send() const;

    /// What makes it the same command: `identity`, or else the whole body.
    SentRequest Sent() const;

    QString protocol;
    FieldList body;
    QString question; ///< Asked before it goes out, unless empty.
    LogKind log;
    QString successText;
    std::function<QString(const QString& reason)> failureText;
    /// For an answer that was lost, so that the trader does not read as refused what the exchange may have done.
    std::function<QString(const QString& reason)> unknownText;
    QString caption; ///< How the question before a second send names it.
    QString checkIn; ///< Where the trader sees what became of it.
    FieldList identity;
    CatchUp catchUp; ///< What the screen re-reads after an unknown outcome.
};

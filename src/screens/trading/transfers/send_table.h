#pragma once

// The transfers that the trader has prepared today. A change that cannot be saved raises an `Error`, and then holds
// in memory alone.

#include "core/requests/data_base.h"
#include "core/requests/unknown_outcomes.h"

#include <QString>

#include <vector>

/// Each text as it was typed or imported.
struct TransferApplication {
    QString receiver;
    QString wareId;
    QString wareName;
    QString price;
    QString quantity;
};

/// The most characters of an application's field: what the receiver's edit takes, and far more than the figure that a
/// price or quantity edit holds. A workbook's cell can be far longer.
constexpr int MOST_FIELD_CHARACTERS = 120;

/// Not blank, not longer than `MOST_FIELD_CHARACTERS`, and free of what separates the values of the table's file or
/// of a request.
bool IsSoundReceiver(const QString& receiver);

/// With one write.
void AddApplications(const std::vector<TransferApplication>& applications);

struct SendResult {
    RequestResult request;
    QString text; ///< Without markup.

    bool IsAccepted() const { return request.IsAccepted(); }
};

/// How the session's memory of lost outcomes knows an ownership transfer, whether it was filed alone or in a batch: to
/// the same receiver, of the same ware and quantity, it is the same application. `checkIn` is where the screen that
/// sends it shows what became of it.
SentRequest SentTransfer(const QString& receiver, const QString& wareId, const QString& quantity,
                         const QString& checkIn);

/// Whether the application of that key went out once without an answer, so that the exchange may have it.
bool IsOutcomeUnknown(const QString& key);

/// Marks the application of that key as sent without an answer, and then sends it once. When the mark cannot be saved,
/// or the connection is down, nothing is sent and the row stays as it was.
SendResult SendApplication(const QString& key);

/// Deletes an accepted application when the settings say so; any other keeps the result's text, and one whose answer
/// was lost stays marked so.
void RecordResult(const QString& key, const SendResult& result);

#pragma once

// The transfers that the trader has prepared today. A change that cannot be saved raises an `Error`, and then holds
// in memory alone.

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

/// Not blank, and free of what separates the values of the table's file or of a request.
bool IsSoundReceiver(const QString& receiver);

/// With one write.
void AddApplications(const std::vector<TransferApplication>& applications);

struct SendResult {
    bool accepted = false;
    QString text; ///< Without markup.
};

/// Marks the application of that key as sent, and then sends it once. When the mark cannot be saved, nothing is sent
/// and the row stays as it was.
SendResult SendApplication(const QString& key);

/// Deletes an accepted application when the settings say so; any other keeps the result's text.
void RecordResult(const QString& key, const SendResult& result);

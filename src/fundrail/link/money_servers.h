#pragma once

// The servers that "Bank.ini" lists: [MoneyServer] Count, and one section [MoneyServer<number>] for each.

#include <QString>

#include <optional>
#include <vector>

namespace fundrail {

struct MoneyServer {
    /// The fallback stands for a port that is missing or no number.
    int Port(int fallback) const;

    int number = 0;
    QString name;
    std::optional<QString> ip;
    std::optional<QString> port;
};

int MoneyServerCount();

/// The sections `first` to `last`, whether they exist or not.
std::vector<MoneyServer> ReadMoneyServers(int first, int last);

/// Replaces the list, numbering it from 1. An empty one leaves Count as it is. Raises an `Error` when that fails.
void SaveServers(const std::vector<MoneyServer>& servers);

} // namespace fundrail

#pragma once

#include "platform/currency.h"

#include <vector>

namespace exchange {

struct Trader {
    QString id;
    QString password;
    QString firmId;
    QString firmName;
    QString rights;
    Currency funds;
};

struct Settings {
    std::vector<Trader> traders;
    QString webAddress; ///< Where the exchange's pages are served, ending in "/".
};

/// The demonstration accounts of the sandbox's settings file.
std::vector<Trader> ReadTraders(const QString& path);

} // namespace exchange

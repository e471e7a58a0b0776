#pragma once

#include <QString>

/// Runs the simulated exchange and bank, without a host, for another host to be tried against: seeds them with the
/// demonstration data of `folder`, writes the exchange's reference tables into its "Resource/", prints where
/// everything is, one "name value" line each, and serves until the process is ended. Raises an `Error` when a server
/// cannot start.
int RunServers(const QString& folder);

#pragma once

#include "sandbox/exchange/server/connection.h"
#include "sandbox/exchange/venue.h"

namespace exchange {

/// Checks each request's password, answers it from the venue's commands, and carries the venue's pushes.
class TradeService : public Service {
public:
    explicit TradeService(Venue& venue);

    void Received(Connection& connection, const Packet& request) override;
    void Closed(Connection& connection) override;

private:
    void Push(const QString& trader, std::uint16_t code, const DataSet& rows);

    Venue& venue_;
    std::map<Connection*, QString> traders_;
};

} // namespace exchange

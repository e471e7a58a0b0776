/*
 * Authenticates every request, runs the command that its code names inside a transaction and sends
 * the answer in one or more packets. It also remembers which trader last used each connection, so
 * that pushes reach all of that trader's connections until they close.
 */
#include "sandbox/exchange/trade_service.h"

#include "platform/code_page.h"
#include "platform/format.h"
#include "sandbox/exchange/server/answers.h"

namespace exchange {

TradeService::TradeService(Venue& venue)
    : venue_(venue)
{
    venue_.SetPusher(std::bind_front(&TradeService::Push, this));
}

void TradeService::Received(Connection& connection, const Packet& request)
{
    const Fields fields = Fields::Parse(FromCodePage(request.body));
    const Trader& trader = venue_.Authenticate(fields.Text("TRADERID"), fields.Text("TRADPWD"));
    // Noted before the command runs, so that a push the command causes can find this connection.
    traders_[&connection] = trader.id;

    const auto command = venue_.commands.find(request.code);
    if (command == venue_.commands.end())
        throw Refusal(Format("不支持的指令:%.4x", request.code));
    venue_.Transact([&] {
        const QByteArrayList bodies = AnswerBodies(command->second(venue_, {trader, fields}));
        // Comparing addresses marks the final packet, even when two bodies have equal content.
        for (const QByteArray& body : bodies)
            connection.Send(request.code, body, &body == &bodies.last());
    });
}

void TradeService::Closed(Connection& connection)
{
    traders_.erase(&connection);
}

void TradeService::Push(const QString& trader, std::uint16_t code, const DataSet& rows)
{
    for (const auto& [connection, owner] : traders_) {
        if (owner == trader)
            connection->Send(code, AnswerBodies(rows).join());
    }
}

} // namespace exchange

#pragma once

// The one road by which an order reaches the exchange.

#include "core/requests/data_base.h"
#include "core/requests/unknown_outcomes.h"
#include "core/text/field_list.h"
#include "screens/trading/orders/order.h"

#include <functional>

/// What is sent for an order, and what the trader is told about it. The texts are made only when they are needed, so
/// that nothing but the request stands between a click and the exchange.
struct OrderTicket {
    QString protocol;
    FieldList body;
    std::function<QString()> question;
    std::function<QString()> logNote;
    std::function<QString(const FieldList& answer)> successText;
    std::function<QString(const QString& reason)> failureText;
};

/// What makes the ticket's order the same as another, and how the question before a second send names it.
SentRequest SentOrder(const OrderTicket& ticket);

/// A spot order's ticket, as the settings have it.
OrderTicket SpotTicket(const Order& order);

/// The work log's description of an order; `kind` is its side's word, or what stands for that.
QString OrderLogNote(const Order& order, const QString& kind);

struct OrderResult {
    RequestResult request;
    QString text;  ///< What the trader is told: the ticket's success or failure text, or that the outcome is unknown.
    FieldList row; ///< The exchange's answer.

    bool IsAccepted() const { return request.IsAccepted(); }
};

/// Sends the ticket once and waits, without a question, a box or a log line. A lost answer is no failure: the
/// exchange may have the order, and the text says so.
OrderResult SendOrder(const OrderTicket& ticket);

enum class OrderOutcome { Declined, Failed, Unknown, Placed };
enum class ResultBox { BySettings, Always };

/// Asks first when the same order's outcome is unknown, and when the settings say so; sends, logs, tells the order
/// query panel, and shows and sounds the result. An unknown outcome is always shown, and the order windows catch up.
OrderOutcome PlaceOrder(const OrderTicket& ticket, ResultBox box = ResultBox::BySettings);

/*
 * Builds a spot order's ticket and carries a ticket through questions, sending and reporting.
 * PlaceOrder runs the whole course: it derives the order's identity with SentOrder, asks, sends
 * through SendOrder, then branches on unknown, failed or accepted. SendOrder does the exchange
 * alone and leaves logs, boxes and sounds to its caller. The ticket's callables run later than the
 * ticket is built, so they hold copies of what they need.
 */
#include "screens/trading/orders/order_routine.h"

#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/settings/self_params.h"

OrderTicket SpotTicket(const Order& order)
{
    // Read once and captured, so that the question speaks of the same choice as the body's FLAT,
    // even if the setting changes in between.
    const bool sellsToday = GetSelfParams().ConfigEx.SaleTotayFlag;
    return {
        .protocol = order.atMarket ? "PL_SJ_DownOrder" : "PL_XJ_DownOrder",
        .body = {{"WAREID", order.wareId},
                 {"BUYORSAL", SideCode(order.side)},
                 {"BAILTYPE", order.side == Side::Buy ? "0" : "3"},
                 {"PRICE", order.price},
                 {"NUM", order.quantity},
                 {"FLAT", sellsToday ? "B" : "A"}},
        .question =
            [order, sellsToday] {
                return sellsToday && order.side == Side::Sell
                           ? MessageText("m2103", order.wareId, order.PriceCaption(), order.quantity)
                           : MessageText("m2010", order.wareId, order.PriceCaption(), order.quantity,
                                         SideWord(order.side));
            },
        .logNote = [order] { return OrderLogNote(order, SideWord(order.side)); },
        .successText = [](const FieldList& answer) { return ValueText("v1001", answer.Text("SERIALNO")); },
        .failureText = [](const QString& reason) { return ValueText("v1002", reason); },
    };
}

QString OrderLogNote(const Order& order, const QString& kind)
{
    return MessageText("m2045", order.wareId, order.wareName, kind, order.PriceCaption(), order.quantity);
}

SentRequest SentOrder(const OrderTicket& ticket)
{
    // The body but for what follows from the side and the settings: a parked order is the same as one typed in, and
    // a financing order keeps the contract that it closes.
    FieldList fields = ticket.body;
    fields.Remove("BAILTYPE");
    fields.Remove("FLAT");
    return {.function = ticket.protocol, .fields = fields, .caption = "委托" + ticket.logNote(), .checkIn = "当日委托"};
}

OrderResult SendOrder(const OrderTicket& ticket)
{
    TOperationDataGeneral request;
    RequestResult result = request.Execute(ticket.protocol, ticket.body);
    if (result)
        return {.request = result, .text = ticket.successText(request.Row()), .row = request.Row()};
    // The exchange may have the order: the trader reads that first, not a failure.
    QString text = result.IsUnknown() ? ValueText("v2070", result.Reason()) : ticket.failureText(result.Reason());
    // The text had to be made first, because it reads the reason out of the result that is moved
    // away here. The row stays empty.
    return {.request = std::move(result), .text = std::move(text)};
}

OrderOutcome PlaceOrder(const OrderTicket& ticket, ResultBox box)
{
    const SentRequest sent = SentOrder(ticket);
    if (!MaySendAgain(sent))
        return OrderOutcome::Declined;
    // Comes after the question about a repeated order, so the trader may be asked twice; a no to
    // either ends the matter before anything is sent.
    if (GetSelfParams().ConfigEx.OrderMsgBoxFlag && !Confirm(ticket.question()))
        return OrderOutcome::Declined;

    const OrderResult result = SendOrder(ticket);
    // Tested ahead of acceptance, so that a lost answer does not run into the failure branch with
    // its error log and sound.
    if (result.request.IsUnknown()) {
        ReportUnknownOutcome(sent, LogKind::Order, result.text);
        return OrderOutcome::Unknown;
    }
    if (!result.IsAccepted()) {
        LogWorkError(LogKind::Order, result.text);
        // Failure and success boxes hang on two different settings; ResultBox::Always overrides
        // both. The log line is written in either case.
        if (box == ResultBox::Always || IsShortcutOn(Shortcut::OrderErrorOverMsgBoxFlag))
            ShowError(result.text);
        PlaySound(SoundKind::OrderUnSucceed);
        return OrderOutcome::Failed;
    }

    LogWorkInfo(LogKind::Order, result.text + u' ' + ticket.logNote());
    // Before the box, whose event loop lets in the reports that have queued behind the answer.
    SendNotification(OrderQueryWindow, NOTIFY_ORDER_DONE, result.row.ToText());
    if (box == ResultBox::Always || GetSelfParams().ConfigEx.OrderOverMsgBoxFlag)
        ShowInfo(result.text);
    PlaySound(SoundKind::OrderSucceed);
    return OrderOutcome::Placed;
}

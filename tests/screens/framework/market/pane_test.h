#pragma once

#include "tests/screens/support/screen_test.h"

#include "controls/panels/flat_tab_set.h"
#include "core/messages/module_message_listener.h"
#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "market/chart/tech_view_control.h"
#include "sandbox/exchange/exchange.h"
#include "sandbox/host/input_relay.h"
#include "screens/framework/market/kline_frame.h"
#include "screens/framework/market/ui_market_grid.h"

/// The market pane in a plain window, on the simulated exchange's feed, with the host relaying the keys.
class PaneTest : public ScreenTest {
public:
    PaneTest();

    /// Opens the pane and waits for the first quotes.
    void Start();
    void Feed(const std::function<void(exchange::MarketFeed&)>& action);
    /// Returns when the exchange has seen all that was sent, and the pane all that was answered.
    void Settle();
    /// Those received since the last call, with "|" between their fields.
    QStringList TakeSubscriptions();

    QStringList Column(const QString& id) const;
    QString Cell(const QString& wareId, const QString& id) const;
    QStringList ColumnIds() const; ///< Of the columns on the screen, from the left.
    void FocusWare(const QString& wareId) const;
    void ClickHeader(const QString& id) const;
    /// The texts of the notifications with that code that the order entry has had since the last call.
    QStringList TakeNotifications(int code);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// The item as it is when that menu opens.
    QAction* MenuItem(const QString& menu, const QString& item) const;
    void Choose(const QString& menu, const QString& item) const;
    QString ShownView() const;
    QString MarkedButton() const;

    TFrameKLine* frame = nullptr;
    TUIMarketGrid* grid = nullptr;
    TTechViewControl* chart = nullptr;
    TQ7FlatTabSet* tabs = nullptr;
    MessageRecorder orderEntry;

private:
    int ColumnOf(const QString& id) const;

    InputRelay relay_{Host()};
    TModuleMesseage listener_;
    qsizetype subscriptionsTaken_ = 0;
};

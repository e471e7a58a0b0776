/*
 * Drives the market pane for the tests: it sets a fixed afternoon, restarts the simulated feed at
 * that time and opens the pane, then acts by mouse, keys and menus and reads results from the
 * grid's model and the widgets. Start must run before the helpers that use frame or grid, which
 * are null until then. Feed and TakeSubscriptions settle the pane themselves; clicks and key
 * presses do not, so their effects on the exchange are awaited by the next settling call.
 */
#include "tests/screens/framework/market/pane_test.h"

#include "controls/buttons/button.h"
#include "core/requests/market_data.h"
#include "screens/framework/market/quote_model.h"

#include <QHeaderView>
#include <QMenu>

PaneTest::PaneTest()
{
    // The feed's ticks, bars and totals grow with the time of day.
    const QDateTime afternoon(QDate(2026, 3, 11), QTime(14, 30));
    SetNow(afternoon);
    Exchange().Run([&](exchange::Venue& venue) { venue.feed.Restart(afternoon); });
    Host().ConnectMarket();
    Host().State().activeCaption = GetSelfParams().Config.ModuleCaption;
    listener_.Subscribe();
    MainFormWindow = panel.get();
    // The recorder stands where the order entry would be, so TakeNotifications can read what the
    // pane tells it.
    OrderEntryWindow = &orderEntry;
    panel->resize(1366, 560);
    QCursor::setPos(760, 10); // Away from the buttons, for the pictures.
    QCoreApplication::processEvents();
}

void PaneTest::Start()
{
    frame = Open<TFrameKLine>();
    grid = Child<TUIMarketGrid>(frame, "Grid");
    chart = Child<TTechViewControl>(frame, "Chart");
    tabs = Child<TQ7FlatTabSet>(frame, "TabSetBK");
    Settle();
}

void PaneTest::Feed(const std::function<void(exchange::MarketFeed&)>& action)
{
    Exchange().Run([&](exchange::Venue& venue) { action(venue.feed); });
    Settle();
}

void PaneTest::Settle()
{
    // A drawing asks for history, and its answer brings another drawing.
    for (int round = 0; round < 4; ++round) {
        // The wait runs the event loop, which lets the pane draw; the next round then deals with
        // what that drawing asked for.
        EXPECT_TRUE(TApplyMarketData().Execute("PL_BlockDate"));
        QTest::qWait(1);
    }
}

QStringList PaneTest::TakeSubscriptions()
{
    Settle();
    const QByteArrayList all = Exchange().Run([](exchange::Venue& venue) { return venue.feed.Subscriptions(); });
    QStringList texts;
    // The feed's list is read but not emptied here, so the count remembers how far the last call
    // got. With 3 taken and 5 in the list now, mid(3) leaves the last two.
    for (QByteArray body : all.mid(std::exchange(subscriptionsTaken_, all.size())))
        texts.append(QString::fromLatin1(body.replace('\1', '|')));
    return texts;
}

// Gives the model's column, not the position on the screen. The two differ once a header section
// has been moved.
int PaneTest::ColumnOf(const QString& id) const
{
    return static_cast<const QuoteModel*>(grid->model())->FindColumn(id);
}

QStringList PaneTest::Column(const QString& id) const
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->index(row, ColumnOf(id)).data().toString());
    return texts;
}

QString PaneTest::Cell(const QString& wareId, const QString& id) const
{
    // For a ware that is not listed indexOf gives -1, and value then returns an empty string
    // instead of failing.
    return Column(id).value(Column("WareID").indexOf(wareId));
}

QStringList PaneTest::ColumnIds() const
{
    QStringList ids;
    for (int position = 0; position < grid->model()->columnCount(); ++position) {
        // Goes by visual position and asks for the model's column there, so a moved column is
        // listed where the user sees it.
        if (const int column = grid->horizontalHeader()->logicalIndex(position); !grid->isColumnHidden(column))
            ids.append(grid->model()->headerData(column, Qt::Horizontal, QuoteModel::ID_ROLE).toString());
    }
    return ids;
}

void PaneTest::FocusWare(const QString& wareId) const
{
    // The ware has to be listed and its row in view, since the click goes to the cell's centre in
    // viewport coordinates.
    const QModelIndex index = grid->model()->index(static_cast<int>(Column("WareID").indexOf(wareId)), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

void PaneTest::ClickHeader(const QString& id) const
{
    // Half the width is added to hit the middle of the section, because a press near its edge
    // would start a resize instead of a click.
    const QPoint middle(grid->columnViewportPosition(ColumnOf(id)) + grid->columnWidth(ColumnOf(id)) / 2, 10);
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, middle);
}

QStringList PaneTest::TakeNotifications(int code)
{
    QStringList texts;
    // This empties the recorder whatever the code is: messages with other codes are dropped as
    // well, so two codes cannot be read one after the other.
    for (const WindowMessage& message : std::exchange(orderEntry.messages, {})) {
        if (message.number == WM_MODULE_NOTIFY && message.p2 == code)
            texts.append(message.text);
    }
    return texts;
}

void PaneTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // No window manager does this after a dialog.
    panel->activateWindow();
    EXPECT_TRUE(WaitFor([this] { return QApplication::activeWindow() == panel.get(); }));
    QTest::keyClick(panel->focusWidget(), key, modifiers);
}

QAction* PaneTest::MenuItem(const QString& menu, const QString& item) const
{
    auto* popup = Child<QMenu>(frame, menu);
    // Sending the signal runs what is connected to the menu's opening without showing a popup that
    // would take the keys.
    emit popup->aboutToShow();
    return Child<QAction>(popup, item);
}

void PaneTest::Choose(const QString& menu, const QString& item) const
{
    QAction* action = MenuItem(menu, item);
    // A hidden action could still be triggered, so this check reports a choice that the user would
    // not have had.
    EXPECT_TRUE(action->isVisible() && action->isEnabled()) << item;
    action->trigger();
}

QString PaneTest::ShownView() const
{
    QStringList shown;
    // All visible views are named, so if the grid stayed behind the chart the result would be
    // "Grid,Chart" and a test expecting "Chart" would fail.
    for (const char* view : {"Grid", "Chart", "FrameWeb", "RankBoard"}) {
        if (Child(frame, view)->isVisible())
            shown.append(view);
    }
    return shown.join(',');
}

QString PaneTest::MarkedButton() const
{
    QStringList marked;
    // A red frame is the mark. One name in the result also shows that the previous button lost its
    // mark; no marked button gives an empty string.
    for (const TQ7BitBtn* button : frame->findChildren<TQ7BitBtn*>()) {
        if (button->GetFrameColor() == clRed)
            marked.append(button->objectName());
    }
    return marked.join(',');
}

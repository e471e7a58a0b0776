#pragma once

#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "tests/screens/support/screen_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

/// TEA01 is offered from 102.02 (500) and bid for from 101.98 (600), between the limits 90 and 110. The trader holds
/// 1000 of it, 40 of which wait at a depot to be picked up, and has the open orders 100001 and 100002 (buys of TEA03
/// and FRT01) and 100003 (a sale of TEA02).
class OrderScreenTest : public ScreenTest {
public:
    OrderScreenTest() { panel->resize(1120, 290); }

    static TConfigEx& Settings() { return GetSelfParams().ConfigEx; }

    static QString TextOf(QWidget* screen, const QString& name)
    {
        return Child(screen, name)->property("text").toString();
    }

    static void Enter(QWidget* screen, const QString& ware, const QString& price, const QString& quantity)
    {
        Type(screen, "cmbWareID", ware);
        if (!price.isEmpty())
            Type(screen, "edtPrice", price);
        Type(screen, "edtNum", quantity);
    }

    /// Clicks once the guard against double clicks has run out.
    void ClickLater(QWidget* screen, const QString& button = "btnCommit")
    {
        AdvanceTime(std::chrono::seconds(1));
        Click(screen, button);
    }

    /// The bodies that the exchange has received under that code, after their header and with blanks for 0x01.
    QStringList Sent(std::uint16_t code)
    {
        QStringList bodies;
        for (const exchange::Received& request : Script().Requests(code))
            bodies << QString(request.body).section("\x01\x01", 1).replace(u'\x01', u' ').trimmed();
        return bodies;
    }

    /// The same for the calls of a business function or a history query.
    QStringList Called(const QString& id)
    {
        QStringList bodies;
        for (const exchange::Received& request : Script().Requests(id))
            bodies << QString(request.body).replace(u'\x01', u' ').trimmed();
        return bodies;
    }

    static void ShowPage(QWidget* screen, int index) { Child<QTabWidget>(screen, "Page")->setCurrentIndex(index); }

    static void PushQuote(const FieldList& quote)
    {
        SendNotification(OrderEntryWindow, NOTIFY_PUSHED_QUOTE, quote.ToText());
    }
    static void ClickLabel(QWidget* screen, const QString& name)
    {
        QTest::mouseClick(Child(screen, name), Qt::LeftButton);
    }
};

#pragma once

#include "sandbox/exchange/transfers/transfers.h"
#include "tests/screens/trading/orders/order_screen_test.h"

#include <QComboBox>

/// The trader, of the firm F0001 and with the password 123456, has 1000 of TEA01 and 50 of WIN01 to give away.
class TransferTest : public OrderScreenTest {
public:
    static void ChooseWare(QWidget* dialog, const QString& ware)
    {
        auto* box = Child<QComboBox>(dialog, "cmbWareID");
        box->setFocus();
        QTest::keyClicks(box, ware);
    }

    /// Clicks OK, and gives the last box's text and the name of the control that then has the focus.
    QString Complaint(QWidget* dialog)
    {
        Click(dialog, "btnOk");
        return BoxTexts().constLast() + u' ' + dialog->focusWidget()->objectName();
    }
};

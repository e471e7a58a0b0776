#pragma once

#include "screens/trading/orders/order.h"

#include <QMenu>

/// A menu of the kinds that a price or a quantity can be locked to. An item's tag is its stored kind.
class LockMenu : public QMenu {
    Q_OBJECT

public:
    /// Opens under the button, with that kind checked.
    void OpenBelow(const QWidget* button, int kind);

signals:
    void OnChoose(int kind);

protected:
    LockMenu(const QString& name, QWidget* parent);

    QAction* AddKind(const QString& name, const QString& caption, QAction* before = nullptr);
    QList<QAction*> Kinds() const;

private:
    QActionGroup* kinds_;
};

/// The prices of the side that an order of `side` deals with.
class PriceLockMenu : public LockMenu {
    Q_OBJECT

public:
    PriceLockMenu(Side side, QWidget* parent);
};

class QuantityLockMenu : public LockMenu {
    Q_OBJECT

public:
    explicit QuantityLockMenu(QWidget* parent);

    /// Lists the trader's own ratios anew.
    void BuildRatioMenu();

signals:
    void OnCustomize();

private:
    QAction* custom_;
};

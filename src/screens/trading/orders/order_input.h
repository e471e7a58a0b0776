#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"
#include "core/requests/operation.h"
#include "screens/trading/orders/order_routine.h"
#include "screens/trading/orders/order_rules.h"

/// The ware, price and quantity of an order form, and how they follow the ware's figures until the trader types.
/// The entry panel and the quick order window each have one.
class OrderInput : public QObject {
public:
    OrderInput(TQ7ComboBox* code, TQ7NumericEdit* price, TQ7NumericEdit* quantity, WareQueryKind queryKind);

    /// The ware that the code box names, whether or not it is one of its items; empty for any other text.
    QString ListedWare() const;

    /// Another ware than the last one turns both follow flags on.
    void Choose(const QString& wareId);

    /// Asks for the ware's figures. When that fails, nothing is left of another ware's figures, price and quantity.
    bool Load(const QString& wareId, const QString& guarantee);

    /// The code no longer names a ware: nothing is left of the last one's figures, price and quantity.
    void ForgetWare();

    const WareFigures& Figures() const { return figures_; }
    void ForgetFigures() { figures_ = {}; }

    /// A market order's price edit is disabled, and reads "0" whatever is set.
    bool AtMarket() const { return atMarket_; }
    void SetAtMarket(bool atMarket);
    void SetPrice(const QString& text);
    void SetPrice(Currency price);

    /// An amount of money takes the quantity's place: it has decimals, and no limit of one order applies.
    bool TakesAmount() const { return takesAmount_; }
    void SetTakesAmount(bool takesAmount);

    /// What the funds can buy at the present price; none when that cannot be told.
    std::optional<std::int64_t> Affordable() const;

    // Each only while its follow flag is on.
    void ApplyDefaultPrice();
    void ApplyNumKind(int kind);

    void Clear();
    void Focus(OrderField field);

    /// The order as it stands once its edits have been left. A fault is shown, and its field takes the focus.
    std::optional<Order> CheckedOrder();

    // Clearing and focus as the settings have them.
    void AfterOrder();
    void AfterFailure();

    Side side = Side::Buy;
    bool followPrice = true;
    bool followQuantity = true;

private:
    TQ7ComboBox* code_;
    TQ7NumericEdit* price_;
    TQ7NumericEdit* quantity_;
    WareQueryKind queryKind_;
    WareFigures figures_;
    QString figuresWare_;
    QString chosenWare_;
    bool atMarket_ = false;
    bool takesAmount_ = false;
};

/// Right and Left go round these controls.
void LinkByArrowKeys(const QWidgetList& controls);

/// A digit key picks the item of that index.
void PickByDigitKeys(TQ7ComboBox* box);

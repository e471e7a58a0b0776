#pragma once

#include "controls/buttons/button.h"
#include "controls/panels/label_grid.h"
#include "core/session/wares.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/base/frame_container_base.h"
#include "screens/trading/orders/commit_guard.h"
#include "screens/trading/orders/order_input.h"

class PriceLockMenu;
class QuantityLockMenu;
class SpinButtons;

/// Where an order is entered. It proposes a price and a quantity and checks the input; its owner sends.
class TVQFrameCommand : public TTZPFrameBase {
    Q_OBJECT

public:
    explicit TVQFrameCommand(WareQueryKind queryKind = WareQueryKind::Spot);

    /// Loads the ware that was last used on any panel, or else its own again.
    void RefreshFrame() override;

    /// Changes the captions and colours, and loads nothing.
    void SetSide(Side side);
    Side GetSide() const { return input_.side; }
    void SetMarketOrder(bool atMarket);

    /// The quantity edit takes an amount of money, which is always typed.
    void SetTakesAmount(bool takesAmount);

    /// Shows exactly that code, and loads the ware when there is one.
    void SetWare(const QString& code);
    void ReloadWare() { LoadWare(GetWareID()); }
    QString GetWareID() const { return input_.ListedWare(); }
    const WareFigures& Figures() const { return input_.Figures(); }

    /// Has the market pane show the panel's ware.
    void LinkWare() const;

    void FollowPushedQuote(const FieldList& quote);

    // Each stands for typing: the edit stops following the quotes.
    void TakePrice(const QString& text);
    void TakeQuantity(const QString& text);

    void ClearInput() { input_.Clear(); }
    std::optional<Order> CheckInput() { return input_.CheckedOrder(); }

    /// Takes the order off the available quantity, and clears and focuses as the settings say.
    void AfterOrder(const Order& order);

    /// Asks for the ware's figures again and works out the available quantity from them, leaving price and quantity
    /// as they are: for when money or holdings have changed by a fill or a transfer. An owner that shows a figure of
    /// the answer in its place takes it again on `OnFiguresFollowed`.
    void FollowFunds();

    bool ShowsFocus() const { return showsFocus_; }
    OrderInput& Input() { return input_; }

    CommitGuard Guard;

    FlatPanel* const pnlDown;
    QLabel* const lblHint;
    TQ7ComboBox* const cmbWareID;
    TQ7NumericEdit* const edtPrice;
    TQ7NumericEdit* const edtNum;
    TQ7LabelGrid* const lbgPrice;
    TQ7LabelGrid* const lbgOldNum;
    TQ7LabelGrid* const lbgNum;
    TQ7BitBtn* const btnCommit;
    TQ7BitBtn* const btnClear;

signals:
    void OnWareSelected(const QString& wareId); ///< Before its figures are asked for.
    void OnWareLoaded(const QString& wareId);
    void OnPriceChanged(const QString& wareId);
    void OnFiguresFollowed(const QString& wareId); ///< The figures of the same ware, asked for again.
    void OnEnter();

protected:
    void InitFrame() override;

    virtual std::vector<const TWareInfoRcd*> OfferedWares() const { return AllowedWares(); }

private:
    void LayOut();
    void BindWareBoxes();
    void BindEdits();
    void BindLocks();

    void FillWareLists();
    void WareTyped();
    void ChooseWare();
    void ForgetWare();
    void ChooseByHotKey(const KeyStroke& key);
    void LoadWare(const QString& wareId);
    void ShowAvailable(const QString& fallback);
    void PriceChanged();
    void StepPrice(int direction);
    void ToggleMarketOrder();
    void LockPrice(int kind);
    void LockQuantity(int kind);
    void EditRatios();
    void ApplyNumKind();
    void EnableQuantity(bool enabled);
    void FollowFocus(const QWidget* focused);
    void PaintBorder();

    OrderInput input_;
    TQ7ComboBox* const cmbWareName_;
    TQ7ComboBox* const cmbDB_;
    TQ7LabelGrid* const lbgWareID_;
    TQ7LabelGrid* const lbgWareName_;
    QLabel* const lblOldNumUnit_;
    QLabel* const lblNumUnit_;
    SpinButtons* const spPrice_;
    SpinButtons* const spNum_;
    TQ7BitBtn* const btnPrice_;
    TQ7BitBtn* const btnLockPrice_;
    TQ7BitBtn* const btnLockNum_;
    PriceLockMenu* const pmS_;
    PriceLockMenu* const pmB_;
    QuantityLockMenu* const pmN_;

    QString loadedWare_; ///< One keystroke or pick reports several changes, and each load blocks.
    bool showsFocus_ = false;
};

#pragma once

#include "screens/trading/orders/depth_panel.h"
#include "screens/trading/orders/entry_panel.h"
#include "screens/trading/orders/query_panel.h"

class QBoxLayout;

/// The function tree's nodes that the spot order screen stands for.
enum OrderNode { NODE_BUY = 1, NODE_SELL = 2, NODE_MARKET_BUY = 40, NODE_MARKET_SELL = 41 };

/// What an order screen is made of. The frames come from `DesignFrame`.
struct OrderScreenParts {
    struct MoneyFigure {
        const char* name;
        const char* caption;
        const char* field;
    };

    TVQFrameMarketEx* market;
    TVQFrameCommand* command;
    TVQFrameQuery* query;
    QString moneyProtocol;
    std::vector<MoneyFigure> moneyFigures;
};

/// The order screen: quotes, the entry panel and the money on the left, the query panel on the right. Its parameter
/// is the tree node, which decides the side and the kind of order.
///
/// Another kind of trading derives from it with parts of its own, and overrides what it does differently.
class TVQFrameDownOrder : public TTZPFrameBase {
    Q_OBJECT

public:
    TVQFrameDownOrder();

    void RefreshFrame() override;

    /// The money figures, then the query panel's funds page when it is shown.
    void QueryMoney();
    /// Only the four figures beside the panel.
    void QueryMoneyFigures();

    TVQFrameMarketEx* const FrameMarketEx;
    TVQFrameCommand* const FrameCommand;
    TVQFrameQuery* const FrameQuery;

protected:
    explicit TVQFrameDownOrder(const OrderScreenParts& parts);

    void InitFrame() override;
    void HandleMessage(WindowMessage& message) override;

    /// Gives the entry panel the node's side and kind of order.
    virtual void ApplyNode(int node);

    /// Where a click on the hint leads; 0 for nowhere.
    virtual int OppositeNode(int node) const;

    virtual OrderTicket MakeTicket(const Order& order) const { return SpotTicket(order); }

    /// The list whose double click prepares the order that closes a holding.
    virtual TTZPFrameThisQueryBase& HoldingsList() const { return FrameQuery->Holdings(); }
    virtual int ClosingNode(const GridRow&) const { return NODE_SELL; }
    virtual void ProposeClosingPrice();

    virtual void ApplySettings();
    virtual void WareChanged(const QString&) {}
    virtual void PriceClicked(const QString& text) { FrameCommand->TakePrice(text); }
    virtual void VolumeClicked(const QString& text) { FrameCommand->TakeQuantity(text); }

    /// Puts an entry panel into the order column, in a holder of that name.
    void AddEntryPanel(const QString& holder, TVQFrameCommand* panel);

    /// Sets a panel up, and binds it to the quotes and to `CommitOrder`.
    void SetUpEntryPanel(TVQFrameCommand* panel);

private:
    void LayOutMoney(QBoxLayout* column, const std::vector<OrderScreenParts::MoneyFigure>& figures);
    void CommitOrder(TVQFrameCommand& panel);
    void SwitchSide();
    void CloseHolding(const GridRow& holding);

    QString moneyProtocol_;
    std::vector<std::pair<TQ7LabelGrid*, QString>> moneyFields_;
    QBoxLayout* panels_;
};

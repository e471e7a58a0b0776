#pragma once

#include "screens/trading/orders/order_frame.h"

/// The entry panel for the wares that can be financed.
class TRZFrameCommand : public TVQFrameCommand {
    Q_OBJECT

public:
    TRZFrameCommand();

protected:
    std::vector<const TWareInfoRcd*> OfferedWares() const override;
};

/// The order screen for borrowed money and goods. Its parameter is a `FinancingNode`.
class TRZFrameDownOrder : public TVQFrameDownOrder {
    Q_OBJECT

public:
    TRZFrameDownOrder();

protected:
    void InitFrame() override;
    void ApplyNode(int node) override;
    int OppositeNode(int node) const override;
    OrderTicket MakeTicket(const Order& order) const override;
    TTZPFrameThisQueryBase& HoldingsList() const override { return FrameQuery->SecondList(); }
    int ClosingNode(const GridRow& holding) const override;
    void ProposeClosingPrice() override {}

    /// The field of the ware query that the available row shows, or none.
    virtual const char* AvailableField() const;

private:
    void ShowAvailable();
};

/// Repays a ware's loan in cash.
class TRZFrameReturnMoney : public TRZFrameDownOrder {
    Q_OBJECT

protected:
    void ApplyNode(int node) override;
    const char* AvailableField() const override { return "INDEBTED"; }
};

/*
 * Combines a query list with a depth panel and an order entry panel, so that orders can be
 * prepared, sent and deleted in one frame. The base class works through the overrides, while the
 * buttons lead to the private handlers.
 */
#pragma once

#include "screens/framework/query/module_query_base.h"
#include "screens/trading/orders/depth_panel.h"
#include "screens/trading/orders/entry_panel.h"

class QRadioButton;

/// Prepares orders, lists those of today, and sends the checked ones.
class TVQFramePrepOrder : public TTZPFrameQueryBase {
    Q_OBJECT

public:
    TVQFramePrepOrder();

    void RefreshFrame() override;
    void ExecuteQuery() override;

    TVQFrameMarketEx* const FrameMarketEx;
    TVQFrameCommand* const FrameCommand;

protected:
    void InitFrame() override;
    void DoneFrame() override;
    void InitQueryDefinition() override { LoadDefinition("SimpleFrame"); }
    void LoadRows() override;
    void HandleMessage(WindowMessage& message) override;

private:
    void LayOutEntry();
    void ApplySide();
    void AddOrder();
    void SendChecked();
    void DeleteChecked();

    FlatPanel* const pnlDown_;
    QRadioButton* const rdbB_;
    QRadioButton* const rdbS_;
    // Wraps the sending of checked rows; adding an order runs under the entry panel's own Guard.
    CommitGuard sendGuard_;
};

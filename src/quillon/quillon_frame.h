#pragma once

#include "hostapi/interface_module.h"
#include "hostapi/trade_module.h"
#include "quillon/hover_tracker.h"

/// The module object: what the host asks for the main window, the captions and the status texts.
class TQuillonFrame : public TInterfaceModule, public ITradeModule, public IHoverTracker, public IModuleID {
public:
    TQuillonFrame();

    FormClass GetMainFormClass() override;
    void NotifyLayoutChanged() override;
    void ModuleNotice() override {}
    void PanesChanged() override { NotifyLayoutChanged(); }

    /// The last known status while the host has none for this module.
    QString GetMarketStatusText() override;

    /// Asked of the exchange until it has answered once.
    QString GetTradeSectionText() override;

    QString GetModuleCaption() override;
    bool ConfirmFirst() override { return true; }
    bool ConfirmSecond() override { return true; }
    QString GetModuleCode() override;

    void TrackMouseHover() override;

    QString GetModuleID() override { return "Quillon.Main"; }

private:
    std::int64_t createdAt_;
    HoverTracker hover_;
    QPointer<QWidget> pressTarget_; ///< Under the cursor when no button was down yet.
    QString marketStatus_;
    QString tradeSections_;
};

/// Created on first use; it lives until the library is unloaded.
TQuillonFrame& GetModuleFrame();

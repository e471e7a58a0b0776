#pragma once

#include "screens/trading/orders/order_frame.h"

/// The order screen with a buy panel and a sell panel side by side.
class TVQFrameDownOrderEx : public TVQFrameDownOrder {
    Q_OBJECT

public:
    TVQFrameDownOrderEx();

    void RefreshFrame() override;

    TVQFrameCommand* const FrameCommand2;

protected:
    void InitFrame() override;
    void HandleMessage(WindowMessage& message) override;
    void ApplySettings() override;
    void WareChanged(const QString& wareId) override { FrameCommand2->SetWare(wareId); }
    void PriceClicked(const QString& text) override;
    void VolumeClicked(const QString& text) override;

private:
    TVQFrameCommand* FocusedPanel() const;
    void ShowWareOf(const TVQFrameCommand* panel);
};

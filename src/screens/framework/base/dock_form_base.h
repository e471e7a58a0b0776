#pragma once

#include "screens/framework/base/form_base.h"

/// A drop-down form: it stays on top, and closes on Esc or when another window becomes active.
class TfrmDockFormBase : public TfrmBase {
    Q_OBJECT

public:
    /// Under the control, or above it when there is more room there. Nothing happens without a control.
    void PlaceBelow(const QWidget* control);

    bool CloseOnDeactivate = true;

protected:
    TfrmDockFormBase();

    void FormKeyDown(KeyStroke& key) override;
    void FormDeactivated() override;
};

#pragma once

#include "screens/framework/base/form_container_base.h"
#include "screens/trading/orders/commit_guard.h"
#include "screens/trading/orders/order_input.h"

/// A limit order on one line, in a small window that stays on top while the order pane is hidden.
class TfrmVQPopDownOrder : public TfrmTZPFormBase {
    Q_OBJECT

public:
    TfrmVQPopDownOrder();

    void done(int result) override;

protected:
    void InitForm() override;
    void PrepareForm() override;
    void BeforeTitleInit() override { SkinnedTitle = true; }
    void FormActivated() override;
    void FormDeactivated() override;
    void FormKeyDown(KeyStroke& key) override;

private:
    void FillSides();
    void FillWareCodes();
    void WareTyped();
    void LoadWare();
    void Commit();

    TQ7ComboBox* const cmbWareID_;
    TQ7ComboBox* const cmbBS_;
    TQ7NumericEdit* const edtPrice_;
    TQ7NumericEdit* const edtNum_;
    TQ7Edit* const edtUser_;
    OrderInput input_;
    CommitGuard guard_;
    QString typedWare_;
    bool coveredByBox_ = false;
};

// There is one such window, which `ShowPopDownOrder` makes. The others do nothing without it.
void ShowPopDownOrder();
void HidePopDownOrder();  ///< For the main window, which is showing its order pane again.
void ClosePopDownOrder(); ///< As the trader would: what it had hidden comes back.
void FreePopDownOrder();  ///< Closes and destroys it.

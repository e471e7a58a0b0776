#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"
#include "screens/framework/base/label_rows_dialog.h"

/// What both dialogs for a transfer ask: the receiver, one of the trader's held wares, and how much of it.
class TransferDialog : public LabelRowsDialog {
    Q_OBJECT

protected:
    /// Adds the rows down to the quantity held.
    explicit TransferDialog(const QString& title);

    void InitForm() override;
    void AddQuantityRow();

    // Each shows what is wrong and focuses it.
    bool CheckReceiverAndWare();
    bool CheckQuantity();

    // Trimmed.
    QString Receiver() const;
    QString WareID() const;
    QString Quantity() const;

    QString WareName() const { return lbgWareName->GetValue(); }

private:
    void LoadHeldWares();
    void ShowChosenWare();

    TQ7Edit* const edtFirmID;
    TQ7ComboBox* const cmbWareID;
    TQ7NumericEdit* const edtNum;
    QLabel* const lblUnit;
    TQ7LabelGrid* lbgWareName;
    TQ7LabelGrid* lbgSum;
    QList<std::int64_t> remaining_; ///< For each item of `cmbWareID`.
};

/// An edit for an id, a code or a password.
TQ7Edit* MakeTextEdit(const QString& name);
TQ7Edit* MakePasswordEdit();

/// Whether the edit holds exactly the trade password; if not, it says so and focuses the edit.
bool CheckTradePassword(TQ7Edit* edit);

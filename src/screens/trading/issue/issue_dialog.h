#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"
#include "screens/framework/base/label_rows_dialog.h"
#include "screens/framework/grid/grid_row.h"
#include "screens/trading/orders/commit_guard.h"

/// What the purchase and the subscription dialog share: the ware, the quantity, and the buttons to commit and to
/// start again. A descendant adds its rows below those of the ware.
class IssueDialog : public LabelRowsDialog {
    Q_OBJECT

protected:
    /// `ware` has REQWAREID and REQWARENAME.
    IssueDialog(const QString& title, const QString& commitCaption, const GridRow& ware);

    bool Commit() final;
    void FormKeyDown(KeyStroke& key) override;

    /// Asks and sends, once the input is sound. False keeps the dialog open.
    virtual bool Submit() = 0;
    virtual void ClearInput();

    /// Makes Left and Right move between the fields.
    void MoveByArrows(QWidget* field);

    /// Logs and shows a refusal, and returns to the quantity.
    void ReportFailure(const QString& text);

    QString WareID() const;

    TQ7ComboBox* const cmbWareID;
    TQ7ComboBox* const cmbWareName;

    // For a descendant to put into its rows.
    TQ7NumericEdit* const edtBuyNum;
    QLabel* const lblUnit1;
    QLabel* const lblUnit2; ///< Hidden: it keeps the unit for the question and the log.

private:
    void ArrowKeyDown(const QWidget* field, KeyStroke& key);

    CommitGuard guard_;
};

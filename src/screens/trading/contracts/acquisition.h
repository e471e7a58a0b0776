#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/query/today_query_frame.h"

/// Asks how much of an agreed acquisition to confirm. Its list sends the answer.
class TfrmVQSGCommitDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmVQSGCommitDialog(const GridRow& acquisition);

    QString QuantityText() const { return edtNum->GetText(); }
    bool ConfirmsAll() const { return edtNum->GetValue() == unconfirmed_; }

protected:
    bool Commit() override;

private:
    bool CheckInput();

    const Currency unconfirmed_;
    TQ7NumericEdit* const edtNum;
};

/// The agreed acquisitions that a professional buyer confirms.
class TVQFrameSGCommit : public TTZPFrameThisQueryBase {
    Q_OBJECT

protected:
    void InitFrame() override;

private:
    void ConfirmRow(const GridRow& acquisition);
};

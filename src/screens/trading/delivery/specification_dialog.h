#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/trading/delivery/specification.h"

class QTableWidget;
class QTableWidgetItem;

/// Asks for a count of each of a ware's styles. The counts stay in the resource table until `ClearStyleNums`.
class TfrmTZPSpecInfo : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmTZPSpecInfo(QString wareId);

    /// Once the dialog has ended with `mrOk`.
    const Specification& Chosen() const { return chosen_; }

protected:
    void InitForm() override;
    bool Commit() override;

private:
    void AddStyle(const Record& style);
    void StoreCount(const QTableWidgetItem* cell);
    void ColorRow(int row);

    QTableWidget* const Grid;
    QString wareId_;
    Specification chosen_;
};

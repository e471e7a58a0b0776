#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/market/market_layout.h"

class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTableView;

/// Lets the trader choose the quote grid's columns, their order, and how many of them stay fixed. It closes with
/// `mrOk` only when the layout file has been written.
class TfrmMarketSet : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmMarketSet();

protected:
    void InitForm() override;
    void PrepareForm() override;
    bool Commit() override;

private:
    QWidget* MakeToolBar();
    void SetUpGrid();
    int RowCount() const { return static_cast<int>(layout_.Columns.size()); }
    int FixedNum() const;
    int CurrentRow() const;
    void ShowRows(int current);
    void EnableMoves();
    void MoveRow(int step);
    void edtFixedNumChange();
    void VisibleChanged(const QStandardItem* item);
    void SetModified();

    QTableView* const DBGrid;
    QStandardItemModel* const rows_;
    QSpinBox* const edtFixedNum;
    TQ7BitBtn* const btnUp;   ///< Moves the row down.
    TQ7BitBtn* const btnDown; ///< Moves the row up.
    MarketLayout layout_;
};

#pragma once

#include "screens/framework/query/module_query_base.h"

/// The send table on the screen: the trader adds applications by hand or from a workbook, and sends the checked ones.
class TVQFrameExcelImport : public TTZPFrameQueryBase {
    Q_OBJECT

public:
    TVQFrameExcelImport();

    void ExecuteQuery() override;

protected:
    void InitFrame() override;
    void DoneFrame() override;
    void InitQueryDefinition() override { LoadDefinition("SimpleFrame"); }
    void LoadRows() override;

private:
    void AddByHand();
    void ImportWorkbook();
    void DeleteChecked();
    void SendChecked();
    void SaveTemplate();

    /// Adds the row's result to `lines`, also when it raises because that result cannot be saved.
    /// Whether the batch goes on; it stops when the connection is down, or an answer was lost.
    enum class BatchStep { GoOn, StopBefore, StopAfter };
    BatchStep SendRow(const GridRow& row, QStringList& lines);

    /// Makes the grid's row follow the table's, and keeps its check mark.
    void FollowTable(const GridRow& row);

    TQ7BitBtn* const btnDown;
};

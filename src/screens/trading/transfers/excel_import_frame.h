#pragma once

#include "core/requests/unknown_outcomes.h"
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

    /// The applications of a batch whose answers were lost, and a line that names each.
    struct LostRows {
        std::vector<SentRequest> requests;
        QStringList lines;
    };

    /// Adds the row's result to `lines`, and to `lost` when its answer was lost, also when it raises because that
    /// result cannot be saved. Whether the batch goes on; it stops when the connection is down, or an answer was lost.
    enum class BatchStep { GoOn, StopBefore, StopAfter };
    BatchStep SendRow(const GridRow& row, QStringList& lines, LostRows& lost);

    /// Makes the grid's row follow the table's, and keeps its check mark.
    void FollowTable(const GridRow& row);

    TQ7BitBtn* const btnDown;
};

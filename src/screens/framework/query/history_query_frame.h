#pragma once

#include "controls/edits/date_edit.h"
#include "screens/framework/query/module_query_base.h"

/// Rows of a range of days from the host's query service, as the function code's item of the group "CommonFrame"
/// defines them.
class TTZPFrameShareQueryBase : public TTZPFrameQueryBase {
    Q_OBJECT

public:
    TTZPFrameShareQueryBase();

    /// A refusal is shown as a notice and leaves the rows as they are.
    void ExecuteQuery() override;

    /// Sent with every query, which sets BDATE and EDATE in it unless their edits are hidden.
    FieldList RequestParams;

    TQ7DateEdit* const edtBeginDate;
    TQ7DateEdit* const edtEndDate;

protected:
    void InitFrame() override;
    void InitQueryDefinition() override;
    QString ProtocolText() const override { return HostFunctionCode; }

    virtual void LoadDataSet(const DataSet& dataSet);

    QString HostFunctionCode;
};

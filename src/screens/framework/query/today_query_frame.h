#pragma once

#include "core/requests/table_query.h"
#include "screens/framework/query/module_query_base.h"

class QTimer;

/// Today's rows from the trading server, as the function code's item of the group "QueryFrame" defines them.
/// Its tool bar is hidden until a screen shows it.
class TTZPFrameThisQueryBase : public TTZPFrameQueryBase {
    Q_OBJECT

public:
    TTZPFrameThisQueryBase();

    void ExecuteQuery() override { RunQuery({}); }

    /// `params` is a text from `BuildRequestText`, or blank. A failed request leaves the rows as they are.
    virtual void RunQuery(const QString& params);

    /// Replaces the row that has this row's key, or appends it. With `remove` that row goes, if it is there.
    virtual void UpdateRow(const QString& row, bool remove = false);

    /// Once started, it queries every second while the frame is idle.
    QTimer* const tmrUpdate;

protected:
    void InitFrame() override;
    void InitQueryDefinition() override;
    void LoadRows() override;

    /// Sent after the parameters.
    FieldList RequestExtra;

private:
    TQueryStringDataGeneral request_;
};

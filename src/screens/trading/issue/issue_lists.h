#pragma once

#include "screens/framework/query/history_query_frame.h"
#include "screens/framework/query/today_query_frame.h"

class TQ7ComboBox;

/// The wares on issue, from the exchange's resource table. A row's link opens the purchase dialog.
class TFSFrameQueryWare : public TTZPFrameQueryBase {
    Q_OBJECT

public:
    TFSFrameQueryWare();

    void ExecuteQuery() override { LoadData(); }

protected:
    void InitFrame() override;
    void InitQueryDefinition() override { LoadDefinition("SimpleFrame"); }
    void LoadRows() override;
};

/// Today's purchase orders, which the trader can cancel.
class TFSFrameQueryOrderEx : public TTZPFrameThisQueryBase {
    Q_OBJECT

protected:
    void InitFrame() override;

private:
    void Cancel(const GridRow& order);
};

/// The purchases of a range of days, of one ware or of all.
class TFSFrameHisSGQuery : public TTZPFrameShareQueryBase {
    Q_OBJECT

public:
    TFSFrameHisSGQuery();

    void ExecuteQuery() override;

protected:
    void InitFrame() override;

private:
    TQ7ComboBox* const cmbWareID;
};

#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/edit.h"
#include "screens/framework/query/history_query_frame.h"
#include "screens/framework/query/today_query_frame.h"

/// A list of today whose query button narrows it to the ware that is typed.
class WareFilteredFrame : public TTZPFrameThisQueryBase {
    Q_OBJECT

protected:
    WareFilteredFrame();

    void QueryClick() override;

private:
    TQ7Edit* const edtWareID;
};

/// Today's contracts. A sale opens its transfer details.
class TVQFrameQueryCont : public WareFilteredFrame {
    Q_OBJECT

public:
    TVQFrameQueryCont();

protected:
    void InitFrame() override;

private:
    void OpenDetails(const GridRow& contract);
};

/// Today's profit and loss.
class TVQFrameQueryLose : public WareFilteredFrame {
    Q_OBJECT

protected:
    void InitFrame() override;
};

/// The holdings contract by contract, each of which can be closed.
class TVQFrameHoldMore : public TTZPFrameThisQueryBase {
    Q_OBJECT

public:
    TVQFrameHoldMore();

protected:
    void InitFrame() override;
};

/// The profit and loss of earlier days.
class TVQFrameHisYKQuery : public TTZPFrameShareQueryBase {
    Q_OBJECT

public:
    TVQFrameHisYKQuery();

    void ExecuteQuery() override;

protected:
    void InitFrame() override;

private:
    TQ7ComboBox* const cmbWareID;
};

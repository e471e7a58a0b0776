#pragma once

#include "screens/framework/query/query_pages_frame.h"

/// What can be picked up, and the applications that have been made.
class TVQFramePick : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFramePick();

protected:
    void CreateLists() override;
};

/// The current applications.
class TVQFrameQueryPick : public TTZPFrameShareQueryBase {
    Q_OBJECT

protected:
    void InitFrame() override;
};

/// The applications of a range of days.
class TVQFrameQueryHisPick : public TTZPFrameShareQueryBase {
    Q_OBJECT

protected:
    void InitFrame() override;
};

/// The delivery payment pacts, above the details of the current one.
class TVQFrameQueryGetMoney : public TTZPFrameShareQueryBase {
    Q_OBJECT

public:
    TVQFrameQueryGetMoney();

    void ExecuteQuery() override;

protected:
    void InitFrame() override;

private:
    void QueryDetails();

    TTZPFrameShareQueryBase* const FrametMoneyMore;
};

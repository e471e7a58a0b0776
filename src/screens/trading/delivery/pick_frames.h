#pragma once

#include "screens/framework/base/page_frames.h"
#include "screens/framework/query/history_query_frame.h"

/// What can be picked up, and the applications that have been made.
class TVQFramePick : public TVQPageFrameBase {
    Q_OBJECT

public:
    TVQFramePick();

protected:
    void InitFrame() override;
    void PageChanged() override;

private:
    std::vector<TTZPFrameQueryBase*> lists_; ///< One for each page.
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

#pragma once

#include "screens/framework/query/query_pages_frame.h"

class TVQFrameExcelImport;

/// The trader's applications for transfers without payment: those waiting for review, and those reviewed.
class TVQFrameTradeChange : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameTradeChange();

protected:
    void CreateLists() override;

private:
    void AddApplication();

    TTZPFrameShareQueryBase* FQueryApply = nullptr;
};

/// The priced transfers that the trader prepares, and those sent today.
class TVQFrameTradeChangeApply : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameTradeChangeApply();

protected:
    void CreateLists() override;

private:
    TVQFrameExcelImport* const FrameExcelImport;
};

/// The priced transfers that other traders have sent today, which take effect when the trader confirms them.
class TVQFrameTradeChangeConfirm : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameTradeChangeConfirm();

protected:
    void CreateLists() override;
};

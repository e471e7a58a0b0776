#pragma once

#include "screens/framework/query/query_pages_frame.h"

/// The wares that can be subscribed to, and the trader's subscriptions.
class TVQFrameSubscribe : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameSubscribe();

protected:
    void CreateLists() override;
};

/// The subscriptions that wait for the trader's confirmation, and those confirmed.
class TVQFrameRGCommit : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameRGCommit();

protected:
    void CreateLists() override;
};

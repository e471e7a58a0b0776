#pragma once

#include "screens/framework/query/query_pages_frame.h"

/// The offers that the trader can take part in, and those that he has made.
class TVQFrameOfferQuery : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameOfferQuery();

protected:
    void CreateLists() override;
};

/// The offers that the trader can counter, and his counter-offers.
class TVQFrameCounterOfferQuery : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameCounterOfferQuery();

protected:
    void CreateLists() override;
};

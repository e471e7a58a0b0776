#pragma once

// What the caches ask of the market server. The answers come back as pushes.

#include "core/text/field_list.h"

#include <variant>

/// One earlier day of one-minute bars.
struct TApplyHisM1Rcd {
    QString BlockID;
    QString WareID;
    int Index = 0;

    bool operator==(const TApplyHisM1Rcd&) const = default;
};

/// The newest `Count` day bars (0 for all) after `Start` and before `End`, each yyyymmdd or empty.
struct TApplyHisDayRcd {
    QString BlockID;
    QString WareID;
    QString Start;
    QString End;
    int Count = 0;

    bool operator==(const TApplyHisDayRcd&) const = default;
};

/// The index of every ware's newest day of minutes.
struct WareIndexRequest {
    bool operator==(const WareIndexRequest&) const = default;
};

using HistoryRequest = std::variant<TApplyHisM1Rcd, TApplyHisDayRcd, WareIndexRequest>;

struct MarketRequestText {
    QString protocol;
    FieldList body;
};

/// The protocol and the body with which the request is sent.
MarketRequestText RequestTextOf(const HistoryRequest& request);

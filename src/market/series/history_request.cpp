/*
 * Translates each kind of request into its protocol name and fields. The two type checks leave
 * only WareIndexRequest for the last return, which has no fields to send.
 */
#include "market/series/history_request.h"

MarketRequestText RequestTextOf(const HistoryRequest& request)
{
    if (const auto* day = std::get_if<TApplyHisM1Rcd>(&request))
        return {"PL_HisK", {{"BLOCKID", day->BlockID}, {"WAREID", day->WareID}, {"INDEX", day->Index}}};
    if (const auto* days = std::get_if<TApplyHisDayRcd>(&request)) {
        return {"PL_KLine",
                {{"BLOCKID", days->BlockID},
                 {"WAREID", days->WareID},
                 {"START", days->Start},
                 {"END", days->End},
                 {"COUNT", days->Count}}};
    }
    return {"PL_WareIndex"};
}

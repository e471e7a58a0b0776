/*
 * Registers login and trading hours as commands, and fills the resource tables with wares and
 * settings. The ware tables are taken from the venue once, when OpenReference runs, so the wares
 * must be loaded before it.
 */
#include "sandbox/exchange/spot/reference.h"

#include "sandbox/exchange/commands.h"

namespace exchange {
namespace {

constexpr char MARKET_TRADING[] = "1";

DataSet Login(Venue&, const Call& call)
{
    return Row{{"FIRMID", call.trader.firmId},
               {"FIRMNAME", call.trader.firmName},
               {"IP", "127.0.0.1"},
               {"FIRMCTL", call.trader.rights},
               {"MARKETST", MARKET_TRADING}};
}

DataSet TradeTime(Venue&, const Call&)
{
    // The two sections meet at noon and together cover the day.
    DataSet sections = DataSet::OfTexts({"SECTNAME", "STARTTIME", "ENDTIME"});
    sections.AppendTexts({"上午", "000000", "120000"});
    sections.AppendTexts({"下午", "120000", "235959"});
    return sections;
}

} // namespace

void OpenReference(Venue& venue)
{
    venue.commands[LOGIN] = Login;
    venue.commands[TRADE_TIME] = TradeTime;

    venue.resources.Add("TB_WH_WAREKIND", venue.wares.KindTable());
    venue.resources.Add("TB_VQ_WARE", venue.wares.WareTable());

    constexpr int WARE_PAGE = 9;
    constexpr int FINANCING_OPENING_FIGURE = 8;
    // The marker <WAREID> goes into the table as literal text; the web address must already end in
    // "/".
    venue.resources.Configure("TB_VQ_COMDBCONFIG", WARE_PAGE, venue.settings.webAddress + "ware.html?id=<WAREID>");
    venue.resources.Configure("TB_RZRH_COMDBCONFIG", FINANCING_OPENING_FIGURE, "50000");
}

} // namespace exchange

#include "market/chart/chart_captions.h"

#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/library.h"

#include <span>

namespace {

constexpr std::pair<const char*, QString ChartCaptions::*> KEYS[] = {
    {"WeiBi", &ChartCaptions::WeiBi},
    {"WeiCha", &ChartCaptions::WeiCha},
    {"Sale", &ChartCaptions::Sale},
    {"Buy", &ChartCaptions::Buy},
    {"NewPrice", &ChartCaptions::NewPrice},
    {"AvgPrice", &ChartCaptions::AvgPrice},
    {"Uplose", &ChartCaptions::Uplose},
    {"OpenPrice", &ChartCaptions::OpenPrice},
    {"UploseRate", &ChartCaptions::UploseRate},
    {"HighPrice", &ChartCaptions::HighPrice},
    {"NowNum", &ChartCaptions::NowNum},
    {"LowPrice", &ChartCaptions::LowPrice},
    {"TotalNum", &ChartCaptions::TotalNum},
    {"YClosePrice", &ChartCaptions::YClosePrice},
    {"TotalMoney", &ChartCaptions::TotalMoney},
    {"ChangeRate", &ChartCaptions::ChangeRate},
    {"OutSide", &ChartCaptions::OutSide},
    {"InSide", &ChartCaptions::InSide},
    {"ContDetail", &ChartCaptions::ContDetail},
    {"Time", &ChartCaptions::Time},
    {"ContPrice", &ChartCaptions::ContPrice},
    {"Vol", &ChartCaptions::Vol},
    {"Day", &ChartCaptions::Day},
    {"Minute", &ChartCaptions::Minute},
    {"PageTotalInfo", &ChartCaptions::PageTotalInfo},
    {"RecoverPower", &ChartCaptions::RecoverPower},
    {"RemovePower", &ChartCaptions::RemovePower},
    {"RecoverPowerBefore", &ChartCaptions::RecoverPowerBefore},
    {"RecoverPowerAfter", &ChartCaptions::RecoverPowerAfter},
    {"VolRecoverPower", &ChartCaptions::VolRecoverPower},
    {"MinLineAvg", &ChartCaptions::MinLineAvg},
    {"KLineDate", &ChartCaptions::KLineDate},
    {"KLineOpen", &ChartCaptions::KLineOpen},
    {"KLineHigh", &ChartCaptions::KLineHigh},
    {"KLineLow", &ChartCaptions::KLineLow},
    {"KLineClose", &ChartCaptions::KLineClose},
    {"KLineChnageRate", &ChartCaptions::KLineChnageRate},
    {"KLineUpRate", &ChartCaptions::KLineUpRate},
    {"KLineVol", &ChartCaptions::KLineVol},
    {"KLineAmount", &ChartCaptions::KLineAmount},
    {"KLineHoldNum", &ChartCaptions::KLineHoldNum},
    {"MLineTime", &ChartCaptions::MLineTime},
    {"MLineContPrice", &ChartCaptions::MLineContPrice},
    {"MLineUpLose", &ChartCaptions::MLineUpLose},
    {"MLineAvg", &ChartCaptions::MLineAvg},
    {"MLineVol", &ChartCaptions::MLineVol},
    {"MLineHoldNum", &ChartCaptions::MLineHoldNum},
    {"TextFont", &ChartCaptions::TextFont},
};

} // namespace

QString GetMarketLangFileName()
{
    return LibraryFolder() + "Lang\\Market.ini";
}

ChartCaptions LoadMarketCaptions()
{
    const IniFile file(GetMarketLangFileName());
    const auto read = [&](const QString& key, QString& caption) { caption = file.ReadString("Tech", key, caption); };
    const auto readNumbered = [&](const char* prefix, int number, std::span<QString> captions) {
        for (QString& caption : captions)
            read(prefix + QString::number(number++), caption);
    };

    ChartCaptions captions;
    for (const auto& [key, member] : KEYS)
        read(key, captions.*member);
    readNumbered("Digit", 1, captions.Digit);
    readNumbered("Week", 1, captions.Week);
    readNumbered("Cycle", 0, captions.Cycle);
    readNumbered("SortTitle", 0, captions.SortTitle);
    return captions;
}

const ChartCaptions& MarketCaptions()
{
    static const ChartCaptions captions = LoadMarketCaptions();
    return captions;
}

QString FormatHHMMSS(int time)
{
    return Format("%.2d:%.2d:%.2d", time / 10000, time / 100 % 100, time % 100);
}

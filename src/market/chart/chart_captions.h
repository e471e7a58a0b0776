#pragma once

#include <QString>

#include <array>

/// The labels of the chart, its quote board and the ranking board. Each is named as its key in the language file.
struct ChartCaptions {
    QString WeiBi = "委比";
    QString WeiCha = "委差";
    QString Sale = "卖";
    QString Buy = "买";
    QString NewPrice = "最新";
    QString AvgPrice = "均价";
    QString Uplose = "涨跌";
    QString OpenPrice = "开盘";
    QString UploseRate = "幅度";
    QString HighPrice = "最高";
    QString NowNum = "现量";
    QString LowPrice = "最低";
    QString TotalNum = "总量";
    QString YClosePrice = "昨收";
    QString TotalMoney = "总额";
    QString ChangeRate = "换手";
    QString OutSide = "外盘";
    QString InSide = "内盘";
    QString ContDetail = "成交明细";
    QString Time = "时间";
    QString ContPrice = "成交价";
    QString Vol = "现量";
    QString Day = "天";
    QString Minute = "分";
    QString PageTotalInfo = "第%d页 共%d页 共%d笔数据";
    QString RecoverPower = "复权";
    QString RemovePower = "除权";
    QString RecoverPowerBefore = "前复权";
    QString RecoverPowerAfter = "后复权";
    QString VolRecoverPower = "成交量复权";
    QString MinLineAvg = "均价";
    QString KLineDate = "日　期";
    QString KLineOpen = "开　盘";
    QString KLineHigh = "最　高";
    QString KLineLow = "最　低";
    QString KLineClose = "收　盘";
    QString KLineChnageRate = "换手率";
    QString KLineUpRate = "涨　幅";
    QString KLineVol = "成交量";
    QString KLineAmount = "成交额";
    QString KLineHoldNum = "库存量";
    QString MLineTime = "时　间";
    QString MLineContPrice = "成交价";
    QString MLineUpLose = "涨　跌";
    QString MLineAvg = "均　价";
    QString MLineVol = "成交量";
    QString MLineHoldNum = "库存量";
    QString TextFont = "Tahoma";

    std::array<QString, 10> Digit = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"}; ///< From level 1.
    std::array<QString, 7> Week = {"一", "二", "三", "四", "五", "六", "日"};                     ///< From Monday.
    /// By period code.
    std::array<QString, 15> Cycle = {"1分",      "3分",  "5分",  "15分", "30分", "60分钟",   "120分", "240分",
                                     "任意分钟", "日线", "周线", "月线", "季线", "任意日期", ""};
    std::array<QString, 9> SortTitle = {"当日涨幅排名",   "当日跌幅排名",   "当日振幅排名",
                                        "5分钟涨幅排名",  "5分钟跌幅排名",  "当日量比排名",
                                        "当日委比前几名", "当日委比后几名", "当日成交金额排名"};
};

/// The market screens' language file, beside the library.
QString GetMarketLangFileName();

/// The defaults, reworded by section [Tech] of the language file.
ChartCaptions LoadMarketCaptions();

/// The captions in use, which are read once.
const ChartCaptions& MarketCaptions();

/// 93005 gives "09:30:05".
QString FormatHHMMSS(int time);

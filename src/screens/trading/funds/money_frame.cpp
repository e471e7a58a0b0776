#include "screens/trading/funds/money_frame.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

constexpr MoneySheetFrame::Figure FIGURES[] = {
    {0, 0, "期初资金", "YMONEY"},
    {0, 1, "买入货款", "BUYMONEY"},
    {0, 2, "委托冻结资金", "ORDERFREEZED"},
    {1, 0, "当日入金", "INMONEY"},
    {1, 1, "卖出货款", "SALEMONEY"},
    {1, 2, "申购冻结资金", "BUYFREEZED"},
    {2, 0, "当日出金", "OUTMONEY"},
    {2, 1, "交易手续费", "TRADECOMM"},
    {2, 2, "挂牌手续费", "SELLCOMM"},
    {3, 0, "其他收入", "OTHERIN"},
    {3, 1, "其他支出", "OTHERINOUT"},
    {3, 2, "印花税", "STAMP", &ConfigKeys::StampVisible},
    {4, 0, "可取资金", "ENABLEOUTMONEY"},
    {4, 1, "持有货款", "GOODSMONEY"},
    {4, 2, "发售转借货", "RZIN", &ConfigKeys::RZRHVisible},
    {5, 0, "可用资金", "ENABLEMONEY"},
    {5, 1, "浮动盈亏", "HOLDLOSS"},
    {5, 2, "借货转发售", "RZOUT", &ConfigKeys::RZRHVisible},
    {6, 0, "期末资金", "ENDMONEY"},
    {6, 1, "持有市值", "NEWMARKETVAL"},
    {7, 0, "总权益", "EQUITYSUM"},
    {7, 1, "当日卖出盈亏", "SALELOSS"},
};

} // namespace

TVQFrameMoneyEx::TVQFrameMoneyEx()
    : MoneySheetFrame({.protocol = "PL_QueryMoneyEx", .section = "VQFrameMoneyEx", .figures = FIGURES, .pairs = 3})
{
    lvMoney->setHeaderLabels({"项目", "项目值", "项目", "项目值", "项目", "项目值"});
    lvMoney->header()->setDefaultAlignment(Qt::AlignCenter);
}

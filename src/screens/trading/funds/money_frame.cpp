#include "screens/trading/funds/money_frame.h"

#include "core/params/words.h"
#include "core/requests/operation.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "core/widgets/captions.h"
#include "screens/framework/base/builders.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

constexpr int ROWS = 8;
constexpr int PAIRS = 3;
constexpr int ROW_HEIGHT = 22;

struct Figure {
    int row;
    int pair;
    const char* label;
    const char* field;
    bool ConfigKeys::*shownBy = nullptr;
};

constexpr Figure FIGURES[] = {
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
    : lvMoney_(MakeControl<QTreeWidget>("lvMoney"))
{
    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, lvMoney_);
    lvMoney_->setRootIsDecorated(false);
    lvMoney_->setFrameShape(QFrame::NoFrame);
    lvMoney_->setHeaderLabels({"项目", "项目值", "项目", "项目值", "项目", "项目值"});
    lvMoney_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvMoney_->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int row = 0; row < ROWS; ++row) {
        auto* item = new QTreeWidgetItem(lvMoney_);
        item->setSizeHint(0, {0, ROW_HEIGHT});
        for (int pair = 0; pair < PAIRS; ++pair) {
            AlignCell(item, 2 * pair, Qt::AlignCenter);
            AlignCell(item, 2 * pair + 1, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    for (const Figure& figure : FIGURES)
        lvMoney_->topLevelItem(figure.row)->setText(2 * figure.pair, figure.label);
}

void TVQFrameMoneyEx::InitFrame()
{
    TTZPFrameBase::InitFrame();
    TranslateLabels();
}

void TVQFrameMoneyEx::QueryMoney()
{
    TOperationDataGeneral request;
    const bool answered = request.Execute("PL_QueryMoneyEx");
    for (int index = 0; const Figure& figure : FIGURES) {
        QTreeWidgetItem* item = lvMoney_->topLevelItem(figure.row);
        const bool shown = !figure.shownBy || GetSelfParams().Config.*figure.shownBy;
        item->setText(2 * figure.pair, shown ? labels_[index] : QString());
        if (answered || !shown)
            item->setText(2 * figure.pair + 1, shown ? DefaultMoneyText(request.GetString(figure.field)) : QString());
        ++index;
    }
}

void TVQFrameMoneyEx::TranslateLabels()
{
    LoadListViewCaptions(lvMoney_, "VQFrameMoneyEx");
    for (const Figure& figure : FIGURES)
        labels_ << ReplaceWords(lvMoney_->topLevelItem(figure.row)->text(2 * figure.pair));
}

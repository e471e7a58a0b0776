#include "screens/trading/funds/funds_detail_frame.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/widgets/captions.h"
#include "screens/framework/base/builders.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

enum Column { TYPE_COLUMN, SUBJECT_COLUMN, AMOUNT_COLUMN };

constexpr int COLUMN_WIDTH = 180;
constexpr int ROW_HEIGHT = 22;

/// A code that the table lacks stands for itself.
QString WordOf(const QString& table, const QString& code)
{
    return CodeText(table, code, code);
}

QTreeWidgetItem* MakeItem(const FieldList& movement)
{
    auto* item = new QTreeWidgetItem(QStringList{WordOf("MoneyType", movement.Text("MTYPE")),
                                                 WordOf("ItemMoney", movement.Text("SUBID")), movement.Text("AMONEY")});
    item->setSizeHint(TYPE_COLUMN, {0, ROW_HEIGHT});
    AlignCell(item, TYPE_COLUMN, Qt::AlignCenter);
    AlignCell(item, SUBJECT_COLUMN, Qt::AlignCenter);
    AlignCell(item, AMOUNT_COLUMN, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TVQFrameMoneyMoreEx::TVQFrameMoneyMoreEx()
    : lvMoney_(MakeControl<QTreeWidget>("lvMoney"))
{
    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, lvMoney_);
    lvMoney_->setRootIsDecorated(false);
    lvMoney_->setFrameShape(QFrame::NoFrame);
    lvMoney_->setHeaderLabels({"类型", "资金科目", "变动金额"});
    lvMoney_->header()->setStretchLastSection(false);
    lvMoney_->header()->setDefaultAlignment(Qt::AlignCenter);
    lvMoney_->header()->setDefaultSectionSize(COLUMN_WIDTH);
}

void TVQFrameMoneyMoreEx::InitFrame()
{
    TTZPFrameBase::InitFrame();
    LoadListViewCaptions(lvMoney_, "VQFrameMoneyMoreEx", /*columnsOnly=*/true);
    QueryFundsDetail();
}

void TVQFrameMoneyMoreEx::QueryFundsDetail()
{
    TOperationDataGeneral request;
    if (!request.Execute("PL_QueryFundrail"))
        return;
    QList<QTreeWidgetItem*> items;
    for (const FieldList& movement : request.Answer().Rows())
        items << MakeItem(movement);
    lvMoney_->clear();
    lvMoney_->addTopLevelItems(items);
}

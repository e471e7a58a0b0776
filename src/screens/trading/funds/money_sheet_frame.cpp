#include "screens/trading/funds/money_sheet_frame.h"

#include "core/params/words.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "core/widgets/captions.h"
#include "screens/framework/base/builders.h"

#include <QHeaderView>
#include <QTreeWidget>

MoneySheetFrame::MoneySheetFrame(const Sheet& sheet)
    : lvMoney(MakeControl<QTreeWidget>("lvMoney"))
    , sheet_(sheet)
{
    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, lvMoney);
    lvMoney->setRootIsDecorated(false);
    lvMoney->setFrameShape(QFrame::NoFrame);
    lvMoney->setColumnCount(sheet.firstColumn + 2 * sheet.pairs);
    lvMoney->header()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row <= sheet.figures.back().row; ++row)
        (new QTreeWidgetItem(lvMoney))->setSizeHint(0, {0, sheet.rowHeight});
    for (const Figure& figure : sheet.figures) {
        QTreeWidgetItem* item = lvMoney->topLevelItem(figure.row);
        item->setText(LabelColumn(figure), figure.label);
        AlignCell(item, LabelColumn(figure), Qt::AlignCenter);
        AlignCell(item, LabelColumn(figure) + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void MoneySheetFrame::InitFrame()
{
    TTZPFrameBase::InitFrame();
    LoadListViewCaptions(lvMoney, sheet_.section);
    for (const Figure& figure : sheet_.figures)
        labels_ << ReplaceWords(lvMoney->topLevelItem(figure.row)->text(LabelColumn(figure)));
    GetUnknownOutcomes().Listen(this, [this] {
        if (isVisible())
            QueryMoney();
    });
}

void MoneySheetFrame::QueryMoney()
{
    TOperationDataGeneral request;
    const bool answered = request.Execute(sheet_.protocol).IsAccepted();
    for (int index = 0; const Figure& figure : sheet_.figures) {
        QTreeWidgetItem* item = lvMoney->topLevelItem(figure.row);
        const int column = LabelColumn(figure);
        const bool shown = !figure.shownBy || GetSelfParams().Config.*figure.shownBy;
        item->setText(column, shown ? labels_[index] : QString());
        if (answered || !shown)
            item->setText(column + 1, shown ? DefaultMoneyText(request.GetString(figure.field)) : QString());
        ++index;
    }
}

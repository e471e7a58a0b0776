#include "market/chart/cqcx_menu.h"

#include "market/chart/chart_captions.h"
#include "market/chart/tech_view_control.h"

#include <QActionGroup>

TCqcxMenu::TCqcxMenu(TTechViewControl& chart)
    : QMenu(&chart)
    , chart_(chart)
{
    setObjectName("CqcxMenu");
    const ChartCaptions& captions = MarketCaptions();
    auto* kinds = new QActionGroup(this);
    const auto addKind = [&](const QString& caption, TcqcxKind kind) {
        QAction* item = kinds->addAction(addAction(caption, this, [this, kind] { Choose(kind); }));
        item->setCheckable(true);
        item->setChecked(kind == chart.cqcxKind());
    };
    addKind(captions.RecoverPowerBefore, ckBefore);
    addKind(captions.RecoverPowerAfter, ckAfter);
    addKind(captions.RemovePower, ckNormal);
    addSeparator();

    volumeItem_ = addAction(captions.VolRecoverPower);
    volumeItem_->setCheckable(true);
    volumeItem_->setChecked(true);
    connect(volumeItem_, &QAction::triggered, &chart, &TTechViewControl::SetcqcxNum);
    Choose(chart.cqcxKind());
}

void TCqcxMenu::Choose(TcqcxKind kind)
{
    volumeItem_->setEnabled(kind != ckNormal);
    // Set directly, since only a change of the kind is to drop the series.
    chart_.cqcxNum_ = kind != ckNormal && volumeItem_->isChecked();
    chart_.SetcqcxKind(kind);
}

#include "fundrail/signing/step_bar.h"

#include "controls/drawing/widget_look.h"
#include "fundrail/base/widgets.h"

#include <QHBoxLayout>
#include <QPainter>

namespace fundrail {

namespace {

/// In the order of `Step`. The two pages of further details count as one step.
constexpr std::pair<const char*, const char*> LABELS[]{
    {"Lbl_selbank", "选择银行"}, {"lbl_protocol", "签约协议"}, {"Lbl_mustinput", "必要信息"},
    {"Lbl_mustot1", "附加信息"}, {"Lbl_mustot1", "附加信息"},  {"Lbl_execsign", "执行签约"},
};

void DrawContractAndPen(QPainter& painter)
{
    painter.setBrush(Qt::white);
    painter.drawRect(1, 0, 11, 15);
    for (const int y : {3, 6, 9})
        painter.drawLine(4, y, 9, y);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xD0, 0x60, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(8, 13, 14, 6);
}

void SetBold(QLabel* label, bool bold)
{
    QFont font;
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

StepBar::StepBar(const QList<Step>& steps)
{
    setObjectName("tb_stephint");
    auto* icon = new QLabel;
    icon->setPixmap(DrawIcon(DrawContractAndPen).pixmap(16));
    QLabel* title = MakeLabel("lb_Flow", "签约流程：");
    SetBold(title, true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->addWidget(icon);
    layout->addWidget(title);
    for (const Step step : steps) {
        const auto& [name, caption] = LABELS[int(step)];
        auto* label = findChild<QLabel*>(name);
        if (!label) {
            label = labels_.emplace_back(MakeLabel(name, caption));
            label->setMinimumWidth(84);
            layout->addWidget(label);
        }
        labelOfStep_.insert(step, label);
    }
    layout->addStretch();
    layout->addWidget(MakeLabel("lb_Note", "注意:红色为必填项!", ToQColor(clMaroon)));
}

void StepBar::NumberLabels()
{
    for (int number = 0; QLabel * label : std::as_const(labels_))
        label->setText(QString::number(++number) + "." + label->text());
}

void StepBar::Mark(Step current)
{
    for (QLabel* label : std::as_const(labels_)) {
        const bool marked = label == labelOfStep_.value(current);
        SetFontColor(label, marked ? clRed : clBlack);
        SetBold(label, marked);
    }
}

} // namespace fundrail

#include "controls/lists/label_group.h"

#include "controls/input/handlers.h"

#include <QMetaMethod>
#include <QPainter>

#include <utility>

namespace {

constexpr int RIGHT_MARGIN = 10;

} // namespace

TJXGroupLabel::TJXGroupLabel(LabelOption option, Color highlightColor, QWidget* parent)
    : QAbstractButton(parent)
    , option_(std::move(option))
    , highlightColor_(highlightColor)
{
    setAccessibleName(option_.caption);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TJXGroupLabel::SetSelected(bool selected)
{
    option_.selected = selected;
    update();
}

QSize TJXGroupLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(option_.caption) + 2 * TEXT_INDENT, fontMetrics().height()};
}

void TJXGroupLabel::paintEvent(QPaintEvent*)
{
    const bool lit = option_.selected || underMouse();
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(lit ? highlightColor_ : clWhite));
    painter.setPen(ToQColor(lit ? clWhite : isEnabled() ? highlightColor_ : clGrayText));
    painter.drawText(rect().adjusted(TEXT_INDENT, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, option_.caption);
}

void TJXLabelGroup::AddLabel(const LabelOption& option)
{
    auto* label = new TJXGroupLabel(option, labelFont.color, this);
    connect(label, &QAbstractButton::clicked, this, [this, label] { LabelClick(label); });
    labels_.push_back(label);
    ArrangeLabels();
}

void TJXLabelGroup::Clear()
{
    // One of them may be handling its click.
    for (TJXGroupLabel* label : std::exchange(labels_, {})) {
        label->hide();
        label->disconnect(this);
        label->deleteLater();
    }
    updateGeometry();
}

void TJXLabelGroup::EndUpdate()
{
    updateCount_ = std::max(updateCount_ - 1, 0);
    ArrangeLabels();
}

void TJXLabelGroup::ArrangeLabels()
{
    if (updateCount_ > 0)
        return;

    const QFont font = labelFont.ToQFont();
    const int columnWidth = (width() - leftMargin - RIGHT_MARGIN) / ColumnCount();
    for (int i = 0; i < GetCount(); ++i) {
        TJXGroupLabel* label = labels_[i];
        label->setFont(font);
        label->setGeometry(columnWidth * (i % ColumnCount()) + TJXGroupLabel::TEXT_INDENT,
                           i / ColumnCount() * (rowHeight + rowSpacing) + topMargin, label->sizeHint().width(),
                           rowHeight);
        label->show();
    }
    updateGeometry();
}

QSize TJXLabelGroup::sizeHint() const
{
    const int rows = (GetCount() + ColumnCount() - 1) / ColumnCount();
    return {leftMargin + RIGHT_MARGIN, topMargin + rows * (rowHeight + rowSpacing)};
}

void TJXLabelGroup::resizeEvent(QResizeEvent*)
{
    ArrangeLabels();
}

void TJXLabelGroup::LabelClick(TJXGroupLabel* clicked)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&TJXLabelGroup::OnLabelClick)))
        return;
    for (TJXGroupLabel* label : labels_)
        label->SetSelected(label == clicked);
    Fire(this, &TJXLabelGroup::OnLabelClick, LabelOption(clicked->Option()));
}

/*
 * Keeps a caption next to its control by watching the control's events. Changes of parent,
 * visibility, enabled state or direction go to `FollowControl`, and moves and resizes to `Place`,
 * which computes the position from the control's geometry. The setters store a value and call one
 * of the two again, so the label is always brought up to date from its fields.
 */
#include "controls/edits/bound_label.h"

#include "platform/color.h"

#include <QEvent>

namespace {

constexpr int FIRST_LINE_OFFSET = 4;

} // namespace

TBoundLabel::TBoundLabel(QWidget* control, bool besideFirstLine)
    : control_(control)
    , besideFirstLine_(besideFirstLine)
{
    setObjectName("SubLabel");
    setTextFormat(Qt::PlainText);
    setBuddy(control);
    QPalette colors = palette();
    colors.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    setPalette(colors);
    control->installEventFilter(this);
    // Gives the label its parent, as it was constructed without one.
    FollowControl();
}

void TBoundLabel::SetCaption(const QString& caption)
{
    setText(caption);
    Place();
}

void TBoundLabel::SetPosition(TLabelPosition position)
{
    position_ = position;
    Place();
}

void TBoundLabel::SetSpacing(int pixels)
{
    spacing_ = pixels;
    Place();
}

void TBoundLabel::SetWanted(bool wanted)
{
    wanted_ = wanted;
    FollowControl();
}

// The position must be set before this call, because alignment and margins are chosen here once.
// From then on `Place` does nothing.
void TBoundLabel::JoinLayout()
{
    inLayout_ = true;
    if (position_ == lpAbove)
        return;
    setAlignment(Qt::AlignRight | (besideFirstLine_ ? Qt::AlignTop : Qt::AlignVCenter));
    setContentsMargins(0, besideFirstLine_ ? FIRST_LINE_OFFSET : 0, 0, 0);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

bool TBoundLabel::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        FollowControl();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        Place();
        break;
    default:
        break;
    }
    // The control still gets its event, as the label only listens.
    return false;
}

void TBoundLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Another font changes the size hint, and the label's right or bottom edge has to stay by the
    // control.
    if (event->type() == QEvent::FontChange)
        Place();
}

void TBoundLabel::mousePressEvent(QMouseEvent*)
{
    control_->setFocus();
}

void TBoundLabel::FollowControl()
{
    QWidget* parent = control_->parentWidget();
    // `setParent` hides a widget, so it is called only for a real change, and visibility is set
    // last.
    if (parentWidget() != parent)
        setParent(parent);
    setEnabled(control_->isEnabled());
    setLayoutDirection(control_->layoutDirection());
    Place();
    // Without the test for a parent, the label would open as a window of its own. `isHidden` is
    // false for a control that merely waits for its form to be shown.
    setVisible(parent && wanted_ && !control_->isHidden());
}

void TBoundLabel::Place()
{
    if (inLayout_)
        return;
    // An empty caption takes no width but keeps the height of a line.
    resize(text().isEmpty() ? QSize(0, fontMetrics().height()) : sizeHint());
    const QRect control = control_->geometry();
    // A control at y = 100, a label 16 high and a spacing of 8 put the label at y = 76.
    if (position_ == lpAbove)
        return move(control.left(), control.top() - height() - spacing_);
    // Beside a control 24 high, a label of 16 is moved down by 4 to be centred.
    move(control.left() - width() - spacing_,
         control.top() + (besideFirstLine_ ? FIRST_LINE_OFFSET : (control.height() - height()) / 2));
}

#include "screens/trading/orders/hover_border.h"

#include "controls/input/control_events.h"

#include <QLabel>

void ShowBorderOnHover(QLabel* label)
{
    // The margin holds the border's place, so that the text stays where it is.
    const auto show = [label](bool shown) {
        label->setFrameShape(shown ? QFrame::Box : QFrame::NoFrame);
        label->setMargin(shown ? 0 : 1);
    };
    label->setIndent(0);
    show(false);
    QObject::connect(EventsOf(label), &ControlEvents::OnMouseEnter, label, [show] { show(true); });
    QObject::connect(EventsOf(label), &ControlEvents::OnMouseLeave, label, [show] { show(false); });
}

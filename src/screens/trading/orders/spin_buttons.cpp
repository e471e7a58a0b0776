/*
 * Stacks two buttons in a narrow column and turns their clicks into one signal. It holds no value,
 * so whoever receives `OnStep` does the stepping.
 */
#include "screens/trading/orders/spin_buttons.h"

#include "controls/buttons/control_button.h"
#include "controls/edits/field_layout.h"

namespace {

constexpr int WIDTH = 16;

} // namespace

SpinButtons::SpinButtons(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(WIDTH);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const int direction : {1, -1}) {
        auto* button = AddControl<TQ7ControlButton>(column, direction > 0 ? "btnUp" : "btnDown");
        button->SetStyle(direction > 0 ? cbsUp : cbsDown);
        button->SetRepeatClicks(true);
        // Size hints are ignored, so the buttons adapt to the height of the column.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        connect(button, &TQ7ControlButton::OnClick, this, [this, direction] { emit OnStep(direction); });
    }
}

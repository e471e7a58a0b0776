#include "screens/framework/base/value_table.h"

#include "controls/drawing/widget_look.h"
#include "controls/input/control_events.h"
#include "core/params/texts.h"
#include "core/widgets/control_utilities.h"
#include "platform/font.h"
#include "screens/framework/base/builders.h"

namespace {

constexpr QSize CELL_SIZE(210, 28);
constexpr int INPUT_CELL_HEIGHT = 32;
constexpr int INPUT_WIDTH = 150;
constexpr int TITLE_HEIGHT = 26;
constexpr int CENT_DIGITS = 2;
constexpr int CAPTION_WIDTH = 84;
constexpr QMargins CELL_MARGINS(6, 2, 10, 2);
constexpr QMargins STACK_MARGINS(16, 12, 16, 4);
constexpr int STACK_SPACING = 10;
constexpr Color LINE_COLOR = 0xD9D0C8;
constexpr Color CAPTION_COLOR = 0xF8F0E9;

} // namespace

ValueTable::ValueTable(int columns)
    : grid_(new QGridLayout(this))
    , columns_(columns)
{
    grid_->setContentsMargins({});
    grid_->setSpacing(0);
    for (int column = 0; column < columns; ++column)
        grid_->setColumnStretch(column, 1);
}

TQ7LabelGrid* ValueTable::AddValue(const QString& name, const QString& caption, const QString& value,
                                   const QString& unit)
{
    const int row = grid_->count() / columns_;
    const int column = grid_->count() % columns_;
    auto* cell = AddControl<TQ7LabelGrid>(grid_, name, caption, row, column);
    cell->setMinimumSize(CELL_SIZE);
    cell->SetCaptionWidth(CAPTION_WIDTH);
    cell->SetValue(value);
    cell->SetFocusColor(CAPTION_COLOR);
    cell->SetFrameColor(LINE_COLOR);
    cell->SetFrameSides(sdRight | sdBottom | (row == 0 ? sdTop : 0u) | (column == 0 ? sdLeft : 0u));

    auto* contents = new QHBoxLayout(cell);
    contents->setContentsMargins(CELL_MARGINS);
    contents->addStretch();
    if (!unit.isEmpty()) {
        QLabel* label = MakeLabel(name + "Unit", unit);
        SetFontColor(label, clGrayText);
        contents->addWidget(label);
    }
    return cell;
}

TQ7LabelGrid* ValueTable::AddInput(const QString& name, const QString& caption, QWidget* input, const QString& unit)
{
    TQ7LabelGrid* cell = AddValue(name, caption, {}, unit);
    cell->setMinimumHeight(INPUT_CELL_HEIGHT);
    input->setFixedWidth(INPUT_WIDTH);
    static_cast<QBoxLayout*>(cell->layout())->insertWidget(0, input);
    return cell;
}

TQ7NumericEdit* MakeDecimalEdit(const QString& name, const QString& displayFormat)
{
    auto* edit = MakeControl<TQ7NumericEdit>(name);
    edit->SetIntegersOnly(false);
    edit->SetDisplayFormat(displayFormat);
    return edit;
}

void LimitToCents(QLineEdit* edit)
{
    QObject::connect(EventsOf(edit), &ControlEvents::OnKeyPress, edit, [edit](QChar& key) {
        if (key.isPrint() && !CheckDecimalKey(edit, key, CENT_DIGITS))
            key = {};
    });
}

QBoxLayout* MakeTableStack(QWidget* workArea)
{
    auto* stack = new QVBoxLayout(workArea);
    stack->setContentsMargins(STACK_MARGINS);
    stack->setSpacing(STACK_SPACING);
    return stack;
}

FlatPanel* MakeTitlePanel(const QString& caption)
{
    auto* panel = MakeControl<FlatPanel>("pnlTitle", caption);
    panel->SetColor(clNone);
    panel->setMinimumHeight(TITLE_HEIGHT);
    panel->setFont(TitleFont());
    return panel;
}

QFont TitleFont()
{
    return MakeFont("宋体", 11, {.bold = true});
}

bool RefuseInput(QWidget* edit, const QString& messageKey)
{
    ShowError(messageKey);
    edit->setFocus();
    return false;
}

bool RequirePositive(TQ7NumericEdit* edit, const QString& messageKey)
{
    return edit->FinishEntry() > 0 || RefuseInput(edit, messageKey);
}

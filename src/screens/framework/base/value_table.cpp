#include "screens/framework/base/value_table.h"

#include "controls/drawing/widget_look.h"
#include "controls/theme/theme.h"
#include "platform/font.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/skin_handler.h"

namespace {

constexpr QSize CELL_SIZE(220, 28);
constexpr int CAPTION_WIDTH = 96;
constexpr int INPUT_WIDTH = 150;
constexpr QMargins CELL_MARGINS(6, 1, 6, 1);
constexpr int CELL_SPACING = 6;
constexpr QMargins STACK_MARGINS(16, 12, 16, 4);
constexpr int STACK_SPACING = 10;
constexpr int TITLE_HEIGHT = 26;
constexpr int STAGE_HEIGHT = 28;
constexpr int STAGE_SPACING = 4;

// For a skin that has none of its own.
constexpr Color LINE_COLOR = 0xD9D0C8;
constexpr Color CAPTION_COLOR = 0xF8F0E9;

QBoxLayout* ContentsOf(const TQ7LabelGrid* cell)
{
    return static_cast<QBoxLayout*>(cell->layout());
}

} // namespace

void SetUpCell(TQ7LabelGrid* cell, const QString& name, const QString& caption)
{
    cell->setObjectName(name);
    cell->SetCaption(caption);
    cell->SetCaptionWidth(CAPTION_WIDTH);
    cell->setFixedHeight(CELL_SIZE.height());
    cell->setFont(MakeFont());
    cell->SetFocusColor(CAPTION_COLOR);
    cell->SetFrameColor(LINE_COLOR);
    ApplySkinByClassName(cell);

    auto* contents = new QHBoxLayout(cell);
    contents->setContentsMargins(CELL_MARGINS);
    contents->setSpacing(CELL_SPACING);
}

TQ7LabelGrid* MakeCell(const QString& name, const QString& caption, const QWidgetList& controls)
{
    auto* cell = new TQ7LabelGrid;
    SetUpCell(cell, name, caption);
    for (QWidget* control : controls)
        ContentsOf(cell)->addWidget(control, control == controls.first() ? 1 : 0);
    return cell;
}

TQ7LabelGrid* MakeValueCell(const QString& name, const QString& caption, const QString& value, const QString& unit)
{
    TQ7LabelGrid* cell = MakeCell(name, caption);
    cell->SetValue(value);
    ContentsOf(cell)->addStretch();
    if (!unit.isEmpty())
        ContentsOf(cell)->addWidget(MakeLabel(name + "Unit", unit));
    return cell;
}

ValueTable::ValueTable(int columns)
    : grid_(new QGridLayout(this))
    , columns_(columns)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid_->setContentsMargins({});
    grid_->setSpacing(0);
    for (int column = 0; column < columns; ++column) {
        grid_->setColumnStretch(column, 1);
        grid_->setColumnMinimumWidth(column, CELL_SIZE.width());
    }
}

TQ7LabelGrid* ValueTable::Add(TQ7LabelGrid* cell)
{
    const int row = grid_->count() / columns_;
    const int column = grid_->count() % columns_;
    cell->SetFrameSides(sdRight | sdBottom | (row == 0 ? sdTop : 0u) | (column == 0 ? sdLeft : 0u));
    grid_->addWidget(cell, row, column);
    return cell;
}

TQ7LabelGrid* ValueTable::AddValue(const QString& name, const QString& caption, const QString& value,
                                   const QString& unit)
{
    return Add(MakeValueCell(name, caption, value, unit));
}

TQ7LabelGrid* ValueTable::AddInput(const QString& name, const QString& caption, QWidget* input, const QString& unit)
{
    TQ7LabelGrid* cell = AddValue(name, caption, {}, unit);
    input->setFixedWidth(INPUT_WIDTH);
    ContentsOf(cell)->insertWidget(0, input);
    return cell;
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

QWidget* MakeStageStrip(const QStringList& captions, int current)
{
    auto* strip = MakeControl<QWidget>("pnlStages");
    strip->setFixedHeight(STAGE_HEIGHT);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins({});
    row->setSpacing(STAGE_SPACING);
    for (int index = 0; index < captions.size(); ++index) {
        auto* stage = AddControl<FlatPanel>(row, "pnlStage" + QString::number(index + 1), captions[index], 1);
        stage->SetColor(index == current ? Theme().UI_COLOR_PAGE_SELECT_FRAME : Theme().UI_COLOR_PANEL_FRAME);
        SetFontColor(stage, index == current ? clWhite : Theme().UI_COLOR_DEFAULT_FONT2);
    }
    return strip;
}

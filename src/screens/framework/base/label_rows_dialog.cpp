#include "screens/framework/base/label_rows_dialog.h"

#include "core/params/texts.h"
#include "platform/font.h"

namespace {

constexpr int DIALOG_WIDTH = 360;
constexpr int ROW_HEIGHT = 27;
constexpr int CAPTION_WIDTH = 92;
constexpr int HEADING_HEIGHT = 24;
constexpr QMargins TABLE_MARGINS(10, 6, 10, 0);
constexpr QMargins CELL_MARGINS(6, 0, 6, 0);
constexpr Color LINE_COLOR = 0xD0D0D0;
constexpr Color CAPTION_COLOR = 0xF8F8F8;

} // namespace

LabelRowsDialog::LabelRowsDialog(const QString& title)
    : rows_(new QVBoxLayout)
{
    setWindowTitle(title);
    setMinimumWidth(DIALOG_WIDTH);
    auto* area = new QVBoxLayout(Q7Container1);
    area->setContentsMargins(TABLE_MARGINS);
    area->setSpacing(0);
    area->addLayout(rows_);
    area->addStretch();
}

void LabelRowsDialog::SetHeading(const QString& text)
{
    QLabel* heading = MakeLabel("pnlTitle", text);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(MakeFont("宋体", 10, {.bold = true}));
    heading->setFixedHeight(HEADING_HEIGHT);
    rows_->insertWidget(0, heading);
}

TQ7LabelGrid* LabelRowsDialog::AddRow(const QString& name, const QString& caption, const QWidgetList& controls)
{
    auto* row = MakeControl<TQ7LabelGrid>(name, caption);
    row->setFixedHeight(ROW_HEIGHT);
    row->SetCaptionWidth(CAPTION_WIDTH);
    row->SetFrameColor(LINE_COLOR);
    row->SetFocusColor(CAPTION_COLOR);
    if (std::exchange(hasRows_, true))
        row->SetFrameSides(ALL_SIDES & ~sdTop);
    rows_->addWidget(row);

    auto* cell = new QHBoxLayout(row);
    cell->setContentsMargins(CELL_MARGINS);
    cell->setSpacing(CELL_MARGINS.left());
    for (QWidget* control : controls)
        cell->addWidget(control, control == controls.front() ? 1 : 0);
    return row;
}

TQ7LabelGrid* LabelRowsDialog::AddValueRow(const QString& name, const QString& caption, const QString& value,
                                           QWidget* trailing)
{
    TQ7LabelGrid* row = AddRow(name, caption);
    row->SetValue(value);
    auto* cell = static_cast<QHBoxLayout*>(row->layout());
    cell->addStretch();
    if (trailing)
        cell->addWidget(trailing);
    return row;
}

bool Require(bool sound, const QString& messageKey, QWidget* control)
{
    if (!sound) {
        ShowError(messageKey);
        control->setFocus();
    }
    return sound;
}

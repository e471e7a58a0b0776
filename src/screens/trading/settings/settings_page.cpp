/*
 * Supplies the building blocks of the settings tabs: scrolling sheets, grids with common spacing,
 * edits of a fixed width, grey notes and the link between a button and the controls it enables.
 */
#include "screens/trading/settings/settings_page.h"

#include "controls/drawing/widget_look.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/page_control.h"

#include <QScrollArea>

namespace {

constexpr QMargins PAGE_MARGINS(18, 12, 18, 8);
constexpr int COLUMN_SPACING = 10;
constexpr int ROW_SPACING = 6;
constexpr int FIELD_WIDTH = 120;

} // namespace

void AddScrollingPage(PageControl* pages, const QString& name, const QString& caption, QWidget* contents)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // Lets the contents grow with the pane; scroll bars appear once it is smaller than their
    // minimum size.
    area->setWidgetResizable(true);
    area->setWidget(contents);
    Fill(pages->AddPage(name, caption), area);
}

QGridLayout* MakePageGrid(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(PAGE_MARGINS);
    grid->setHorizontalSpacing(COLUMN_SPACING);
    grid->setVerticalSpacing(ROW_SPACING);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return grid;
}

void KeepTogether(QGridLayout* grid)
{
    // Columns count from 0, so columnCount() names the first one past the end: with 4 columns in
    // use, column 4 takes the stretch. A column added later would land in the stretched one.
    grid->setColumnStretch(grid->columnCount(), 1);
}

TQ7ComboBox* MakeChoice(const QString& name, const QString& caption, const QStringList& items, int selected)
{
    auto* list = MakeControl<TQ7ComboBox>(name, caption);
    list->SetStyle(csDropDownList);
    list->SetItems(items);
    list->SetItemIndex(selected);
    list->setFixedWidth(FIELD_WIDTH);
    return list;
}

TQ7NumericEdit* MakeWholeEdit(const QString& name, const QString& caption, int digits)
{
    auto* edit = MakeControl<TQ7NumericEdit>(name, caption);
    edit->SetMaxLength(digits);
    // The maximum is a row of nines, so `digits` = 4 allows up to 9999. Parse is dereferenced
    // unchecked, which needs `digits` to be at least 1.
    edit->SetMax(*Currency::Parse(QString(digits, u'9')));
    edit->setFixedWidth(FIELD_WIDTH);
    return edit;
}

TQ7NumericEdit* MakeAmountEdit(const QString& name, const QString& caption, int digits)
{
    TQ7NumericEdit* edit = MakeWholeEdit(name, caption, digits);
    // Lifts the length limit set by MakeWholeEdit, which would count the point and the decimals
    // too. The maximum stays in force.
    edit->SetMaxLength(0);
    edit->SetIntegersOnly(false);
    edit->SetDisplayFormat("0.00");
    return edit;
}

QWidget* MakeNote(const QString& text)
{
    QLabel* note = MakeLabel({}, text);
    SetFontColor(note, clGrayText);
    return note;
}

void EnableWith(QAbstractButton* button, const QWidgetList& controls)
{
    for (QWidget* control : controls) {
        // `toggled` reports only changes, so the present state has to be applied once by hand.
        control->setEnabled(button->isChecked());
        QObject::connect(button, &QAbstractButton::toggled, control, &QWidget::setEnabled);
    }
}

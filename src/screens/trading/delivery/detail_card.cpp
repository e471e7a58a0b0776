/*
 * Stacks cells from top to bottom in a scrollable sheet, as an XML description lays down.
 * ShowApplication and ShowStyles both add their cells through AddCell, which places each at
 * nextTop_ and moves that on. Nothing removes cells or resets nextTop_, so a further call
 * continues below what is already there.
 */
#include "screens/trading/delivery/detail_card.h"

#include "controls/panels/label_grid.h"
#include "controls/theme/theme.h"
#include "core/params/words.h"
#include "core/text/delimited_text.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/dialogs/cell_description.h"

namespace {

constexpr int DEFAULT_BUTTON_WIDTH = 60;
constexpr int BUTTON_MARGIN = 5;

// With Kind "1,2", a PICKTYPE of 2 gets the row and 3 doesn't. ZeroHide drops the row also for a
// negative amount.
bool Applies(pugi::xml_node row, const FieldList& application)
{
    const bool hidesZero = SameText(Attribute(row, "ZeroHide"), u"Y");
    return IsInCommaText(application.Text("PICKTYPE"), Attribute(row, "Kind"))
           && (!hidesZero || application.Curr(Attribute(row, "FieldName")) > 0);
}

// Without a caption there is no button. The state condition counts only when both its list and its
// field are given; otherwise the button is offered in every state.
bool OffersButton(pugi::xml_node row, const FieldList& application)
{
    const QString states = Attribute(row, "ButtonVisible");
    const QString field = Attribute(row, "ButtonField");
    return !IsBlank(Attribute(row, "Button"))
           && (IsBlank(states) || IsBlank(field) || IsInCommaText(application.Text(field), states));
}

} // namespace

DetailCard::DetailCard(QWidget* parent)
    : QScrollArea(parent)
{
    auto* sheet = new FlatPanel;
    sheet->SetColor(Theme().UI_COLOR_PANEL_BACK);
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    setWidget(sheet);
}

void DetailCard::ShowApplication(pugi::xml_node root, const FieldList& application)
{
    for (const pugi::xml_node row : CellRows(root)) {
        if (!Applies(row, application))
            continue;
        const QString field = Attribute(row, "FieldName");
        const QString mask = Attribute(row, "MASK");
        // A mask is shown in place of the value, so the cell doesn't hold the real one.
        TQ7LabelGrid* cell = AddCell(row, IsBlank(mask) ? CellValue(row, application.Text(field)) : mask);
        // Named after its field, so that whoever handles OnButtonClick can tell from the cell
        // which field is meant.
        cell->setObjectName(field);
        if (OffersButton(row, application))
            AddButton(row, cell);
    }
}

void DetailCard::ShowStyles(pugi::xml_node root, const std::vector<FieldList>& styles)
{
    // AddCell reads the cell size from the row's parent, so the row has to hang under root. A
    // pugixml node is a handle: the new row stays in the caller's document.
    const pugi::xml_node plainRow = root.append_child("row");
    for (const FieldList& style : styles)
        AddCell(plainRow, style.Text("NUM"))->SetCaption(ReplaceWords(style.Text("STYLENAME")));
}

TQ7LabelGrid* DetailCard::AddCell(pugi::xml_node row, const QString& value)
{
    TQ7LabelGrid* cell = MakeDescribedCell(row, Theme().UI_COLOR_PANEL_BACK, widget());
    cell->SetValue(value);
    cell->SetCaptionAlignMent(Qt::AlignLeft);
    cell->SetWordWrap(true);
    cell->SetFrameColor(clBtnShadow);
    SetFontColor(cell, Theme().UI_COLOR_DEFAULT_FONT);
    cell->SetValueFontColor(Theme().UI_COLOR_DEFAULT_FONT);

    // The parent sets the common size; a height of 0 means that the row has none of its own.
    QSize size = CellSize(row.parent());
    if (const int height = SizeAttribute(row, "Height", 0); height != 0)
        size.setHeight(height);
    cell->setGeometry({{0, nextTop_}, size});
    widget()->setMinimumSize(size.width(), nextTop_ + size.height());
    // One pixel less than the height, so that neighbours share a frame line: cells 30 high start
    // at 0, 29 and 58.
    nextTop_ += size.height() - 1;
    return cell;
}

void DetailCard::AddButton(pugi::xml_node row, TQ7LabelGrid* cell)
{
    // The tag is read now, so a later click doesn't need the XML. The button is a child of the
    // cell, which therefore outlives it.
    TQ7BitBtn* button = MakeButton("btnEdit", Attribute(row, "Button"),
                                   [this, cell, tag = IntAttribute(row, "Tag")] { emit OnButtonClick(tag, cell); });
    const int width = SizeAttribute(row, "ButtonWidth", DEFAULT_BUTTON_WIDTH);
    button->setParent(cell);
    // Relies on the geometry that AddCell has set. In a cell 300 wide, a button of 60 starts at
    // 235.
    button->setGeometry(cell->width() - width - BUTTON_MARGIN, 1, width, cell->height() - 2);
    button->SetColor(cell->GetColor());
    button->SetFlatButtonColor(cell->GetColor());
    button->SetFrameColor(cell->GetColor());
    button->setCursor(Qt::PointingHandCursor);
    SetFontColor(button, Theme().UI_COLOR_RED);
}

/*
 * Draws the frames, buttons, headers, combo boxes and scroll bars of a grid in the theme's colours
 * and leaves the other elements to the Fusion style. The state flags of a style option are first
 * reduced to one `ButtonState`, from which the face and border colours are chosen. Colours are
 * read from `Theme()` at each drawing, so a newly loaded theme shows at the next repaint.
 * `ApplyGridStyle` installs the style on a grid and its present children.
 */
#include "controls/theme/grid_style.h"

#include "controls/drawing/arrows.h"
#include "controls/drawing/frames.h"
#include "controls/theme/theme.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

// Exactly one applies to a button at a time; `StateOf` settles which when several flags are set.
enum class ButtonState { Default, Normal, Hot, Pressed, Disabled };

// The order of the tests is the order of precedence: disabled, pressed, hot, default. A default
// button under the mouse is therefore `Hot` and loses its double border until the mouse leaves.
ButtonState StateOf(const QStyleOption& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return ButtonState::Disabled;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        return ButtonState::Pressed;
    if (option.state & QStyle::State_MouseOver)
        return ButtonState::Hot;
    // The cast gives null for options that are not push buttons, such as those of combo boxes and
    // scroll bars, which can thus never be `Default`.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && button->features & QStyleOptionButton::DefaultButton ? ButtonState::Default : ButtonState::Normal;
}

Color FaceColor(ButtonState state)
{
    // Default, normal and disabled buttons share one face and differ only in their borders.
    return state == ButtonState::Hot       ? Theme().cxGrid_ButtonHotColor
           : state == ButtonState::Pressed ? Theme().cxGrid_ButtonPressedColor
                                           : Theme().cxGrid_ButtonDefaultColor;
}

Color BorderColor(ButtonState state)
{
    switch (state) {
    case ButtonState::Default:
        return Theme().cxGrid_ButtonBorderDefaultColor;
    case ButtonState::Normal:
        return Theme().cxGrid_ButtonBorderNormalColor;
    case ButtonState::Disabled:
        return Theme().cxGrid_ButtonBorderDisabledColor;
    // Hot and pressed buttons share this border and differ in their faces.
    default:
        return Theme().cxGrid_ButtonBorderOtherColor;
    }
}

void DrawButton(QPainter& painter, const QRect& rect, ButtonState state)
{
    // Passing one colour for both halves of the bevel makes it a flat border, two pixels thick for
    // the default button and one for the rest.
    const int rings = state == ButtonState::Default ? 2 : 1;
    FillRect(painter, DrawBevelSides(painter, rect, BorderColor(state), BorderColor(state), ALL_SIDES, rings),
             FaceColor(state));
}

void DrawDropDownButton(QPainter& painter, const QRect& rect, ButtonState state)
{
    // Only an active button gets the special border and arrow colours. Otherwise it looks like any
    // other button with a symbol on it.
    const bool active = state == ButtonState::Hot || state == ButtonState::Pressed;
    if (active)
        FillRect(painter, DrawBorder(painter, rect, Theme().cxGrid_DropDownButtonBorderColor), FaceColor(state));
    else
        DrawButton(painter, rect, state);
    FillArrow(painter, rect, ArrowDirection::Down,
              active ? Theme().cxGrid_DropDownButtonArrowColor : Theme().cxGrid_ButtonSymbolColor);
}

void DrawSortingMark(QPainter& painter, const QRect& rect, bool ascending)
{
    // The sign of `base` flips the mark. Ascending gives (-3, 3), (-3, 2), (0, -3), (3, 2), (3,
    // 3), with the tip at the top; descending mirrors the y values, with the tip at the bottom.
    const int base = ascending ? 3 : -3;
    const QPolygon outline =
        QPolygon({{-3, base}, {-3, base * 2 / 3}, {0, -base}, {3, base * 2 / 3}, {3, base}}).translated(rect.center());
    // Strokes run in the order left edge, left slope, right slope, right edge, base. The first
    // three, or two when descending, use the second arrow colour.
    const int lightStrokes = ascending ? 3 : 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < outline.size(); ++i) {
        painter.setPen(
            ToQColor(i < lightStrokes ? Theme().cxGrid_SortingMarkArrowColor2 : Theme().cxGrid_SortingMarkArrowColor1));
        // The remainder leads the last stroke back to the first point, closing the outline.
        painter.drawLine(outline[i], outline[(i + 1) % outline.size()]);
    }
    painter.restore();
}

} // namespace

GridStyle::GridStyle(QObject* parent)
    : QProxyStyle("Fusion")
{
    // The `QProxyStyle` constructor that takes a style name has no parent parameter, so ownership
    // is set here.
    setParent(parent);
}

void GridStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_Frame:
        DrawBorder(*painter, option->rect, Theme().cxGrid_GridBorderColor);
        break;
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
        DrawButton(*painter, option->rect, StateOf(*option));
        break;
    case PE_IndicatorHeaderArrow:
        // A header view asks for `SortDown` when its order is ascending.
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
            DrawSortingMark(*painter, option->rect, header->sortIndicator == QStyleOptionHeader::SortDown);
        break;
    default:
        // Whatever is not handled above must be passed on, or it would not be drawn at all.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void GridStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element != CE_HeaderSection && element != CE_HeaderEmptyArea)
        return QProxyStyle::drawControl(element, option, painter, widget);
    painter->fillRect(option->rect, option->palette.button());
    // Each section draws only its right and bottom lines, so neighbours do not double the line
    // between them. The empty area behind the last section needs just the bottom one.
    DrawBorderSides(*painter, option->rect, Theme().cxGrid_HeaderBorderColor,
                    element == CE_HeaderSection ? sdRight | sdBottom : sdBottom);
}

void GridStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // Null if the option is of another kind; a scroll bar without slider data then goes to the
    // base style.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && slider) {
        DrawScrollBar(*slider, *painter, widget);
    } else if (control == CC_ComboBox) {
        painter->fillRect(DrawBorder(*painter, option->rect, Theme().cxGrid_GridBorderColor), option->palette.base());
        // The arrow button takes the state of the whole combo box, so it turns hot wherever the
        // mouse is over the box.
        DrawDropDownButton(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget), StateOf(*option));
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void GridStyle::DrawScrollBar(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget) const
{
    const auto area = [&](SubControl part) { return subControlRect(CC_ScrollBar, &option, part, widget); };
    const auto drawPart = [&](SubControl part) {
        // Only the active part shows the state of the bar: while the slider is dragged, the two
        // end buttons stay `Normal`.
        DrawButton(painter, area(part), option.activeSubControls & part ? StateOf(option) : ButtonState::Normal);
    };
    FillRect(painter, option.rect, Theme().cxGrid_ScrollBarBack1);
    // Painted over the first fill, so the track has one colour before the slider and another after
    // it. The buttons and arrows follow, as they lie on top.
    FillRect(painter, area(SC_ScrollBarAddPage), Theme().cxGrid_ScrollBarBack2);
    for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSlider})
        drawPart(part);

    const bool across = option.orientation == Qt::Horizontal;
    const Color symbol = Theme().cxGrid_ButtonSymbolColor;
    FillArrow(painter, area(SC_ScrollBarSubLine), across ? ArrowDirection::Left : ArrowDirection::Up, symbol);
    FillArrow(painter, area(SC_ScrollBarAddLine), across ? ArrowDirection::Right : ArrowDirection::Down, symbol);
}

void ApplyGridStyle(QWidget* grid)
{
    // `GridStyle` has no `Q_OBJECT`, so `qobject_cast` cannot be used to recognise it.
    QStyle* style = dynamic_cast<GridStyle*>(grid->style());
    // `QWidget::setStyle` does not take ownership, so the grid becomes the style's parent and
    // deletes it.
    if (!style)
        style = new GridStyle(grid);
    grid->setStyle(style);
    // A style set on a widget is not handed down to its children, so each gets it explicitly, at
    // any depth.
    for (QWidget* child : grid->findChildren<QWidget*>())
        child->setStyle(style);
}

void DrawFooterSeparator(QPainter& painter, const QRect& footer)
{
    // Only the top side is drawn; the fill and the other sides are left to the caller.
    DrawBorderSides(painter, footer, Theme().cxGrid_FooterSeparatorColor, sdTop);
}

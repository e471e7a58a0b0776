#include "screens/framework/grid/grid_header.h"

#include "controls/drawing/frames.h"
#include "controls/theme/theme.h"
#include "screens/framework/grid/filter_dialog.h"
#include "screens/framework/grid/grid_parts.h"
#include "screens/framework/grid/grid_view.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStringListModel>

namespace {

constexpr int BUTTON_SIZE = 13;
constexpr int BUTTON_MARGIN = 4;
constexpr int SORT_MARK_WIDTH = 16;
constexpr int MIN_COLUMN_WIDTH = 20;
constexpr int LIST_MIN_WIDTH = 120;
constexpr int LIST_MAX_ROWS = 12;

/// The entries above a column's values.
enum ListEntry { ENTRY_ALL, ENTRY_CUSTOM, ENTRY_BLANK, ENTRY_NOT_BLANK };

void DrawHeaderCell(QPainter& painter, const QHeaderView& header, const QRect& rect, GridLook look, const QBrush& brush)
{
    if (look == GridLook::UltraFlat) {
        QStyleOptionHeader option;
        option.rect = rect;
        option.palette.setBrush(QPalette::Button, brush);
        return header.style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, &header);
    }
    painter.fillRect(rect, brush);
    if (look == GridLook::Office) {
        QLinearGradient shine(rect.topLeft(), rect.bottomLeft());
        shine.setStops({{0, QColor(255, 255, 255, 200)}, {1, QColor(255, 255, 255, 0)}});
        painter.fillRect(rect, shine);
    }
    DrawSides(painter, rect, look == GridLook::Standard ? clBtnHighlight : clNone, clBtnShadow, ALL_SIDES);
}

void DrawSortMark(QPainter& painter, const QHeaderView& header, const QRect& section, bool descending)
{
    QStyleOptionHeader option;
    option.rect = {section.left(), section.top(), SORT_MARK_WIDTH, section.height()};
    option.sortIndicator = descending ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
    header.style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter, &header);
}

void DrawFilterButton(QPainter& painter, const QRect& button, bool hot)
{
    if (hot) {
        painter.fillRect(button, ToQColor(Theme().cxGrid_DropDownButtonBorderColor));
        painter.fillRect(button.adjusted(1, 1, -1, -1), ToQColor(Theme().cxGrid_ButtonHotColor));
    }
    const QPolygonF funnel({{-4, -3.5}, {4, -3.5}, {1, 0.5}, {1, 4}, {-1, 3}, {-1, 0.5}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(hot ? Theme().cxGrid_DropDownButtonArrowColor : Theme().cxGrid_ButtonSymbolColor));
    painter.drawPolygon(funnel.translated(QRectF(button).center()));
}

void ApplyEntry(GridView& view, int column, const QModelIndex& entry)
{
    GridModel& model = view.Model();
    const QString field = model.Columns()[column].fieldName;
    GridFilter conditions;
    switch (entry.row()) {
    case ENTRY_ALL:
        break;
    case ENTRY_CUSTOM:
        return ShowColumnFilterDialog(view, column);
    case ENTRY_BLANK:
        conditions.conditions = {{field, FilterOperator::Blank}};
        break;
    case ENTRY_NOT_BLANK:
        conditions.conditions = {{field, FilterOperator::NotBlank}};
        break;
    default:
        conditions.conditions = {{field, FilterOperator::Equal, {entry.data().toString()}}};
    }
    model.SetFilter(WithColumnFilter(model.Filter(), field, conditions));
}

} // namespace

GridHeader::GridHeader(GridView& view)
    : QHeaderView(Qt::Horizontal, &view)
    , view_(view)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(MIN_COLUMN_WIDTH);
    setMouseTracking(true);
    connect(this, &QHeaderView::sectionClicked, this, &GridHeader::Sort);
}

QRect GridHeader::FilterButton(int column) const
{
    if (column < 0 || !view_.Options().columnFilterVisible || !view_.Model().Columns()[column].filterable)
        return {};
    const int right = sectionViewportPosition(column) + sectionSize(column);
    return {right - BUTTON_SIZE - BUTTON_MARGIN, (height() - BUTTON_SIZE) / 2, BUTTON_SIZE, BUTTON_SIZE};
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    const GridOptions& options = view_.Options();
    const GridModel& model = view_.Model();
    const GridColumn& shown = model.Columns()[column];

    painter->save();
    DrawHeaderCell(*painter, *this, rect, options.look,
                   shown.background ? ToQColor(*shown.background) : options.header.Brush());
    const bool ownStyle = shown.background && shown.font;
    painter->setFont((ownStyle ? *shown.font : options.header.font).ToQFont());
    painter->setPen(ToQColor(ownStyle ? shown.font->color : options.header.textColor));
    DrawCellText(*painter, rect, shown.caption, Qt::AlignHCenter);

    for (const SortKey& key : model.SortKeys()) {
        if (key.column == column)
            DrawSortMark(*painter, *this, rect, key.descending);
    }
    const QRect button = FilterButton(column);
    if (!button.isEmpty() && (column == hotColumn_ || model.Filter().Mentions(shown.fieldName)))
        DrawFilterButton(*painter, button, column == hotColumn_);
    painter->restore();
}

void GridHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    const int end = length() - offset();
    QPainter painter(viewport());
    if (end < width())
        DrawHeaderCell(painter, *this, {end, 0, width() - end + 1, height()}, view_.Options().look,
                       view_.Options().header.Brush());
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const int column = logicalIndexAt(position);
    if (event->button() == Qt::LeftButton && FilterButton(column).contains(position))
        DropDownValues(column);
    else
        QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseMoveEvent(QMouseEvent* event)
{
    SetHotColumn(logicalIndexAt(event->position().toPoint()));
    QHeaderView::mouseMoveEvent(event);
}

void GridHeader::leaveEvent(QEvent* event)
{
    SetHotColumn(-1);
    QHeaderView::leaveEvent(event);
}

void GridHeader::contextMenuEvent(QContextMenuEvent* event)
{
    if (!view_.Options().columnsQuickCustomization)
        return event->ignore();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    view_.FillColumnMenu(menu);
    menu->popup(event->globalPos());
}

void GridHeader::Sort(int column)
{
    GridModel& model = view_.Model();
    if (!model.Columns()[column].sortable)
        return;
    std::vector<SortKey> keys = model.SortKeys();
    const auto isThisColumn = [column](const SortKey& key) { return key.column == column; };
    if (!QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        std::erase_if(keys, std::not_fn(isThisColumn));
    if (const auto key = std::find_if(keys.begin(), keys.end(), isThisColumn); key != keys.end())
        key->descending = !key->descending;
    else
        keys.push_back({column});
    model.SetSortKeys(std::move(keys));
}

void GridHeader::DropDownValues(int column)
{
    const QStringList entries =
        QStringList{"(全部)", "(自定义...)", "(空白)", "(非空白)"} + view_.Model().DistinctTexts(column);
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* list = new QListView(popup);
    list->setObjectName("FilterValues");
    list->setFont(view_.font());
    list->setModel(new QStringListModel(entries, list));
    list->setEditTriggers(NoEditTriggers);
    list->setUniformItemSizes(true);
    list->setSpacing(2);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const auto choose = [this, popup, column](const QModelIndex& entry) {
        if (popup->isHidden())
            return;
        popup->close();
        ApplyEntry(view_, column, entry);
    };
    connect(list, &QListView::clicked, this, choose);
    connect(list, &QListView::activated, this, choose);

    const int rowHeight = list->sizeHintForRow(0) + 2 * list->spacing();
    const int rows = std::min(static_cast<int>(entries.size()), LIST_MAX_ROWS);
    list->resize(std::max(sectionSize(column), LIST_MIN_WIDTH), rows * rowHeight + 2 * list->frameWidth() + 2);
    popup->setGeometry({viewport()->mapToGlobal(QPoint(sectionViewportPosition(column), height())), list->size()});
    popup->show();
    list->setFocus();
}

void GridHeader::SetHotColumn(int column)
{
    if (std::exchange(hotColumn_, column) != column)
        viewport()->update();
}

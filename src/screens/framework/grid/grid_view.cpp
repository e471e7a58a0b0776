/*
 * Shows a GridModel as a table and keeps the current row, the column widths and the meaning of a
 * click steady while the data changes. Single clicks and the space bar meet in Activate, which
 * toggles check boxes through the data set and reports links. The current row is remembered by its
 * record's serial, so it can be found again after a model reset. Each column has an own width and
 * a width on screen; FitColumns works out the second from the first, and `fitting_` keeps the
 * header's signals from being taken for a drag meanwhile.
 */
#include "screens/framework/grid/grid_view.h"

#include "controls/input/handlers.h"
#include "screens/framework/grid/grid_delegate.h"
#include "screens/framework/grid/grid_header.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

constexpr int EMPTY_TEXT_HEIGHT = 80;

bool IsClickable(const GridColumn& column)
{
    return column.kind == ColumnKind::Link || column.kind == ColumnKind::Buttons;
}

/// Drops the second half of a double click when the first has taken its row from under the pointer. Qt would make it
/// a click on the row that has moved up, and so cancel two orders in place of one.
class StrayClickFilter : public QObject {
public:
    explicit StrayClickFilter(QTableView& view)
        : QObject(&view)
        , view_(view)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The cast holds for mouse events only, so both uses come after a test of the event's
        // type.
        const auto cell = [&] { return view_.indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()); };
        if (event->type() == QEvent::MouseButtonPress)
            pressed_ = cell();
        return event->type() == QEvent::MouseButtonDblClick && pressed_ != cell();
    }

private:
    const QTableView& view_;
    // Persistent, so it follows its row and turns invalid when the row is removed. After a press
    // on row 3 that removes it, the old row 4 lies under the pointer as row 3, but no longer
    // equals this index. A plain index would still match.
    QPersistentModelIndex pressed_;
};

} // namespace

GridView::GridView(QWidget* parent)
    : QTableView(parent)
    , model_(new GridModel(this))
    , header_(new GridHeader(*this))
{
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(new GridDelegate(*this));
    setFrameShape(NoFrame);
    setShowGrid(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // Without tracking, moves arrive only while a button is held, and the hand cursor would not
    // appear over links.
    setMouseTracking(true);
    viewport()->installEventFilter(new StrayClickFilter(*this));
    verticalHeader()->hide();
    // Qt would otherwise raise a small row height to the style's minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetOptions({});

    connect(this, &QTableView::clicked, this, &GridView::Activate);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A copy, so that the field name survives if what the toggle sets off replaces the
        // columns.
        const GridColumn column = model_->Columns()[index.column()];
        // Qt reports a plain click for the first half of a double click only. Two quick clicks on
        // a check box thus toggle it once through Activate and once here.
        if (column.kind == ColumnKind::Check)
            ToggleCheck(index);
        Fire(this, &GridView::CellDoubleClicked, column.fieldName);
    });
    // Connected after `setModel`, so the view's own reset, which drops the current index, has
    // already run when the row is restored.
    connect(model_, &GridModel::modelReset, this, &GridView::RestoreCurrentRow);
    connect(model_, &GridModel::rowsInserted, this, [this] {
        if (!currentIndex().isValid())
            FocusRow(0);
    });
    connect(header_, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { ColumnResized(column, width); });
    // A move changes no own width, but the rounding of the stretch goes by position, and listeners
    // need ColumnsLaidOut.
    connect(header_, &QHeaderView::sectionMoved, this, &GridView::FitColumns);
}

void GridView::SetOptions(const GridOptions& options)
{
    options_ = options;
    setFont(options_.content.font.ToQFont());
    verticalHeader()->setDefaultSectionSize(options_.dataRowHeight);
    header_->setFixedHeight(std::max(options_.headerHeight, 0));
    FitColumns();
    viewport()->update();
    emit OptionsChanged();
}

void GridView::SetColumnAutoWidth(bool on)
{
    options_.columnsAutoWidth = on;
    FitColumns();
}

void GridView::SetColumns(std::vector<GridColumn> columns, const std::vector<Field>& fields)
{
    {
        // Loading and moving sections raises the header's signals before the widths are known. The
        // inner block ends the guard before FitColumns, which returns at once while it is set; the
        // guard is also undone if the model raises.
        const QScopedValueRollback fitting(fitting_, true);
        model_->SetColumns(std::move(columns), fields);
        withheld_.clear();
        ownWidths_.clear();
        for (int column = 0; column < model_->columnCount(); ++column) {
            ownWidths_.push_back(model_->Columns()[column].width);
            // Undoes any dragged order from the left. With 2, 0, 1 on screen, moving column 0
            // gives 0, 2, 1 and moving column 1 gives 0, 1, 2; places already filled stay as they
            // are.
            header_->moveSection(header_->visualIndex(column), column);
            setColumnHidden(column, !model_->Columns()[column].visible);
        }
    }
    FitColumns();
}

std::vector<int> GridView::OrderedColumns() const
{
    std::vector<int> columns;
    columns.reserve(header_->count());
    for (int position = 0; position < header_->count(); ++position)
        columns.push_back(header_->logicalIndex(position));
    return columns;
}

std::vector<int> GridView::VisibleColumns() const
{
    std::vector<int> columns = OrderedColumns();
    std::erase_if(columns, [this](int column) { return isColumnHidden(column); });
    return columns;
}

void GridView::SetColumnVisible(int column, bool visible)
{
    {
        // Hiding or showing a section is reported as a resize, which must not overwrite the own
        // widths.
        const QScopedValueRollback fitting(fitting_, true);
        setColumnHidden(column, !visible);
    }
    FitColumns();
}

void GridView::Withhold(int column)
{
    // SetColumns empties this set, so a screen has to withhold its columns again after each call.
    withheld_.insert(column);
    SetColumnVisible(column, false);
}

void GridView::FillColumnMenu(QMenu* menu)
{
    for (const int column : OrderedColumns()) {
        const GridColumn& described = model_->Columns()[column];
        if (!described.offered || IsWithheld(column))
            continue;
        QAction* item = menu->addAction(described.caption);
        item->setObjectName(described.fieldName);
        item->setCheckable(true);
        item->setChecked(!isColumnHidden(column));
        // `triggered` comes from the user's choice and not from `setChecked` above. The item holds
        // the column's number, so the menu must not outlast a change of columns.
        connect(item, &QAction::triggered, this, [this, column](bool checked) { SetColumnVisible(column, checked); });
    }
}

// Goes by the serial instead of the row number, which may already belong to another record. Gives
// nothing when no cell is current or the record has gone.
std::optional<GridRow> GridView::CurrentRow() const
{
    const auto record = currentIndex().isValid() ? model_->Data().FindSerial(currentSerial_) : std::nullopt;
    return record ? std::optional(model_->Data().RowAt(*record)) : std::nullopt;
}

void GridView::FocusRow(int row)
{
    // Lets callers ask for row 0 of an empty grid.
    if (row < 0 || row >= model_->rowCount())
        return;
    // Qt would scroll sideways too, and every reload would take the trader away from the columns at the right.
    const int sideways = horizontalScrollBar()->value();
    // `columnAt` gives -1 where there is no column, hence the lower bound of 0.
    const int leftmostInView = std::max(columnAt(0), 0);
    setCurrentIndex(model_->index(row, currentIndex().isValid() ? currentIndex().column() : leftmostInView));
    horizontalScrollBar()->setValue(sideways);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    const TMemDataSet& data = model_->Data();
    // An invalid index, or a record number past the end of the set, leaves the old serial in
    // place, and RestoreCurrentRow can still look for it.
    if (current.isValid() && model_->RecordAt(current.row()) < data.Records().RowCount())
        currentSerial_ = data.SerialAt(model_->RecordAt(current.row()));
    viewport()->update();
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    // Space on a current cell does not reach Qt, whatever the column, so it cannot change the
    // selection.
    if (event->key() != Qt::Key_Space || !current.isValid())
        return QTableView::keyPressEvent(event);

    // A held key must not go on to act on the row that moves up.
    const GridColumn& column = model_->Columns()[current.column()];
    if ((column.IsCheck() || IsClickable(column)) && !event->isAutoRepeat())
        Activate(current);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool clickable = index.isValid() && IsClickable(model_->Columns()[index.column()]);
    viewport()->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitColumns();
}

void GridView::paintEvent(QPaintEvent* event)
{
    {
        // Qt allows one painter on a widget at a time, so this one must be gone before the base
        // class opens its own. The cells are then drawn over the background.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), options_.background.Brush());
        if (model_->rowCount() == 0 && model_->columnCount() > 0) {
            painter.setPen(ToQColor(clGrayText));
            // The text is centred in the top 80 pixels, so at height 40 in a tall view, or in the
            // whole view if that is lower.
            const QRect area(0, 0, viewport()->width(), std::min(viewport()->height(), EMPTY_TEXT_HEIGHT));
            painter.drawText(area, Qt::AlignCenter, "暂无数据");
        }
    }
    QTableView::paintEvent(event);
}

void GridView::Activate(const QModelIndex& index)
{
    const GridColumn& column = model_->Columns()[index.column()];
    // Settled before the toggle, since the handlers it sets off may replace the columns and leave
    // `column` dangling. The toggle comes before the signal so that listeners read the new value.
    const bool reported = IsClickable(column) || column.kind == ColumnKind::GlyphCheck;
    if (column.IsCheck())
        ToggleCheck(index);
    if (reported)
        Fire(this, &GridView::LinkClicked);
}

void GridView::ToggleCheck(const QModelIndex& index)
{
    const bool checked = model_->ValueAt(index.row(), index.column()).AsBoolean();
    const QString& field = model_->Columns()[index.column()].fieldName;
    // The write may move or hide the row at once if the grid is sorted or filtered by this field,
    // so `index` must not be relied on afterwards.
    model_->Data().SetText(model_->RecordAt(index.row()), field, checked ? "0" : "1");
}

void GridView::RestoreCurrentRow()
{
    const auto record = model_->Data().FindSerial(currentSerial_);
    // A record that is filtered out has row -1, which becomes 0; a record that no longer exists
    // also leads to the first row.
    FocusRow(record ? std::max(model_->RowOfRecord(*record), 0) : 0);
}

void GridView::ColumnResized(int column, int width)
{
    // Neither the widths set by FitColumns nor the 0 reported for a hidden section is a drag. Two
    // columns of own width 100 stretched to 200 each, with the first dragged to 250, end with own
    // widths 250 and 200.
    if (fitting_ || width == 0 || column >= std::ssize(ownWidths_))
        return;
    // The trader drags one edge, so the stretch that the other columns have now becomes their own.
    for (const int visible : VisibleColumns())
        ownWidths_[visible] = columnWidth(visible);
    FitColumns();
}

void GridView::FitColumns()
{
    if (fitting_)
        return;
    const QScopedValueRollback fitting(fitting_, true);
    const std::vector<int> columns = VisibleColumns();
    int ownTotal = 0;
    for (const int column : columns)
        ownTotal += ownWidths_[column];

    // Columns wider than the view are not shrunk; the spare is then 0 and the view scrolls.
    int spare = options_.columnsAutoWidth ? std::max(viewport()->width() - ownTotal, 0) : 0;
    for (const int column : columns) {
        // Each column takes its part of what is still left, so rounding loses no pixel. Three
        // columns of 100 in a view of 401 share 101 as 33, 34 and 34. The product is 64-bit so
        // that it cannot overflow, and a total of 0 is not divided by.
        const int share = ownTotal > 0 ? static_cast<int>(qint64{spare} * ownWidths_[column] / ownTotal) : 0;
        setColumnWidth(column, ownWidths_[column] + share);
        spare -= share;
        ownTotal -= ownWidths_[column];
    }
    emit ColumnsLaidOut();
}

/*
 * Shows the quote list with columns that scroll sideways by being hidden, and gathers quote
 * changes into few repaints. WareChanged only notes a change and starts a single-shot timer, whose
 * handler then repaints the rows or flashing columns concerned. Widths are kept in `widths_` by
 * logical column, and the scroll range is worked out from them and the header's current order. A
 * new layout must pass through DropColumns, the model and TakeColumns in that order, with
 * `keepingFocus_` set so that the reset is not reported as a change of focus.
 */
#include "screens/framework/market/ui_market_grid.h"

#include "controls/input/handlers.h"
#include "market/quotes/market_manager.h"
#include "platform/environment.h"
#include "platform/font.h"
#include "screens/framework/market/quote_cell.h"
#include "screens/framework/market/quote_delegate.h"
#include "screens/framework/market/quote_header.h"
#include "screens/framework/market/quote_model.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

constexpr int ROW_HEIGHT = 23;
// Applies when the layout names no number. The row numbers come on top, so two columns then stay
// in place.
constexpr int DEFAULT_FIXED_NUM = 1;

} // namespace

TUIMarketGrid::TUIMarketGrid(QWidget* parent)
    : QTableView(parent)
    , model_(new QuoteModel(this))
    , midBar_(new QScrollBar(Qt::Horizontal, this))
{
    auto* header = new QuoteHeader(*model_, this);
    setHorizontalHeader(header);
    setItemDelegate(new QuoteDelegate(*model_, this));
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    setFrameShape(NoFrame);
    setShowGrid(false);
    setTabKeyNavigation(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::black);
    setPalette(colors);

    midBar_->setObjectName("MidBar");
    midBar_->hide();
    connect(midBar_, &QScrollBar::valueChanged, this, &TUIMarketGrid::ScrollColumns);
    connect(header, &QHeaderView::sectionClicked, this, &TUIMarketGrid::ToggleSort);
    // The second of two quick clicks arrives as a double click, not as a click. Without this
    // connection it would not turn the sort.
    connect(header, &QHeaderView::sectionDoubleClicked, this, &TUIMarketGrid::ToggleSort);
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { ColumnResized(column, width); });
    connect(header, &QHeaderView::sectionMoved, this, [this](int, int from, int to) { ColumnMoved(from, to); });

    updateTimer_.setSingleShot(true);
    connect(&updateTimer_, &QTimer::timeout, this, &TUIMarketGrid::RepaintChangedRows);
    flashTimer_.setSingleShot(true);
    flashTimer_.setTimerType(Qt::PreciseTimer);
    connect(&flashTimer_, &QTimer::timeout, this, &TUIMarketGrid::RepaintFlashingColumns);
}

void TUIMarketGrid::SetManager(TMarketManageClass* manager)
{
    // This also removes the lambda's connection, since the grid is its context object. Otherwise a
    // replaced manager would go on reporting changes here.
    if (model_->Manager())
        model_->Manager()->disconnect(this);
    model_->SetManager(manager);
    if (!manager)
        return;
    connect(manager, &TMarketManageClass::OnWareChange, this, &TUIMarketGrid::WareChanged);
    connect(manager, &TMarketManageClass::OnBlockEndUpdate, this, [this] { viewport()->update(); });
}

void TUIMarketGrid::LoadLayout(const QString& file)
{
    const std::optional<MarketLayout> layout = ReadMarketLayout(file);
    if (!layout)
        return;
    // Resetting the model clears the current index, and restoring it below would look like a move
    // to another row. The rollback lifts the flag on every way out.
    const QScopedValueRollback keeping(keepingFocus_, true);
    const int focusedRow = currentIndex().row();
    DropColumns();
    model_->SetLayout(*layout);
    horizontalHeader()->setFont(MakeFont(layout->FontName, layout->FontSize));
    TakeColumns();
    setCurrentIndex(model_->index(focusedRow, 0));
}

bool TUIMarketGrid::SaveLayout(const QString& file) const
{
    MarketLayout layout = model_->Layout();
    // FixedCount includes the row numbers, which the file does not know: 3 fixed columns on screen
    // are stored as 2.
    layout.FixedNum = FixedCount() - 1;
    layout.Columns.clear();
    // Going by position writes the columns in the order on screen, including moves by the user.
    // The widths come from `widths_`, as the header gives 0 for a column that is scrolled out.
    for (int position = QuoteModel::ROW_NUMBERS + 1; position < model_->columnCount(); ++position) {
        const int column = horizontalHeader()->logicalIndex(position);
        layout.Columns.emplace_back(model_->Column(column)).Width = widths_[column];
    }
    return WriteMarketLayout(file, layout);
}

void TUIMarketGrid::SetRowCount(int count)
{
    const QScopedValueRollback keeping(keepingFocus_, true);
    // Must precede the removal, or Qt would move the current index to a neighbouring row that is
    // left.
    if (currentIndex().row() >= count)
        selectionModel()->clear();
    model_->SetRowCount(count);
    viewport()->update();
}

void TUIMarketGrid::SortByColumn(const QString& id)
{
    ToggleSort(model_->FindColumn(id));
}

std::optional<WareRef> TUIMarketGrid::FocusedWare() const
{
    const TWareClass* ware = model_->WareAt(currentIndex().row());
    return ware ? std::optional(WareRef{ware->BlockID(), ware->WareID()}) : std::nullopt;
}

void TUIMarketGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Aiming at the row numbers keeps Qt from scrolling sideways to the cell's own column. Only
    // the vertical part of the request remains.
    QTableView::scrollTo(index.siblingAtColumn(QuoteModel::ROW_NUMBERS), hint);
}

void TUIMarketGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A move within the same row and the loss of the current index are both left unreported.
    if (!keepingFocus_ && current.isValid() && current.row() != previous.row())
        Fire(this, &TUIMarketGrid::OnFocusChanged);
}

void TUIMarketGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The base class has just given Qt's own bar a range from the header's length. An empty range
    // keeps it from shifting the fixed columns, even though it is hidden.
    horizontalScrollBar()->setRange(0, 0);
    FitMidBar();
}

void TUIMarketGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Fire(this, &TUIMarketGrid::OnOpen);
        return;
    case Qt::Key_Left:
        // The bar keeps itself within its range, so the key does nothing at either end.
        return midBar_->triggerAction(QScrollBar::SliderSingleStepSub);
    case Qt::Key_Right:
        return midBar_->triggerAction(QScrollBar::SliderSingleStepAdd);
    case Qt::Key_Home:
        return setCurrentIndex(model_->index(0, 0));
    case Qt::Key_End:
        return setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return QTableView::keyPressEvent(event);
    default:
        event->ignore();
        Fire(this, &TUIMarketGrid::OnKeyDown, event->keyCombination());
    }
}

void TUIMarketGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A double click below the last row leaves the focus where it was, but OnOpen is still
    // emitted.
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid())
        setCurrentIndex(index);
    Fire(this, &TUIMarketGrid::OnOpen);
}

void TUIMarketGrid::wheelEvent(QWheelEvent* event)
{
    // Mostly sideways movement goes to the column bar. A tie counts as vertical.
    if (std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y()))
        midBar_->event(event);
    else
        QTableView::wheelEvent(event);
}

/// The header would keep its moved and hidden sections across a reset of the model.
void TUIMarketGrid::DropColumns()
{
    // Has to come first: going back to 0 makes ScrollColumns show every hidden column, while the
    // header's signals still reach the view.
    midBar_->setValue(0);
    widths_.clear();
    QHeaderView* header = horizontalHeader();
    // ColumnMoved would otherwise take these moves for the user's and undo those that touch the
    // fixed columns.
    const QSignalBlocker quiet(header);
    // After each step the columns up to this one stand at their own positions. From the order 0,
    // 2, 1, column 1 moves from position 2 to 1, which also puts column 2 right.
    for (int column = 0; column < header->count(); ++column)
        header->moveSection(header->visualIndex(column), column);
}

void TUIMarketGrid::TakeColumns()
{
    ClearFlashTable();
    flashing_.clear();
    QHeaderView* header = horizontalHeader();
    // Collected aside because resizeSection reports back to ColumnResized. `widths_` is still
    // empty, so those reports are ignored, and a FitMidBar in between finds no overflow.
    std::vector<int> widths;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const TColDataRcd& record = model_->Column(column);
        widths.push_back(std::clamp(record.Width, header->minimumSectionSize(), header->maximumSectionSize()));
        header->resizeSection(column, widths.back());
        if (const std::optional<int> slot = record.FlashSlot()) {
            SetSlotFlashes(*slot, true);
            flashing_.push_back({column, *slot});
        }
    }
    widths_ = std::move(widths);
    header->setSectionResizeMode(QuoteModel::ROW_NUMBERS, QHeaderView::Fixed);
    FitMidBar();
}

/// The row numbers count.
int TUIMarketGrid::FixedCount() const
{
    // With 5 columns in all, a FixedNum of 9 becomes 4 and the result is 5; a negative one becomes
    // 0 and the result is 1. Before any layout the result is 1 as well.
    const int dataColumns = std::max(model_->columnCount() - 1, 0);
    return std::clamp(model_->Layout().FixedNum.value_or(DEFAULT_FIXED_NUM), 0, dataColumns) + 1;
}

void TUIMarketGrid::ColumnResized(int column, int width)
{
    // Hiding a section reports width 0. Storing that would lose the real width, which both
    // FitMidBar and SaveLayout need.
    if (width > 0 && column < std::ssize(widths_))
        widths_[column] = width;
}

void TUIMarketGrid::ColumnMoved(int from, int to)
{
    // The header has already moved the section when this runs, so a move into or out of the fixed
    // columns is reversed. With 2 fixed, a drag from 4 to 1 is answered by a move from 1 to 4; the
    // blocked signal keeps this from calling itself.
    if (std::min(from, to) < FixedCount()) {
        const QSignalBlocker quiet(horizontalHeader());
        horizontalHeader()->moveSection(to, from);
    }
    FitMidBar();
}

/// The bar counts the columns that are scrolled out, up to the number at which the last one shows in full.
void TUIMarketGrid::FitMidBar()
{
    // For widths 45, 80, 100, 100, 100, two of them fixed, and a viewport of 300, the overflow is
    // 125. Scrolling out one column leaves 25 and a second leaves -75, so the range is 0 to 2. The
    // last column is never scrolled out, however narrow the viewport.
    const int count = static_cast<int>(widths_.size());
    int overflow = std::reduce(widths_.begin(), widths_.end()) - viewport()->width();
    int first = FixedCount();
    for (; overflow > 0 && first < count - 1; ++first)
        overflow -= widths_[horizontalHeader()->logicalIndex(first)];
    midBar_->setPageStep(std::max(count - first, 1));
    midBar_->setRange(0, first - FixedCount());
}

void TUIMarketGrid::ScrollColumns()
{
    const int fixed = FixedCount();
    // Takes positions, not logical columns, so moved columns scroll in the order on screen. With 2
    // fixed and the bar at 3, positions 2 to 4 are hidden.
    for (int position = fixed; position < model_->columnCount(); ++position)
        setColumnHidden(horizontalHeader()->logicalIndex(position), position < fixed + midBar_->value());
}

void TUIMarketGrid::ToggleSort(int column)
{
    // An unknown name from SortByColumn arrives as -1, which IsSortable refuses, as it does the
    // row numbers.
    if (!model_->IsSortable(column) || model_->rowCount() == 0 || !model_->Manager())
        return;
    const bool wasAscending = model_->SortStateOf(column) == SortState::Ascending;
    model_->SortBy(column, wasAscending ? SortState::Descending : SortState::Ascending);
}

void TUIMarketGrid::WareChanged(TWareClass* ware, int changeType)
{
    if (changeType & CHANGE_FLASHING) {
        // One stamp stands for the whole column, so the newest flash of its wares decides how long
        // it is repainted.
        for (FlashingColumn& flashing : flashing_)
            flashing.lastChange = std::max(flashing.lastChange, ware->FlashStamp(flashing.slot));
        if (!flashTimer_.isActive())
            flashTimer_.start(0);
    }
    model_->Manager()->CurrentList().CheckSort(ware);
    // A timer of 0 fires when control returns to the event loop, so a burst of changes costs one
    // pass over the rows.
    if ((changeType & CHANGE_PLAIN) && !updateTimer_.isActive())
        updateTimer_.start(0);
    emit OnWareChange(ware, changeType);
}

void TUIMarketGrid::RepaintChangedRows()
{
    // Gives -1 when there are no rows, and the loop does not start. Wares outside the viewport
    // keep their mark until a later pass finds them on screen.
    const int top = rowAt(0);
    for (int row = top; top >= 0 && row < model_->rowCount() && rowViewportPosition(row) < viewport()->height();
         ++row) {
        TWareClass* ware = model_->WareAt(row);
        if (ware && (ware->MarketChangeType() & CHANGE_PLAIN)) {
            viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
            ware->ClearChange(CHANGE_PLAIN);
        }
    }
}

void TUIMarketGrid::RepaintFlashingColumns()
{
    // If the repaint time were 1000 and the clock stood at 5000, a stamp of 3900 would get its
    // last repaint now, while one of 4200 would keep the timer going. Once no column is active the
    // timer stays off until WareChanged starts it.
    const std::int64_t oldestActive = TickCount() - FlashRepaintTime(model_->Layout().MarketChangeMode);
    for (FlashingColumn& flashing : flashing_) {
        if (flashing.lastChange == 0)
            continue;
        viewport()->update(columnViewportPosition(flashing.column), 0, columnWidth(flashing.column),
                           viewport()->height());
        // The repaint comes first, or a turn that a waited request has delayed would leave the cells blue.
        if (flashing.lastChange < oldestActive)
            flashing.lastChange = 0;
        else
            flashTimer_.start(FLASH_STEP_MS);
    }
}

#include "controls/cards/draw_tree.h"

#include "controls/cards/draw_tree_header.h"
#include "controls/drawing/frames.h"
#include "controls/input/handlers.h"

#include <QAbstractItemDelegate>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int FIT_DELAY_MS = 50;

} // namespace

class TVirtualDrawTree::NodeModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

    void SetColumnCount(int count)
    {
        beginResetModel();
        columns_ = count;
        endResetModel();
    }

    void SetRowCount(int count)
    {
        if (count > rows_) {
            beginInsertRows({}, rows_, count - 1);
            rows_ = count;
            endInsertRows();
        } else if (count < rows_) {
            beginRemoveRows({}, count, rows_ - 1);
            rows_ = count;
            endRemoveRows();
        }
    }

private:
    int rows_ = 0;
    int columns_ = 0;
};

class TVirtualDrawTree::CellDelegate : public QAbstractItemDelegate {
public:
    explicit CellDelegate(TVirtualDrawTree* tree)
        : QAbstractItemDelegate(tree)
        , tree_(tree)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return tree_->CellRect(index.column()).size();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = tree_->CellRect(index.column());
        painter->save();
        painter->translate(option.rect.topLeft() - cell.topLeft());
        painter->setClipRect(cell, Qt::IntersectClip);
        FillRect(*painter, cell, tree_->options_.background);
        PaintLines(*painter, cell);
        if (tree_->options_.showFocusedSelect && option.state & QStyle::State_Selected)
            PaintSelection(*painter);
        if (tree_->paintCell)
            tree_->paintCell(*painter, index.row(), index.column());
        painter->restore();
    }

private:
    void PaintLines(QPainter& painter, const QRect& cell) const
    {
        const DrawTreeOptions& options = tree_->options_;
        const auto line = [&](QPoint from, Color color) {
            painter.setPen(QPen(ToQColor(color), 0, options.lineStyle));
            painter.drawLine(from, cell.bottomRight());
        };
        if (options.showHorzGridLines)
            line(cell.bottomLeft(), options.gridLineHColor);
        if (options.showVertGridLines)
            line(cell.topRight(), options.gridLineVColor);
    }

    void PaintSelection(QPainter& painter) const
    {
        const DrawTreeOptions& options = tree_->options_;
        const bool focused = tree_->hasFocus();
        const QRect node(0, 0, tree_->horizontalHeader()->length(), options.rowHeight);
        FillRect(painter, node, focused ? options.focusedSelectionColor : options.unFocusedSelectionColor);
        DrawBorder(painter, node,
                   focused ? options.focusedSelectionBorderColor : options.unFocusedSelectionBorderColor);
    }

    const TVirtualDrawTree* tree_;
};

TVirtualDrawTree::TVirtualDrawTree(QWidget* parent)
    : QTableView(parent)
    , nodes_(new NodeModel(this))
    , fitTimer_(new QTimer(this))
{
    setHorizontalHeader(new DrawTreeHeader(this));
    setModel(nodes_);
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetOptions({});

    fitTimer_->setSingleShot(true);
    fitTimer_->setInterval(FIT_DELAY_MS);
    connect(fitTimer_, &QTimer::timeout, this, &TVirtualDrawTree::FitColumns);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TVirtualDrawTree::OnHeaderClick);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TVirtualDrawTree::KeepWidthInLimits);
}

void TVirtualDrawTree::SetOptions(const DrawTreeOptions& options)
{
    options_ = options;
    verticalHeader()->setDefaultSectionSize(std::max(options.rowHeight, 0));
    horizontalHeader()->setFixedHeight(std::max(options.headerHeight, 0));
    horizontalHeader()->setHidden(!options.headerVisible || options.viewStyle == TMarketViewStyle::Cell);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(std::max(options.borderWidth, 0) + (options.hasBorder ? 1 : 0));

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(options.background));
    colors.setColor(QPalette::WindowText, ToQColor(options.borderColor));
    setPalette(colors);
    updateGeometries();
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void TVirtualDrawTree::SetColumns(std::vector<DrawTreeColumn> columns)
{
    columns_ = std::move(columns);
    const int count = static_cast<int>(columns_.size());
    nodes_->SetColumnCount(count);
    for (int column = 0; column < count; ++column) {
        setColumnWidth(column, std::max(columns_[column].width, 0));
        KeepWidthInLimits(column);
    }
    if (sortColumn_ >= count)
        SetSortColumn(-1, Qt::AscendingOrder);
}

void TVirtualDrawTree::FitColumns()
{
    const int count = horizontalHeader()->count();
    if (count == 0)
        return;

    const int wanted = width() - (verticalScrollBar()->sizeHint().width() + 2 * options_.borderWidth + 2);
    const auto spare = [&] { return wanted - horizontalHeader()->length(); };
    const auto grow = [&](int column, int by) { setColumnWidth(column, std::max(columnWidth(column) + by, 0)); };
    const int share = spare() / count;
    for (int column = 0; column < count; ++column)
        grow(column, share);
    grow(count - 1, spare());
}

void TVirtualDrawTree::SetNodeCount(int count)
{
    // Left to itself, the view would select the nearest node that remains.
    if (currentIndex().row() >= count)
        selectionModel()->clear();
    nodes_->SetRowCount(count);
    viewport()->update();
}

void TVirtualDrawTree::SetSortColumn(int column, Qt::SortOrder direction)
{
    sortColumn_ = column;
    sortDirection_ = direction;
    horizontalHeader()->viewport()->update();
}

QRect TVirtualDrawTree::CellRect(int column) const
{
    return {horizontalHeader()->sectionPosition(column), 0, columnWidth(column), options_.rowHeight};
}

bool TVirtualDrawTree::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        emit OnMouseLeave();
    return QTableView::viewportEvent(event);
}

bool TVirtualDrawTree::event(QEvent* event)
{
    if (event->type() == QEvent::Resize && options_.autoResizeColumn)
        fitTimer_->start();
    else if (event->type() == QEvent::Show && fitTimer_->isActive())
        FitColumns();
    return QTableView::event(event);
}

void TVirtualDrawTree::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging selects nothing: the marked row is the one that was pressed.
    if (event->buttons() == Qt::NoButton)
        emit OnCellMouseMove(CellAt(*event));
}

void TVirtualDrawTree::mousePressEvent(QMouseEvent* event)
{
    const TreeCell cell = CellAt(*event);
    pressed_ = event->button() == Qt::LeftButton ? std::optional(cell) : std::nullopt;
    if (!cell.IsValid())
        return;
    QTableView::mousePressEvent(event);
    Fire(this, &TVirtualDrawTree::OnCellMouseDown, cell);
}

void TVirtualDrawTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TVirtualDrawTree::mouseReleaseEvent(QMouseEvent* event)
{
    const TreeCell cell = CellAt(*event);
    const auto pressed = std::exchange(pressed_, std::nullopt);
    setState(NoState);
    emit OnMouseUp();
    if (pressed && pressed->node == cell.node && pressed->column == cell.column)
        Fire(this, &TVirtualDrawTree::OnCellClick, cell);
}

TreeCell TVirtualDrawTree::CellAt(const QMouseEvent& event) const
{
    const QPoint at = event.position().toPoint();
    const int node = options_.rowHeight > 0 ? rowAt(at.y()) : NO_NODE;
    return {node, columnAt(at.x()), at + QPoint(horizontalOffset(), node < 0 ? 0 : -rowViewportPosition(node))};
}

void TVirtualDrawTree::KeepWidthInLimits(int column)
{
    const DrawTreeColumn& limits = columns_.at(column);
    setColumnWidth(column, std::max({std::min(columnWidth(column), limits.maxWidth), limits.minWidth, 0}));
}

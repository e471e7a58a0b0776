#include "fundrail/records/format_db_grid.h"

#include "fundrail/link/bank_ini.h"
#include "fundrail/link/logs.h"
#include "fundrail/records/grid_menu.h"
#include "fundrail/records/grid_parts.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>

namespace fundrail {

TFormatDBGrid::TFormatDBGrid(const QString& name, const QString& nodeHead, QWidget* parent)
    : QTableView(parent)
    , nodeName_(nodeHead + name)
    , records_(new RecordModel(this))
    , footer_(new GridFooter(this))
{
    setObjectName(name);
    setHorizontalHeader(new GridTitles(this));
    setItemDelegate(new GridCellDelegate(this));
    setModel(records_);
    setShowGrid(false);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);

    connect(this, &QTableView::pressed, this, &TFormatDBGrid::OwnerMouseDown);
    connect(records_, &RecordModel::modelReset, this, &TFormatDBGrid::SelectFirstRow);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TFormatDBGrid::FitSpaceColumn);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (column < 0)
            records_->SortBy(indexColumns_, indexOrder_);
        else
            records_->SortBy({column}, order);
    });
}

void TFormatDBGrid::FormatDBGrid(LayoutKind kind, bool showMenu)
{
    GridLayout layout = ParseGridLayout(BankIni().ReadSection(nodeName_), kind);
    fields_ = std::move(layout.fields);
    if (gridParam.columnsHintFlag)
        ApplyColumnHints(layout.columns);
    if (spaceColFlag && !layout.columns.empty())
        layout.columns.push_back({.tag = SPACER_TAG});
    ApplyGridStyle(std::move(layout.columns));

    if (gridParam.createIndexFlag)
        CreateDefaultIndex();
    const int frozen = BankIni().ReadInteger("FrozenCols", nodeName_);
    if (kind == LayoutKind::ByTag && frozen < records_->columnCount())
        frozenCols_ = frozen;
    if (showMenu)
        gridPopupMenu_ = BuildGridMenu(*this);
}

void TFormatDBGrid::ApplyGridStyle(std::vector<GridColumn> columns)
{
    QPalette colors;
    colors.setColor(QPalette::Base, ToQColor(gridParam.data.color));
    setPalette(colors);
    colors.setColor(QPalette::Window, ToQColor(gridParam.header.color));
    horizontalHeader()->setPalette(colors);
    setSelectionBehavior(gridParam.rowSelectFlag ? SelectRows : SelectItems);
    // Columns that do not fit can still be reached.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    footer_->setVisible(gridParam.footerCountFlag);
    updateGeometries();
    verticalHeader()->setDefaultSectionSize(gridParam.data.height);
    horizontalHeader()->setSectionResizeMode(columnResize ? QHeaderView::Interactive : QHeaderView::Fixed);

    records_->SetColumns(std::move(columns), gridParam.totalCaption);
    for (int number = 0; const GridColumn& column : records_->Columns()) {
        setColumnWidth(number, column.width);
        setColumnHidden(number++, !column.visible || column.width == 0);
    }
    FitSpaceColumn();
}

void TFormatDBGrid::SetCodeList(const QString& field, const QStringList& codes, const QStringList& texts)
{
    records_->SetCodeList(field, codes, texts);
    viewport()->update();
}

void TFormatDBGrid::SetRows(DataSet rows)
{
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    records_->SetRows(std::move(rows));
}

void TFormatDBGrid::SetFilter(DataSet::Filter filter)
{
    records_->SetFilter(std::move(filter));
}

std::optional<Record> TFormatDBGrid::CurrentRecord() const
{
    return currentIndex().isValid() ? std::optional(records_->RecordAt(currentIndex().row())) : std::nullopt;
}

void TFormatDBGrid::SetCurrentRecord(int row)
{
    for (int shown = 0; shown < records_->rowCount(); ++shown) {
        if (records_->RecordAt(shown).Row() == row)
            setCurrentIndex(currentIndex().siblingAtRow(shown));
    }
}

bool TFormatDBGrid::CutsAtRightEdge(int column) const
{
    const int left = columnViewportPosition(column);
    return left > 0 && left + columnWidth(column) > viewport()->width();
}

QList<int> TFormatDBGrid::ShownColumns() const
{
    QList<int> shown;
    for (int column = 0; column < records_->columnCount(); ++column) {
        if (columnWidth(column) > 0 && records_->Columns()[column].tag != SPACER_TAG)
            shown += column;
    }
    return shown;
}

void TFormatDBGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (gridPopupMenu_)
        gridPopupMenu_->popup(event->globalPos());
}

void TFormatDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update(); // The whole row has the colour, not only the selected cell.
}

void TFormatDBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    horizontalHeader()->viewport()->update();
}

void TFormatDBGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    horizontalHeader()->viewport()->update();
}

void TFormatDBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitSpaceColumn();
}

void TFormatDBGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0) {
        // The column cut at the edge changes, and a scroll repaints only what it uncovers.
        viewport()->update();
        horizontalHeader()->viewport()->update();
    }
    if (dx != 0 && frozenCols_ > 0)
        KeepFrozenColumns();
    footer_->update();
}

void TFormatDBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The view sets the margins beside the titles; the totals take one below the cells.
    const int footerHeight = footer_->isHidden() ? 0 : gridParam.footer.height;
    if (QMargins margins = viewportMargins(); margins.bottom() != footerHeight) {
        margins.setBottom(footerHeight);
        setViewportMargins(margins);
    }
    const QRect cells = viewport()->geometry();
    footer_->setGeometry(cells.left(), cells.top() + cells.height(), cells.width(), footerHeight);
}

void TFormatDBGrid::ApplyColumnHints(std::vector<GridColumn>& columns) const
{
    const IniFile& ini = BankIni();
    for (GridColumn& column : columns)
        column.hint = ini.ReadString("Hint" + nodeName_, column.field + "Hint", column.caption);
}

void TFormatDBGrid::CreateDefaultIndex()
{
    enum Line { NAME, FIELDS, KIND };
    const QStringList lines = ReadSectionValues(nodeName_ + "Index");
    const QString kind = lines.value(KIND);
    if ((kind != "0" && kind != "1") || lines[NAME].isEmpty())
        return;

    const std::vector<GridColumn>& columns = records_->Columns();
    QList<int> keys;
    for (const QString& field : SplitQuotedList(lines[FIELDS], u';')) {
        const auto key = std::ranges::find_if(columns, [&](const GridColumn& c) { return SameText(c.field, field); });
        if (key == columns.end())
            return WriteErrorLog(Format("uQDBGrid -> CreateDefaultIndex->索引创建失败没有字段“%s”", field));
        keys += static_cast<int>(key - columns.begin());
    }
    indexColumns_ = keys;
    indexOrder_ = kind == "0" ? Qt::AscendingOrder : Qt::DescendingOrder;
    records_->SortBy(indexColumns_, indexOrder_);
}

void TFormatDBGrid::FitSpaceColumn()
{
    footer_->update();
    if (!spaceColFlag || records_->Columns().empty() || records_->Columns().back().tag != SPACER_TAG)
        return;
    int total = 0;
    for (const int column : ShownColumns())
        total += columnWidth(column);
    setColumnWidth(records_->columnCount() - 1, SpaceColumnWidth(width(), total));
}

/// The view scrolls by whole columns, so the frozen ones change places with those that have left it.
void TFormatDBGrid::KeepFrozenColumns()
{
    QHeaderView& titles = *horizontalHeader();
    const int first = std::min(horizontalScrollBar()->value(), titles.count() - frozenCols_ - 1);
    for (int column = 0; column < frozenCols_; ++column)
        titles.moveSection(titles.visualIndex(column), column);
    for (int column = frozenCols_ - 1; column >= 0; --column)
        titles.moveSection(column, first + column);
    titles.setOffset(titles.sectionPosition(0));
    viewport()->update();
}

void TFormatDBGrid::OwnerMouseDown(const QModelIndex& cell)
{
    if (records_->Columns()[cell.column()].tag == EDIT_BUTTON_TAG)
        emit EditButtonClick(cell.row());
    else if (cell.column() == checkColFlag)
        records_->ToggleRow(cell.row());
}

void TFormatDBGrid::SelectFirstRow()
{
    // In a column that is in view, or sorting by a title would scroll that title away.
    const int position = horizontalScrollBar()->value();
    setCurrentIndex(records_->index(0, std::max(0, columnAt(0))));
    horizontalScrollBar()->setValue(position);
    footer_->update();
    scrollToTop();
}

} // namespace fundrail

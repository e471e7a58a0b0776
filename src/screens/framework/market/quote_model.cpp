/*
 * Presents the manager's current list to a table view, reading each ware's text only when a cell
 * is asked for. The layout, the row count and the chosen sort are held here, while the wares and
 * their order stay with the manager. SetManager and SetLayout both end in a sort request, so they
 * may come in either order and the list is sorted once both are there.
 */
#include "screens/framework/market/quote_model.h"

#include "market/quotes/market_manager.h"
#include "platform/text.h"
#include "screens/framework/market/quote_cell.h"

namespace {

constexpr int ROW_NUMBER_WIDTH = 45;

} // namespace

QuoteModel::QuoteModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

TMarketManageClass* QuoteModel::Manager() const
{
    return manager_;
}

void QuoteModel::SetManager(TMarketManageClass* manager)
{
    manager_ = manager;
    SortList();
}

void QuoteModel::SetLayout(const MarketLayout& layout)
{
    beginResetModel();
    layout_ = layout;
    // Dropping hidden columns makes a model column the same as a shown one. FindColumn no longer
    // finds them either, so a default sort on a hidden column leaves the list's order alone.
    std::erase_if(layout_.Columns, [](const TColDataRcd& column) { return column.ID.isEmpty() || !column.Visible; });
    const TColDataRcd rowNumbers{.ID = "ROW",
                                 .FontName = layout.FontName,
                                 .FontSize = layout.FontSize,
                                 .Alignment = Qt::AlignRight,
                                 .Width = ROW_NUMBER_WIDTH};
    layout_.Columns.insert(layout_.Columns.begin(), rowNumbers);
    // The old index could point at another column now. It is cleared before the reset ends, as
    // views then read the headers and their arrows.
    sortColumn_ = -1;
    endResetModel();
    SortBy(FindColumn(layout.DefaultSort), SortState::Ascending);
}

void QuoteModel::SetRowCount(int count)
{
    // Views need the exact range before the count changes. Going from 3 rows to 5 announces 3 to 4
    // as new; going back announces the same two as removed.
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

int QuoteModel::FindColumn(const QString& id) const
{
    const auto found =
        std::ranges::find_if(layout_.Columns, [&](const auto& column) { return SameText(column.ID, id); });
    return found != layout_.Columns.end() ? static_cast<int>(found - layout_.Columns.begin()) : -1;
}

TWareClass* QuoteModel::WareAt(int row) const
{
    return manager_ ? manager_->CurrentList().GetWare(row) : nullptr;
}

QString QuoteModel::CellText(int row, int column) const
{
    if (column == ROW_NUMBERS)
        return QString::number(row + 1);
    const TWareClass* ware = WareAt(row);
    return ware ? QuoteText(Column(column), *ware) : QString();
}

void QuoteModel::SortBy(int column, SortState state)
{
    // The -1 of a failed FindColumn ends here, and so does a column without a Property. The
    // earlier sort then stays in force.
    if (column < 0 || !Column(column).Property)
        return;
    sortColumn_ = column;
    sortState_ = state;
    SortList();
    // The arrow leaves one caption and appears in another, so the whole header is announced.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int QuoteModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(layout_.Columns.size());
}

QVariant QuoteModel::data(const QModelIndex& index, int role) const
{
    return index.isValid() && role == Qt::DisplayRole ? CellText(index.row(), index.column()) : QVariant();
}

QVariant QuoteModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == ID_ROLE)
        return Column(section).ID;
    if (role != Qt::DisplayRole)
        return {};
    const SortState state = SortStateOf(section);
    return Column(section).Caption + (state == SortState::None ? "" : state == SortState::Ascending ? "↑" : "↓");
}

void QuoteModel::SortList()
{
    if (!manager_ || sortColumn_ < 0)
        return;
    TBlockClass& list = manager_->CurrentList();
    const SortHold once(list);
    list.SortBy(Column(sortColumn_).ID);
    // A repeated name has turned the order round, whatever the arrow says.
    list.SetSortDesc(sortState_ == SortState::Descending);
}

#pragma once

#include "screens/framework/market/market_layout.h"

#include <QAbstractTableModel>
#include <QPointer>

class TMarketManageClass;
class TWareClass;

enum class SortState { None, Ascending, Descending };

/// The manager's current list under the columns of a layout, behind a column of row numbers. It copies no quote: a
/// row is whichever ware has that position when it is read.
class QuoteModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ROW_NUMBERS = 0;
    static constexpr int ID_ROLE = Qt::UserRole; ///< Of a header.

    explicit QuoteModel(QObject* parent);

    TMarketManageClass* Manager() const;
    void SetManager(TMarketManageClass* manager);
    /// Takes the layout's visible columns, and keeps the rows.
    void SetLayout(const MarketLayout& layout);
    /// Adds or removes rows at the end, so the others keep their selection.
    void SetRowCount(int count);

    /// Its columns are the model's, the row numbers among them.
    const MarketLayout& Layout() const { return layout_; }
    const TColDataRcd& Column(int column) const { return layout_.Columns[column]; }
    /// Without regard to case; -1 when there is none.
    int FindColumn(const QString& id) const;
    TWareClass* WareAt(int row) const;
    QString CellText(int row, int column) const;

    bool IsSortable(int column) const { return column > ROW_NUMBERS && Column(column).AllowSort; }
    SortState SortStateOf(int column) const { return column == sortColumn_ ? sortState_ : SortState::None; }
    /// Has the manager's list sorted, now or when there is a manager.
    void SortBy(int column, SortState state);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void SortList();

    QPointer<TMarketManageClass> manager_;
    MarketLayout layout_;
    int rows_ = 0;
    int sortColumn_ = -1;
    SortState sortState_ = SortState::None;
};

#pragma once

#include "screens/framework/grid/grid_filter.h"
#include "screens/framework/grid/mem_data_set.h"

#include <QAbstractTableModel>

struct SortKey {
    int column = 0;
    bool descending = false;
};

/// The records of a data set as a grid shows them: filtered, sorted and totalled. Column n shows field n.
///
/// A load resets the model once. A single change moves only its own row and adjusts the totals by its own values.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The header role under which a column gives its field's name.
    static constexpr int FIELD_NAME_ROLE = Qt::UserRole;

    explicit GridModel(QObject* parent = nullptr);

    TMemDataSet& Data() { return data_; }
    const TMemDataSet& Data() const { return data_; }

    /// Starts afresh with these columns over these fields. Raises what `TMemDataSet::Open` raises.
    void SetColumns(std::vector<GridColumn> columns, const std::vector<Field>& fields);
    const std::vector<GridColumn>& Columns() const { return columns_; }
    int ColumnOf(const QString& field) const { return data_.Records().IndexOf(field); }

    void SetDrawCellHandler(DrawCellHandler handler) { drawCell_ = std::move(handler); }

    const std::vector<SortKey>& SortKeys() const { return sortKeys_; }
    void SetSortKeys(std::vector<SortKey> keys);

    /// The column that orders the rows which the sort keys leave equal, or -1 for the order of arrival.
    void SetIndexColumn(int column);

    const GridFilter& Filter() const { return filter_; }
    void SetFilter(GridFilter filter);

    int RecordAt(int row) const { return records_[row]; }
    /// -1 for a record that is filtered out.
    int RowOfRecord(int record) const { return record < std::ssize(rows_) ? rows_[record] : -1; }

    const Value& ValueAt(int row, int column) const { return data_.Records().Get(records_[row], column); }
    CellLook LookAt(int row, int column) const;
    QString SummaryText(int column) const;

    /// The different texts of a column in the order of their values, whatever the view's filter hides.
    QStringList DistinctTexts(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void FilterChanged();
    void TotalsChanged();

private:
    struct Total {
        int column = 0;
        Int128 raw = 0;
        int count = 0;
    };

    void Rebuild();
    void RecordChanged(int record);
    void RecordRemoved(int record);
    void Show(int record);
    void Hide(int record);
    void Reposition(int row);
    void Renumber(int firstRow, int endRow);
    void Tally(int record, int sign);

    bool Passes(int record) const;
    bool Precedes(int leftRecord, int rightRecord) const;
    int FindPlace(int record, int firstRow, int endRow) const;

    TMemDataSet data_;
    std::vector<GridColumn> columns_;
    DrawCellHandler drawCell_;
    std::vector<SortKey> sortKeys_;
    int indexColumn_ = -1;
    GridFilter filter_;
    DataSet::Filter passesFilter_;

    std::vector<int> records_; ///< By row.
    std::vector<int> rows_;    ///< By record.
    std::vector<Total> totals_;
};

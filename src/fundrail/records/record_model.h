#pragma once

#include "fundrail/records/grid_layout.h"

#include <QAbstractTableModel>

namespace fundrail {

/// A data set seen through a grid's columns: filtered, sorted, with codes as their texts, and with totals.
class RecordModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetColumns(std::vector<GridColumn> columns, const QString& totalCaption);
    const std::vector<GridColumn>& Columns() const { return columns_; }

    /// The field's column shows the text that belongs to its code, and an unknown code as it is.
    void SetCodeList(const QString& field, const QStringList& codes, const QStringList& texts);

    /// The rows may lack fields that the columns name. Filter and order stay.
    void SetRows(DataSet rows);
    void SetFilter(DataSet::Filter filter);

    /// By the first of the columns, then by the next; without regard to case.
    void SortBy(const QList<int>& columns, Qt::SortOrder order);

    /// Its `Row()` counts in the set given to `SetRows`.
    Record RecordAt(int row) const { return records_[row]; }

    QString TextAt(int row, int column) const;
    std::optional<Currency> NumberAt(int row, int column) const;

    /// Of the rows that pass the filter.
    const QString& TotalText(int column) const { return totals_[column]; }
    std::optional<Currency> TotalNumber(int column) const;

    bool IsChecked(int row, int column) const;

    /// The state of the row's first check box, and its reversal.
    bool IsRowChecked(int row) const;
    void ToggleRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Reload();
    QString TextOf(const Record& record, int column) const;
    int Compare(const Record& left, const Record& right, int column) const;
    QString FormatTotal(int column) const;
    std::optional<int> CheckBoxColumn() const;

    std::vector<GridColumn> columns_;
    QString totalCaption_;
    QHash<QString, QHash<QString, QString>> codeLists_; ///< By the field's name in capitals.
    DataSet rows_;
    DataSet::Filter filter_;
    QList<int> sortColumns_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<Record> records_;
    QStringList totals_;
};

} // namespace fundrail

/*
 * Filters, sorts and totals a data set for a grid. The setters of columns, rows, filter and order
 * work within a model reset and call `Reload`, which derives `records_` and `totals_` anew from
 * all of these inputs. The reading methods take row numbers in `records_`, not in `rows_`, and
 * expect them in range. `ToggleRow` alone changes a cell of the data set, and does so without a
 * reload.
 */
#include "fundrail/records/record_model.h"

#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

/// A reply's values are all texts.
std::optional<Currency> NumberOf(const Record& record, const GridColumn& column)
{
    return Currency::Parse(Trim(record.Text(column.field)));
}

} // namespace

void RecordModel::SetColumns(std::vector<GridColumn> columns, const QString& totalCaption)
{
    beginResetModel();
    columns_ = std::move(columns);
    totalCaption_ = totalCaption;
    // They are positions among the old columns and could name others, or none, among the new.
    sortColumns_.clear();
    Reload();
    endResetModel();
}

void RecordModel::SetCodeList(const QString& field, const QStringList& codes, const QStringList& texts)
{
    QHash<QString, QString>& list = codeLists_[UpperCase(field)];
    // Backwards, so that the first of two equal codes wins: codes 1, 1 with texts A, B end with A.
    // Surplus items of the longer list are left out, and codes from an earlier call stay unless
    // named again.
    for (qsizetype item = std::min(codes.size(), texts.size()) - 1; item >= 0; --item)
        list[codes[item]] = texts[item];
}

void RecordModel::SetRows(DataSet rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    Reload();
    endResetModel();
}

void RecordModel::SetFilter(DataSet::Filter filter)
{
    beginResetModel();
    filter_ = std::move(filter);
    Reload();
    endResetModel();
}

void RecordModel::SortBy(const QList<int>& columns, Qt::SortOrder order)
{
    beginResetModel();
    sortColumns_ = columns;
    sortOrder_ = order;
    Reload();
    endResetModel();
}

QString RecordModel::TextAt(int row, int column) const
{
    return TextOf(records_[row], column);
}

std::optional<Currency> RecordModel::NumberAt(int row, int column) const
{
    const GridColumn& shown = columns_[column];
    // A code that is shown as text is no number, even in a numeric column.
    const bool isNumber = shown.numeric && shown.HasTitleButton() && !codeLists_.contains(UpperCase(shown.field));
    return isNumber ? NumberOf(records_[row], shown) : std::nullopt;
}

std::optional<Currency> RecordModel::TotalNumber(int column) const
{
    const GridColumn& shown = columns_[column];
    if (shown.total == Total::Count)
        return records_.size();
    if (shown.total != Total::Sum && shown.total != Total::Average)
        return std::nullopt;

    Currency sum;
    int count = 0;
    for (const Record& record : records_) {
        // Values that do not parse are left out of both sum and count: 10, x and 20 average 15,
        // not 10.
        if (const auto number = NumberOf(record, shown)) {
            sum += *number;
            ++count;
        }
    }
    return shown.total == Total::Sum ? sum : sum / count;
}

bool RecordModel::IsChecked(int row, int column) const
{
    return Trim(records_[row].Text(columns_[column].field)) == "1";
}

bool RecordModel::IsRowChecked(int row) const
{
    const auto column = CheckBoxColumn();
    return column && IsChecked(row, *column);
}

void RecordModel::ToggleRow(int row)
{
    if (const auto column = CheckBoxColumn()) {
        // The record's number in the full set can differ from `row` once a filter or order
        // applies. The row keeps its place and the totals their values until the next `Reload`.
        rows_.SetText(records_[row].Row(), rows_.IndexOf(columns_[*column].field), IsChecked(row, *column) ? "0" : "1");
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

int RecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    return index.isValid() && role == Qt::DisplayRole ? TextAt(index.row(), index.column()) : QVariant();
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[section].caption;
    return role == Qt::ToolTipRole ? columns_[section].hint : QVariant();
}

void RecordModel::Reload()
{
    rows_.SetFilter(filter_);
    records_ = rows_.Records();
    // Rows equal in the first column are compared by the next; rows equal in all keep the order in
    // which `Records` gave them. Descending turns the comparison round, not the list, so ties keep
    // that order there too.
    std::ranges::stable_sort(records_, [this](const Record& left, const Record& right) {
        for (const int column : std::as_const(sortColumns_)) {
            if (const int order = Compare(left, right, column))
                return sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0;
        }
        return false;
    });

    // After the records, which the totals are computed from.
    totals_.clear();
    for (int column = 0; column < columnCount(); ++column)
        totals_ += FormatTotal(column);
}

QString RecordModel::TextOf(const Record& record, int column) const
{
    const GridColumn& shown = columns_[column];
    const QString text = Trim(record.Text(shown.field));
    // The check box goes before a code list, and a code list before the number format.
    if (shown.tag == CHECK_BOX_TAG)
        return text == "1" ? "√" : "";
    if (const auto codes = codeLists_.constFind(UpperCase(shown.field)); codes != codeLists_.cend())
        return codes->value(text, text);
    const auto number = shown.displayFormat.isEmpty() ? std::nullopt : Currency::Parse(text);
    return number ? FormatNumber(shown.displayFormat, *number) : text;
}

int RecordModel::Compare(const Record& left, const Record& right, int column) const
{
    const GridColumn& shown = columns_[column];
    // Sorting goes by the stored values, so a column with a code list is ordered by code and not
    // by the text shown.
    if (!shown.numeric)
        return CompareText(left.Text(shown.field), right.Text(shown.field));
    const auto first = NumberOf(left, shown);
    const auto second = NumberOf(right, shown);
    // An empty optional is less than any number, so such rows come first when ascending. 3 against
    // 5 gives 0 - 1 = -1.
    return (first > second) - (first < second);
}

QString RecordModel::FormatTotal(int column) const
{
    const GridColumn& shown = columns_[column];
    // A count is not in the column's unit, so the column's format is not used for it.
    if (const auto number = TotalNumber(column))
        return FormatNumber(shown.total == Total::Count ? QString() : shown.displayFormat, *number);
    return shown.total == Total::Caption ? totalCaption_ : QString();
}

std::optional<int> RecordModel::CheckBoxColumn() const
{
    const auto found = std::ranges::find(columns_, CHECK_BOX_TAG, &GridColumn::tag);
    return found == columns_.end() ? std::nullopt : std::optional(static_cast<int>(found - columns_.begin()));
}

} // namespace fundrail

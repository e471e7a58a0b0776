#include "screens/framework/grid/grid_model.h"

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "screens/framework/grid/grid_texts.h"

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    connect(&data_, &TMemDataSet::Reloaded, this, &GridModel::Rebuild);
    connect(&data_, &TMemDataSet::RowAppended, this, [this](int record) {
        rows_.push_back(-1);
        RecordChanged(record);
    });
    connect(&data_, &TMemDataSet::RowChanging, this, [this](int record) {
        if (rows_[record] >= 0)
            Tally(record, -1);
    });
    connect(&data_, &TMemDataSet::RowChanged, this, &GridModel::RecordChanged);
    connect(&data_, &TMemDataSet::RowRemoving, this, [this](int record) {
        if (rows_[record] >= 0) {
            Tally(record, -1);
            Hide(record);
        }
    });
    connect(&data_, &TMemDataSet::RowRemoved, this, &GridModel::RecordRemoved);
}

void GridModel::SetColumns(std::vector<GridColumn> columns, const std::vector<Field>& fields)
{
    data_.Open(fields);
    columns_ = std::move(columns);
    sortKeys_.clear();
    indexColumn_ = -1;
    for (int column = 0; column < columnCount(); ++column) {
        if (columns_[column].sortOrder != SortOrder::None)
            sortKeys_.push_back({column, columns_[column].sortOrder == SortOrder::Descending});
    }
    SetFilter({});
}

void GridModel::SetSortKeys(std::vector<SortKey> keys)
{
    sortKeys_ = std::move(keys);
    Rebuild();
}

void GridModel::SetIndexColumn(int column)
{
    if (std::exchange(indexColumn_, column) != column)
        Rebuild();
}

void GridModel::SetFilter(GridFilter filter)
{
    filter_ = std::move(filter);
    passesFilter_ = CompileFilter(filter_, columns_);
    Rebuild();
    emit FilterChanged();
}

CellLook GridModel::LookAt(int row, int column) const
{
    const GridColumn& shown = columns_[column];
    CellLook look{shown.DisplayText(ValueAt(row, column)), shown.alignment, std::nullopt, shown.background};
    if (shown.font)
        look.color = shown.font->color;
    if (drawCell_)
        Guarded([&] { drawCell_(data_.Records().At(records_[row]), shown.fieldName, look); });
    return look;
}

QString GridModel::SummaryText(int column) const
{
    const Summary summary = columns_[column].summary;
    if (summary == Summary::Caption)
        return GridText(GridTextKey::CnTotalMask);
    if (summary == Summary::Count)
        return QString::number(rowCount());
    for (const Total& total : totals_) {
        if (total.column != column || (summary == Summary::Average && total.count == 0))
            continue;
        const auto amount =
            Currency::TryFromRaw(summary == Summary::Sum ? total.raw : DivideHalfEven<Int128>(total.raw, total.count));
        return amount ? FormatNumber("0.####", *amount) : QString();
    }
    return {};
}

QStringList GridModel::DistinctTexts(int column) const
{
    std::vector<const Value*> values;
    for (const Record& record : data_.Records().Records())
        values.push_back(&record[column]);
    std::sort(values.begin(), values.end(), [](auto* left, auto* right) { return CompareValues(*left, *right) < 0; });

    QStringList texts;
    for (const Value* value : values)
        texts.append(Trim(columns_[column].DisplayText(*value)));
    texts.removeDuplicates();
    texts.removeAll(QString());
    return texts;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (columns_[index.column()].IsCheck()) {
        const bool checked = ValueAt(index.row(), index.column()).AsBoolean();
        return role == Qt::CheckStateRole ? QVariant(checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole)
        return {};
    const CellLook look = LookAt(index.row(), index.column());
    return role == Qt::DisplayRole ? QVariant(look.text) : look.color ? QVariant(ToQColor(*look.color)) : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == FIELD_NAME_ROLE)
        return columns_[section].fieldName;
    return role == Qt::DisplayRole ? columns_[section].caption : QVariant();
}

void GridModel::Rebuild()
{
    beginResetModel();
    totals_.clear();
    for (int column = 0; column < columnCount(); ++column) {
        if (columns_[column].summary == Summary::Sum || columns_[column].summary == Summary::Average)
            totals_.push_back({column});
    }

    const int recordCount = data_.Records().RowCount();
    records_.clear();
    for (int record = 0; record < recordCount; ++record) {
        if (Passes(record)) {
            records_.push_back(record);
            Tally(record, +1);
        }
    }
    const auto precedes = [this](int left, int right) { return Precedes(left, right); };
    if (!std::is_sorted(records_.begin(), records_.end(), precedes))
        std::stable_sort(records_.begin(), records_.end(), precedes);
    rows_.assign(recordCount, -1);
    Renumber(0, rowCount());
    endResetModel();
    emit TotalsChanged();
}

void GridModel::RecordChanged(int record)
{
    const bool wasShown = rows_[record] >= 0;
    if (Passes(record)) {
        Tally(record, +1);
        wasShown ? Reposition(rows_[record]) : Show(record);
        emit dataChanged(index(rows_[record], 0), index(rows_[record], columnCount() - 1));
    } else if (wasShown) {
        Hide(record);
    }
    emit TotalsChanged();
}

void GridModel::RecordRemoved(int record)
{
    rows_.erase(rows_.begin() + record);
    for (int& other : records_)
        other -= other > record;
    emit TotalsChanged();
}

void GridModel::Show(int record)
{
    const int row = FindPlace(record, 0, rowCount());
    beginInsertRows({}, row, row);
    records_.insert(records_.begin() + row, record);
    Renumber(row, rowCount());
    endInsertRows();
}

void GridModel::Hide(int record)
{
    const int row = rows_[record];
    beginRemoveRows({}, row, row);
    records_.erase(records_.begin() + row);
    rows_[record] = -1;
    Renumber(row, rowCount());
    endRemoveRows();
}

void GridModel::Reposition(int row)
{
    const int record = records_[row];
    const auto at = [this](int position) { return records_.begin() + position; };
    if (row > 0 && Precedes(record, records_[row - 1])) {
        const int place = FindPlace(record, 0, row);
        beginMoveRows({}, row, row, {}, place);
        std::rotate(at(place), at(row), at(row + 1));
        Renumber(place, row + 1);
        endMoveRows();
    } else if (row + 1 < rowCount() && Precedes(records_[row + 1], record)) {
        const int place = FindPlace(record, row + 1, rowCount());
        beginMoveRows({}, row, row, {}, place);
        std::rotate(at(row), at(row + 1), at(place));
        Renumber(row, place);
        endMoveRows();
    }
}

void GridModel::Renumber(int firstRow, int endRow)
{
    for (int row = firstRow; row < endRow; ++row)
        rows_[records_[row]] = row;
}

void GridModel::Tally(int record, int sign)
{
    for (Total& total : totals_) {
        const Value& value = data_.Records().Get(record, total.column);
        total.raw += Int128(sign) * value.AsCurrency().Raw();
        total.count += value.IsNull() ? 0 : sign;
    }
}

bool GridModel::Passes(int record) const
{
    const DataSet& set = data_.Records();
    return set.Accepts(record) && (!passesFilter_ || passesFilter_(set.At(record)));
}

bool GridModel::Precedes(int leftRecord, int rightRecord) const
{
    const DataSet& set = data_.Records();
    const auto orderBy = [&](int column) {
        return CompareValues(set.Get(leftRecord, column), set.Get(rightRecord, column));
    };
    for (const SortKey& key : sortKeys_) {
        if (const int order = orderBy(key.column))
            return (order < 0) != key.descending;
    }
    const int order = indexColumn_ < 0 ? 0 : orderBy(indexColumn_);
    return order != 0 ? order < 0 : leftRecord < rightRecord;
}

int GridModel::FindPlace(int record, int firstRow, int endRow) const
{
    const auto place = std::lower_bound(records_.begin() + firstRow, records_.begin() + endRow, record,
                                        [this](int left, int right) { return Precedes(left, right); });
    return static_cast<int>(place - records_.begin());
}

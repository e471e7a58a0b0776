#include "fundrail/records/format_db_grid.h"

#include <QHeaderView>

namespace fundrail {

class TFormatDBGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex&) const override { return static_cast<int>(records.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const GridColumn& column = columns[index.column()];
        const QString text = records[index.row()].Text(column.field);
        return role == Qt::DisplayRole ? QVariant(codeLists.value(column.field).value(text, text)) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? columns[section].caption : QVariant();
    }

    void Reload()
    {
        beginResetModel();
        rows.SetFilter(filter);
        records = rows.Records();
        endResetModel();
    }

    bool columnsFollowRows = false;
    std::vector<GridColumn> columns;
    QHash<QString, QHash<QString, QString>> codeLists;
    DataSet rows;
    DataSet::Filter filter;
    std::vector<Record> records;
};

TFormatDBGrid::TFormatDBGrid(const QString& name, const QString& nodeHead, QWidget* parent)
    : QTableView(parent)
    , nodeName_(nodeHead + name)
    , model_(new Model(this))
{
    setObjectName(name);
    setModel(model_);
    verticalHeader()->hide();
}

void TFormatDBGrid::FormatDBGrid(Layout, bool showMenu)
{
    model_->columnsFollowRows = true;
    setContextMenuPolicy(showMenu ? Qt::ActionsContextMenu : Qt::NoContextMenu);
}

void TFormatDBGrid::ApplyGridStyle(const std::vector<GridColumn>& columns)
{
    model_->columns = columns;
    model_->Reload();
}

void TFormatDBGrid::SetCodeList(const QString& field, const QStringList& codes, const QStringList& texts)
{
    for (qsizetype item = 0; item < std::min(codes.size(), texts.size()); ++item)
        model_->codeLists[field][codes[item]] = texts[item];
}

void TFormatDBGrid::SetRows(DataSet rows)
{
    if (model_->columnsFollowRows) {
        model_->columns.clear();
        for (const Field& field : rows.Fields())
            model_->columns.push_back({field.name, field.name});
    }
    model_->rows = std::move(rows);
    SetFilter(model_->filter);
}

void TFormatDBGrid::SetFilter(DataSet::Filter filter)
{
    model_->filter = std::move(filter);
    model_->Reload();
    setCurrentIndex(model_->index(0, 0));
}

std::optional<Record> TFormatDBGrid::CurrentRecord() const
{
    return currentIndex().isValid() ? std::optional(model_->records[currentIndex().row()]) : std::nullopt;
}

} // namespace fundrail

#pragma once

#include "fundrail/records/grid_param.h"
#include "fundrail/records/record_model.h"

#include <QTableView>

class QMenu;

namespace fundrail {

class GridFooter;

/// A read-only grid of records, whose look, columns and menu come from "Bank.ini". A click on a title sorts it.
class TFormatDBGrid : public QTableView {
    Q_OBJECT

public:
    /// Its layout section is `nodeHead` + `name`.
    explicit TFormatDBGrid(const QString& name, const QString& nodeHead = {}, QWidget* parent = nullptr);

    // To be set before formatting.
    TGridParam gridParam = TGridParam::Load();
    bool spaceColFlag = true; ///< An empty column fills the grid to its right edge.
    bool columnResize = true;
    std::optional<int> checkColFlag; ///< A click in this column reverses the row's check box.
    QList<QIcon> imageList;          ///< The pictures that [GridMenuIcon] numbers.

    /// Applies the style and builds the columns of the layout section, and the popup menu when asked. The grid's own
    /// `actions()` come first in that menu.
    void FormatDBGrid(LayoutKind kind, bool showMenu);

    /// Only the style, for a grid with the program's own columns.
    void ApplyGridStyle(std::vector<GridColumn> columns);

    /// A set without rows, with the fields of the layout section.
    DataSet NullClientDataSet() const { return DataSet(fields_); }

    void SetCodeList(const QString& field, const QStringList& codes, const QStringList& texts);

    /// The rows may lack fields that the columns name. The grid's filter stays, an order that the trader chose does
    /// not, and the first row becomes current.
    void SetRows(DataSet rows);
    void SetFilter(DataSet::Filter filter);

    /// Its `Row()` counts in the set given to `SetRows`.
    std::optional<Record> CurrentRecord() const;
    void SetCurrentRecord(int row);

    const RecordModel& Records() const { return *records_; }

    /// The columns that are neither hidden nor dragged shut, without the spacer.
    QList<int> ShownColumns() const;

    /// Whether the grid's right edge cuts the column, which starts in view. Such a column shows no text: a value
    /// cut short, such as a serial number, would read as another value.
    bool CutsAtRightEdge(int column) const;

signals:
    void EditButtonClick(int row);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void ApplyColumnHints(std::vector<GridColumn>& columns) const;
    void CreateDefaultIndex();
    void FitSpaceColumn();
    void KeepFrozenColumns();
    void OwnerMouseDown(const QModelIndex& cell);
    void SelectFirstRow();

    QString nodeName_;
    RecordModel* records_;
    GridFooter* footer_;
    std::vector<Field> fields_;
    QList<int> indexColumns_;
    Qt::SortOrder indexOrder_ = Qt::AscendingOrder;
    int frozenCols_ = 0;
    QMenu* gridPopupMenu_ = nullptr;
};

} // namespace fundrail

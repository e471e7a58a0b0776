#pragma once

#include "screens/framework/grid/grid_model.h"
#include "screens/framework/grid/grid_options.h"

#include <QSet>
#include <QTableView>

class GridHeader;

/// The table of a grid: its header, its cells and the row that the trader sees as current.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);

    GridModel& Model() { return *model_; }
    const GridModel& Model() const { return *model_; }

    const GridOptions& Options() const { return options_; }
    void SetOptions(const GridOptions& options);
    void SetColumnAutoWidth(bool on);

    /// Raises what `TMemDataSet::Open` raises.
    void SetColumns(std::vector<GridColumn> columns, const std::vector<Field>& fields);

    /// All columns, or the visible ones, from left to right.
    std::vector<int> OrderedColumns() const;
    std::vector<int> VisibleColumns() const;

    /// The width that a column has before it is stretched to fill the view.
    int OwnWidth(int column) const { return ownWidths_[column]; }
    void SetColumnVisible(int column, bool visible);

    /// Hides a column on this screen alone, and takes it off the column menu.
    void Withhold(int column);
    bool IsWithheld(int column) const { return withheld_.contains(column); }

    /// Adds a checkable item for each column that the trader may show or hide.
    void FillColumnMenu(QMenu* menu);

    std::optional<GridRow> CurrentRow() const;
    void FocusRow(int row);

signals:
    /// A link, a glyph button or a glyph check box was clicked; its row is current.
    void LinkClicked();
    void CellDoubleClicked(const QString& field);
    void OptionsChanged();
    void ColumnsLaidOut();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Activate(const QModelIndex& index);
    void ToggleCheck(const QModelIndex& index);
    void RestoreCurrentRow();
    void ColumnResized(int column, int width);
    void FitColumns();

    GridModel* model_;
    GridHeader* header_;
    GridOptions options_;
    std::vector<int> ownWidths_;
    QSet<int> withheld_;
    bool fitting_ = false;
    std::int64_t currentSerial_ = -1;
};

#pragma once

#include "market/quotes/current_list.h"

#include <QTableView>
#include <QTimer>

class QScrollBar;
class QuoteModel;
class TMarketManageClass;
class TWareClass;

/// The quote list: a row for each ware of the manager's current list, in the columns of a layout file.
///
/// The focus belongs to a row's position, not to its ware. The columns after the fixed ones scroll by being hidden
/// from the left, so that one view and one header serve both.
class TUIMarketGrid : public QTableView {
    Q_OBJECT

public:
    explicit TUIMarketGrid(QWidget* parent = nullptr);

    /// The manager is not owned.
    void SetManager(TMarketManageClass* manager);
    /// A file that is missing or damaged leaves the columns as they are; a damaged one raises an `Error`.
    void LoadLayout(const QString& file);
    /// Stores the columns' order and widths. False when the file is no layout; a failure raises an `Error`.
    bool SaveLayout(const QString& file) const;
    /// The focus is dropped when its row goes.
    void SetRowCount(int count);
    /// As a click on that column's caption.
    void SortByColumn(const QString& id);

    std::optional<WareRef> FocusedWare() const;
    /// The horizontal scroll bar, which the owner places.
    QScrollBar* MidBar() const { return midBar_; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    /// Typed characters are for the keyboard wizard.
    void keyboardSearch(const QString&) override {}

signals:
    /// Another row has the focus. A new order of the wares or a new layout is no such change.
    void OnFocusChanged();
    /// A double click or Enter.
    void OnOpen();
    /// A key that is not the grid's own.
    void OnKeyDown(QKeyCombination key);
    void OnWareChange(TWareClass* ware, int changeType);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct FlashingColumn {
        int column;
        int slot;
        std::int64_t lastChange = 0;
    };

    void DropColumns();
    void TakeColumns();
    int FixedCount() const;
    void ColumnResized(int column, int width);
    void ColumnMoved(int from, int to);
    void FitMidBar();
    void ScrollColumns();
    void ToggleSort(int column);

    void WareChanged(TWareClass* ware, int changeType);
    void RepaintChangedRows();
    void RepaintFlashingColumns();

    QuoteModel* const model_;
    QScrollBar* const midBar_;
    std::vector<int> widths_; ///< A column that is scrolled out has no width in the header.
    std::vector<FlashingColumn> flashing_;
    QTimer updateTimer_;
    QTimer flashTimer_;
    bool keepingFocus_ = false;
};

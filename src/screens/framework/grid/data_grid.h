#pragma once

#include "screens/framework/grid/grid_view.h"

class QVBoxLayout;

/// A table with what surrounds it: the totals, the navigator, and the box that describes the trader's filter.
class DataGrid : public QWidget {
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);

    GridView* View() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* MakeFilterBox();
    QWidget* MakeNavigator();
    QScrollBar* MakeScrollBar();
    void ApplyOptions();

    GridView* view_;
    QWidget* footer_;
    QWidget* filterBox_;
    QWidget* navigator_;
    QVBoxLayout* layout_;
};

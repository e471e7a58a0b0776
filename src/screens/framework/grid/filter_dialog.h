#pragma once

#include "screens/framework/grid/grid_view.h"

#include <QDialog>

class ConditionEditor;
class QRadioButton;

/// Up to two conditions on one column.
class TcxFilterDialog : public QDialog {
    Q_OBJECT

public:
    TcxFilterDialog(GridView& view, int column);

private:
    void Apply();

    GridModel& model_;
    QString field_;
    std::array<ConditionEditor*, 2> editors_;
    QRadioButton* either_;
};

/// Opens the dialog over the grid's window, which it blocks until it is closed.
void ShowColumnFilterDialog(GridView& view, int column);

#pragma once

#include "screens/framework/grid/grid_view.h"

#include <QDialog>

class FilterGroupEditor;
class QScrollArea;

/// The whole filter of a grid: groups of conditions on any of its columns, which can be kept in a file.
class TfmFilterControlDialog : public QDialog {
    Q_OBJECT

public:
    explicit TfmFilterControlDialog(GridView& view);

private:
    void Edit(const GridFilter& filter);
    void Apply();
    void Open(); // NOLINT(bugprone-virtual-near-miss): opens a filter file, unlike QDialog::open
    void SaveAs();

    GridModel& model_;
    QScrollArea* area_;
    FilterGroupEditor* root_ = nullptr;
};

/// Opens the dialog over the grid's window, which it blocks until it is closed.
void ShowFilterBuilder(GridView& view);

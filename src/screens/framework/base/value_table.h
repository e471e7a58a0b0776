#pragma once

// What the dialogs are laid out with: cells of a caption and a value, alone or in tables.

#include "controls/panels/label_grid.h"

class FlatPanel;
class QBoxLayout;
class QGridLayout;

/// Gives a cell the dialogs' look and a layout for controls.
void SetUpCell(TQ7LabelGrid* cell, const QString& name, const QString& caption);

/// A cell whose first control takes the spare width.
TQ7LabelGrid* MakeCell(const QString& name, const QString& caption, const QWidgetList& controls = {});

/// A cell of a value, with a unit at its end.
TQ7LabelGrid* MakeValueCell(const QString& name, const QString& caption, const QString& value,
                            const QString& unit = {});

/// Cells that share their frames, filled row by row.
class ValueTable : public QWidget {
    Q_OBJECT

public:
    explicit ValueTable(int columns = 1);

    TQ7LabelGrid* Add(TQ7LabelGrid* cell);
    TQ7LabelGrid* AddValue(const QString& name, const QString& caption, const QString& value, const QString& unit = {});
    /// The inputs of a table are equally wide.
    TQ7LabelGrid* AddInput(const QString& name, const QString& caption, QWidget* input, const QString& unit = {});

private:
    QGridLayout* grid_;
    int columns_;
};

/// The layout of a dialog's work area that stacks such tables.
QBoxLayout* MakeTableStack(QWidget* workArea);

/// The heading of such a stack.
FlatPanel* MakeTitlePanel(const QString& caption);
QFont TitleFont();

/// The stages of a business, with the one that the dialog serves lit.
QWidget* MakeStageStrip(const QStringList& captions, int current);

#pragma once

// What a trader does to a screen. It knows only Qt's classes, so it also drives the screens of a loaded library.

#include "tests/support/testing.h"

#include <QDialog>
#include <QTableView>
#include <QTimer>

/// Clicks the button of that name, which must be visible and enabled. Of several, the visible one counts.
void Click(QWidget* screen, const QString& name);

/// Focuses the edit or editable combo box of that name and replaces its text by typing.
void Type(QWidget* screen, const QString& name, const QString& text);

/// A described grid as it is seen. Columns are named by their fields.
class GridDriver {
public:
    /// The grid inside `screen`; of several, the visible one.
    explicit GridDriver(QWidget* screen);

    QTableView* View() const { return view_; }
    int RowCount() const { return view_->model()->rowCount(); }
    int CurrentRow() const { return view_->currentIndex().row(); }

    QString Cell(int row, const QString& field) const;
    QColor CellColor(int row, const QString& field) const; ///< Invalid for the grid's own colour.
    bool IsChecked(int row, const QString& field = "CHECK") const;
    QStringList Column(const QString& field) const;
    QStringList VisibleFields() const;

    /// The first row that shows that text, which must exist.
    int FindRow(const QString& field, const QString& text) const;

    void ClickCell(int row, const QString& field) const;
    void DoubleClickCell(int row, const QString& field) const;
    void ClickHeader(const QString& field) const;

    /// Triggers the item of that name in the grid's menu.
    void ChooseMenuItem(const QString& name) const;

private:
    int ColumnOf(const QString& field) const;
    QModelIndex IndexOf(int row, const QString& field) const;
    QPoint Reveal(int row, const QString& field) const;

    QTableView* view_;
};

/// While it lives, it hands the next modal dialog to `drive`. A dialog that `drive` leaves open is cancelled, and
/// the test fails if none opens.
///
///     const OnDialog confirm([](QDialog& dialog) { Type(&dialog, "edtNumber", "5"); Click(&dialog, "btnOk"); });
///     grid.ClickCell(0, "OPT");
class OnDialog {
public:
    explicit OnDialog(std::function<void(QDialog&)> drive);
    ~OnDialog();

private:
    void Poll();

    std::function<void(QDialog&)> drive_;
    QPointer<QWidget> alreadyOpen_;
    QTimer timer_;
};

/// For `OnDialog`: answers a file dialog with that path and, where it offers several, that filter.
std::function<void(QDialog&)> ChooseFile(const QString& path, int filterIndex = 0);

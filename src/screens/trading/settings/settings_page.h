#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"

class PageControl;
class QAbstractButton;
class QGridLayout;

/// The controls of one tab of the settings. It holds no settings of its own.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    /// Shows what is stored, dropping what was edited.
    virtual void Load() = 0;
    /// Raises an `Error` when the file cannot be written.
    virtual void Save() = 0;
};

/// Adds a tab that scrolls its contents when the pane is too small for them.
void AddScrollingPage(PageControl* pages, const QString& name, const QString& caption, QWidget* contents);

/// A grid that keeps to the top left corner of `page`.
QGridLayout* MakePageGrid(QWidget* page);

/// For a finished grid: leaves the spare width at its right, so that each field stays beside its caption.
void KeepTogether(QGridLayout* grid);

/// A list to pick from.
TQ7ComboBox* MakeChoice(const QString& name, const QString& caption, const QStringList& items, int selected = 0);

/// Edits for numbers that are not negative, of at most so many digits before the point.
TQ7NumericEdit* MakeWholeEdit(const QString& name, const QString& caption, int digits = 9);
TQ7NumericEdit* MakeAmountEdit(const QString& name, const QString& caption, int digits);

QWidget* MakeNote(const QString& text);

/// Keeps the controls enabled exactly while `button` is checked.
void EnableWith(QAbstractButton* button, const QWidgetList& controls);

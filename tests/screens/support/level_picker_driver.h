#pragma once

#include "tests/support/testing.h"

#include <QPointer>

/// The multi-level selection dialog that is open above a window.
class LevelPickerDriver {
public:
    explicit LevelPickerDriver(QWidget* window);

    QWidget* Window() const { return picker_; }
    bool IsOpen() const { return picker_ && picker_->isVisible(); }

    QStringList Tabs() const;
    QStringList Labels() const; ///< Of the current tab.
    QStringList Leaves() const; ///< Empty while their list is hidden.

    void ShowTab(int index) const;
    void ClickLabels(const QStringList& captions) const;
    void ClickLeaf(const QString& name) const;

private:
    QPointer<QWidget> picker_;
};

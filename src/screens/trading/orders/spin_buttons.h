#pragma once

#include <QWidget>

/// An up and a down button beside an edit.
class SpinButtons : public QWidget {
    Q_OBJECT

public:
    explicit SpinButtons(QWidget* parent = nullptr);

signals:
    void OnStep(int direction); ///< 1 or -1.
};

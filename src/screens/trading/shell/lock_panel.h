#pragma once

#include "controls/panels/panel.h"

class QLabel;
class TQ7Edit;

/// Asks for the trader's password, and ends the process after too many wrong ones.
class LockPanel : public TQ7Panel {
    Q_OBJECT

public:
    explicit LockPanel(QWidget* parent = nullptr);

signals:
    void Unlocked();

private:
    void TryPassword();

    TQ7Edit* const edtPass_;
    QLabel* const lblPassMask_;
    int failures_ = 0;
};

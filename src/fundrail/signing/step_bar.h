#pragma once

#include "fundrail/signing/sign_rules.h"

#include <QMap>
#include <QWidget>

class QLabel;

namespace fundrail {

/// The signing window's header, which lists the steps and marks the current one.
class StepBar : public QWidget {
public:
    explicit StepBar(const QList<Step>& steps);

    /// Called once, after the installation's words have replaced the captions.
    void NumberLabels();

    void Mark(Step current);

private:
    QList<QLabel*> labels_;
    QMap<Step, QLabel*> labelOfStep_;
};

} // namespace fundrail

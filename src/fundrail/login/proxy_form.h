#pragma once

#include "fundrail/base/none_form.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace fundrail {

class PasswordEdit;
class TIPEdit;

/// Edits the proxy settings.
class TfrmProxySet : public TfrmNoneForm {
public:
    explicit TfrmProxySet(QWidget* parent = nullptr);

private:
    void BuildGroup();
    void ShowSettings();
    void UpdateEnabled();
    void Apply();

    QCheckBox* chkProxy_;
    QGroupBox* groupBox_;
    QButtonGroup* types_;
    TIPEdit* txtServerIP_;
    QSpinBox* txtServerPort_;
    QCheckBox* chkId_;
    QLineEdit* txtUser_;
    PasswordEdit* txtPass_;
};

} // namespace fundrail

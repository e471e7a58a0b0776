#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/link/money_servers.h"

class QCheckBox;
class QLineEdit;

namespace fundrail {

/// Edits one server of a list, or adds servers to it.
class TfrmConfig : public TfrmNoneForm {
public:
    /// Without a row it adds.
    TfrmConfig(std::vector<MoneyServer>& servers, std::optional<int> row, QWidget* parent);

private:
    void Apply();

    std::vector<MoneyServer>& servers_;
    std::optional<int> row_;
    QLineEdit* txtServerName_;
    QLineEdit* txtServerIP_;
    QLineEdit* txtPort_;
    QCheckBox* chkNext_;
};

} // namespace fundrail

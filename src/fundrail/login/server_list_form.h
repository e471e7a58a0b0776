#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/link/money_servers.h"

namespace fundrail {

class TFormatDBGrid;

/// Keeps the list of servers in "Bank.ini".
class TfrmConfigSet : public TfrmNoneForm {
public:
    explicit TfrmConfigSet(QWidget* parent = nullptr);

private:
    void LoadServers();
    void ShowServers();
    void Edit(std::optional<int> row);
    void Modify();
    void Delete();
    void TestSpeed();
    void SaveAndClose(DialogCode result);

    std::vector<MoneyServer> servers_;
    TFormatDBGrid* grid_;
};

} // namespace fundrail

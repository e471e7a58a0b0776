#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/link/host_respond_check.h"
#include "fundrail/link/money_servers.h"

class QTableWidget;

namespace fundrail {

/// Shows how fast each configured server accepts a connection.
class TfrmTestSpeed : public TfrmNoneForm {
public:
    explicit TfrmTestSpeed(QWidget* parent = nullptr);

protected:
    void HandleMessage(const WindowMessage& message) override;

private:
    void LoadServers();
    void Start();
    void Stop();
    void ShowRunning(bool running);
    void ShowProgress(const THostInfo& host);
    void SetCells(int row, int firstColumn, const QStringList& texts);

    std::vector<MoneyServer> servers_;
    QTableWidget* grid_;
    QPushButton* btnStart_;
    QPushButton* btnStop_;
    THostRespondCheck check_{this};
    bool stopped_ = false;
};

} // namespace fundrail

#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/link/host_respond_check.h"
#include "fundrail/link/requests.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace fundrail {

class ChoiceBox;
class PasswordEdit;

/// A trader whom the server has let in.
struct BankLogin {
    QString user;
    QString fundsPassword;
    DataSet loginBankData; ///< A row for each signed account.
};

/// Asks for the funds password and logs in.
class TfrmLoginMoney : public TfrmNoneForm {
public:
    /// Without a fixed server, or with one whose host is empty, the servers of "Bank.ini" are used.
    TfrmLoginMoney(const QString& user, const std::optional<Endpoint>& fixedServer);

    /// Shows the window until it closes.
    std::optional<BankLogin> Run();

protected:
    void FormShow() override;
    void FormClose() override;
    void HandleMessage(const WindowMessage& message) override;

private:
    void BuildAccountPart(const QString& user);
    void BuildButtons(bool offersSettings);
    void BuildServerPart();
    void ShowServerPart(bool shown);

    bool UsesServerList() const { return fixedServer_.host.isEmpty(); }
    void LoadServerList();
    void ConfigureServers();

    void Login();
    bool CheckInput();
    void ChooseServer();
    void HandleRefusal();
    bool OfferSigning();

    Endpoint fixedServer_;
    TBankLogin login_;
    THostRespondCheck check_{this};

    QLineEdit* txtUser_;
    PasswordEdit* txtPass_;
    QLabel* status_;
    QWidget* serverPart_;
    QCheckBox* chkAuto_;
    ChoiceBox* txtHost_; ///< Each item's data is the number of its section.
};

} // namespace fundrail

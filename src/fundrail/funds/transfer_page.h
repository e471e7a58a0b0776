#pragma once

#include "fundrail/funds/account_page.h"

namespace fundrail {

class HistoryPage;
class THbMoneyPanel;

/// "出入金": moves funds over the link, or sends the trader to the bank's web page for it.
class TransferPage : public AccountPage {
public:
    /// `tips` is the status bar's text.
    TransferPage(FundsSession& session, HistoryPage& history, QLabel* tips);

    void SetUp() override;
    void StartWith(const TBankInfo& account) override;
    void ChooseAccount(const TBankInfo& account) override;

    bool ShowHistory();
    void ClearAmount() { txtMoney_->clear(); }

protected:
    void Clear() override;

private:
    /// The Sign of the request for a web address.
    enum class WebRoute { NetBank, UnionPay };

    void BuildFields();
    void BuildButtons();
    void ShowAmount();

    std::optional<Direction> SelectedDirection() const;
    void ApplyAccount();
    void ApplyDirection();
    void ApplyDirectionToPassword();
    void ApplyDirectionToUnionPay();
    void EnableTransfer(bool enabled);

    void Transfer();
    std::optional<Amount> RequireAmount(const QString& notANumberText, const QString& zeroText, int zeroFlags);
    bool LeavesForWebPage(const Amount& amount, Direction direction);
    std::optional<QString> QueryFeeLine(const FieldValues& order, Direction direction);

    void PayOnWeb(WebRoute route);
    std::optional<QString> QueryWebAddress(WebRoute route, const Amount& amount, Direction direction);
    void OpenNetBank(const QString& address);

    HistoryPage& history_;
    QLabel* tips_;
    ChoiceBox* txtIO_ = nullptr;
    AmountEdit* txtMoney_ = nullptr;
    QLineEdit* txtMemo_ = nullptr;
    THbMoneyPanel* moneyPanel_ = nullptr;
    QPushButton* btnUnionPay_ = nullptr;
    QPushButton* btnHttp_ = nullptr;
    QPushButton* btnOk_ = nullptr;

    TQueryIOCommValue fee_;
    TQueryWebUrl webUrl_;
    TFundrail transfer_;
};

} // namespace fundrail

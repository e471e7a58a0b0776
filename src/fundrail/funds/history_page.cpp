#include "fundrail/funds/history_page.h"

#include "fundrail/funds/record_grids.h"
#include "fundrail/link/bank_ini.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QAction>

namespace fundrail {

HistoryPage::HistoryPage(FundsSession& session)
    : HistoryPage(session, Named<QAction>("TBItem1", "查看出入金状态", &session.window))
{
}

HistoryPage::HistoryPage(FundsSession& session, QAction* stateEntry)
    : AccountPage(session, 2, MakeRecordGrid(HISTORY_GRID, stateEntry))
    , stateEntry_(stateEntry)
{
    AddCurrency("txtMonMB2");
    txtMemo_ = AddMemo(RIGHT);
    AddButton("btnOk2", "查  询", [this] { Query(); });
    AddClearButton();
    session_.Adopt(history_);
    session_.Adopt(state_);

    const auto showState = [this] { HandleEvent(this, [this] { ShowTransferState(); }); };
    stateEntry_->setEnabled(false);
    connect(stateEntry_, &QAction::triggered, this, showState);
    connect(Grid(), &QTableView::doubleClicked, this, showState);
}

void HistoryPage::StartWith(const TBankInfo& account)
{
    AccountPage::StartWith(account);
    stateEntry_->setEnabled(account.switches.GetSwitch(switches::TRANSFER_STATE));
}

bool HistoryPage::ShowTransfers(const TBankInfo& account, const QString& memo)
{
    // The server shows a trader's records only to the holder of the funds password.
    return ShowQuery(history_, account.bankId,
                     {{"CustBankAcctNo", account.custBankAcctNo},
                      {"CustTradeID", session_.user},
                      {"CustMoneyPwd", session_.fundsPassword},
                      {"Memo", memo}});
}

void HistoryPage::Filter(std::optional<Direction> direction)
{
    if (!direction)
        return Grid()->SetFilter({});
    Grid()->SetFilter(
        [wanted = int(*direction)](const Record& row) { return ParseInt(Trim(row.Text("TradeType"))) == wanted; });
}

void HistoryPage::Clear()
{
    txtMemo_->clear();
    Focus(txtBankNo_);
}

void HistoryPage::Query()
{
    if (RequireText(txtTradeNo_, NO_ACCOUNT) && ShowTransfers(account_, TrimmedText(txtMemo_)))
        Clear();
}

void HistoryPage::ShowTransferState()
{
    const auto transfer = Grid()->CurrentRecord();
    if (!stateEntry_->isEnabled() || !transfer)
        return;

    // Not the account last chosen on any page, which may be the currency exchange account.
    state_.bankId = account_.bankId;
    const bool answered = state_
                              .Execute({{"CompWaterID", Trim(transfer->Text("CompWaterID"))},
                                        {"TradeType", Trim(transfer->Text("TradeType"))},
                                        {"CustTradeID", session_.user}})
                              .IsAccepted();
    if (!answered)
        return;
    const auto row = state_.Rows().Current();
    const auto text = [&](const QString& field) { return row ? Trim(row->Text(field)) : QString(); };
    session_.window.ShowMsg(Format("银行流水号：%s %s流水状态  ：%s", text("BankWaterID"), "\r\n\r",
                                   BankIni().ReadString("WaterState", text("WaterState"), "未知")));
}

} // namespace fundrail

#include "fundrail/funds/print_records_page.h"

#include "fundrail/funds/record_grids.h"

#include <QDateEdit>

namespace fundrail {

PrintRecordsPage::PrintRecordsPage(FundsSession& session)
    : AccountPage(session, 10, MakeRecordGrid("DBUnLoginPrintGrid"))
{
    AddFirmBankNo("txtFirmBankNo3");
    AddCurrency("txtMonMB6");
    txtDate_ = AddDate(RIGHT, "txtDate1", "查询日期");
    txtMemo_ = AddMemo(RIGHT);
    AddButton("btnOK7", "查  询", [this] { Query(); });
    AddClearButton();
    session_.Adopt(query_);
}

void PrintRecordsPage::Query()
{
    if (!RequireText(txtBankNo_, NO_ACCOUNT))
        return;
    ShowQuery(query_, account_.bankId,
              WithAccount({{"CustMoneyPwd", session_.fundsPassword},
                           {"FirmBankNo", account_.firmBankNo},
                           {"QueryDate", txtDate_->date().toString("yyyyMMdd")},
                           {"Memo", TrimmedText(txtMemo_)}}));
}

} // namespace fundrail

/*
 * Holds one constant for each function of the server, from which the request classes are made. The
 * constants are templates' reference arguments in requests.h, which is why they are inline objects
 * with one address throughout the program. Field lists are texts with a space between names, and
 * NAME=value gives a default for a field that the caller leaves out.
 */
#pragma once

// The server's functions: code, display name, flags and fields.

#include "fundrail/link/bank_transfer.h"

namespace fundrail::kinds {

using enum RequestKind::Flags;

// The two literals are joined as they stand, so the space at the end of the first one is needed.
// Without it the list would contain "MoneySty=0MoneyType=0" as one entry.
inline constexpr char TRANSFER_FIELDS[] = "CustBankAcctNo CustTradeID CustBankPass CustMoneyPwd BusinType=0 MoneySty=0 "
                                          "MoneyType=0 ChangeMoney Memo TradeDate TradeTime IP";
// Differs from a transfer in BusinType, which is 1 here, in the additional BaseMoneyType, and in
// having no IP.
inline constexpr char EXCHANGE_FIELDS[] = "CustBankAcctNo CustTradeID CustBankPass CustMoneyPwd BusinType=1 MoneySty=0 "
                                          "BaseMoneyType=1 ChangeMoney MoneyType=0 Memo TradeDate TradeTime";
// Shared by TRANSFER_HISTORY and APPLICATIONS, so a change here alters both requests.
inline constexpr char HISTORY_FIELDS[] = "CustBankAcctNo CustTradeID CustMoneyPwd MoneyType=0 Memo TradeDate TradeTime";
// The amount travels in Memo, so leaving it out asks for the fee on 0.
inline constexpr char FEE_FIELDS[] = "CustTradeID CustMoneyPwd Memo=0 TradeDate TradeTime";

// clang-format off
inline constexpr RequestKind LOGIN{"90001", 0, REPORTS_SUCCESS, "CustTradeID CustMoneyPwd TradeDate TradeTime IP"};
inline constexpr RequestKind TRANSFER_HISTORY{"90002", 1, FORMATTED, HISTORY_FIELDS};
inline constexpr RequestKind CHANGE_PASSWORD{"90003", 2, REPORTS_SUCCESS,
    "CustTradeID CustMoneyPwd NCustMoneyPwd IP TradeDate TradeTime"};
inline constexpr RequestKind FUNDS_IN{"90004", 3, REPORTS_SUCCESS, TRANSFER_FIELDS};
// TFundrail names this one first because Direction::Out is 0. Both directions use the same fields,
// so one set of values fits either.
inline constexpr RequestKind FUNDS_OUT{"90005", 4, REPORTS_SUCCESS, TRANSFER_FIELDS};
inline constexpr RequestKind SUPERVISED_BALANCE{"50015", 5, FORMATTED,
    "CustBankAcctNo CustTradeID CustBankPass BusinType=0 MoneyType=0 Memo TradeDate TradeTime QueryDate"};
inline constexpr RequestKind CARD_BALANCE{"90006", 7, FORMATTED,
    "CustBankAcctNo CustTradeID CustBankPass CustMoneyPwd BusinType=0 MoneySty=0 MoneyType=0 Memo TradeDate TradeTime"};
// Buying and settling differ in their code alone; number, flags and fields are the same.
inline constexpr RequestKind BUY_CURRENCY{"90008", 8, REPORTS_SUCCESS, EXCHANGE_FIELDS};
inline constexpr RequestKind SETTLE_CURRENCY{"90009", 8, REPORTS_SUCCESS, EXCHANGE_FIELDS};
inline constexpr RequestKind EXCHANGE_HISTORY{"90010", 9, FORMATTED,
    "CustBankAcctNo CustTradeID CustMoneyPwd Memo TradeDate TradeTime"};
// FEE_OUT and FEE_IN share the code 70002 and are told apart just by the last text, "10" or "11".
inline constexpr RequestKind FEE_OUT{"70002", 10, 0, FEE_FIELDS, "10"};
inline constexpr RequestKind FEE_IN{"70002", 10, 0, FEE_FIELDS, "11"};
inline constexpr RequestKind MARKET_FUNDS{"90011", 11, FORMATTED,
    "CustTradeID CustMoneyPwd BusinType=0 MoneySty=0 MoneyType=0 Memo TradeDate TradeTime"};
inline constexpr RequestKind WEB_ADDRESS{"90012", 12, FORMATTED,
    "CustTradeID ChangeMoney Sign TradeType Memo TradeDate TradeTime"};
inline constexpr RequestKind APPLY_FUNDS_IN{"90013", 13, REPORTS_SUCCESS,
    "CustBankAcctNo CustTradeID CustBankPass CustMoneyPwd BusinType=0 MoneySty=0 MoneyType=0 ChangeMoney InOutStart "
    "RelName RelDate RelBankName RelAccount IP Memo TradeDate TradeTime"};
inline constexpr RequestKind APPLICATIONS{"90014", 14, FORMATTED, HISTORY_FIELDS};
inline constexpr RequestKind TRANSFER_STATE{"90015", 15, 0,
    "CompWaterID TradeType CustTradeID BusinType=0 MoneySty=0 MoneyType=0 ChangeMoney=0 Memo TradeDate TradeTime"};
inline constexpr RequestKind PRINT_RECORDS{"90020", 16, 0,
    "CustBankAcctNo CustTradeID FirmBankNo CustMoneyPwd MoneySty=0 MoneyType=0 QueryDate Memo TradeDate TradeTime"};
inline constexpr RequestKind SIGNING_TABLES{"70005", 17, 0, "FuncFlag Param TradeDate TradeTime"};
// TGetSqlDataSet hands on the reply to this as raw bytes.
inline constexpr RequestKind SERVER_QUERY{"80003", -1, RAW, "AccDB SqlStr TradeDate TradeTime"};
// No field has a default here, so whatever the caller leaves out is sent empty.
inline constexpr RequestKind TRADER_SIGN{"50003", -1, RAW,
    "CompId SubCompId CustBankAcctNo AcctType AccBankName BankAddress FirmBankNo CustTradeID CustBankPass CustMoneyPwd "
    "BusinType MoneySty MoneyType ChangeMoney FirmName CustOpenType CardIDType CardID TelNo FaxNo MoveTel PostCode "
    "CustAddress Email Nationality Sign BankSubId Area RelBankID RelName RelCardIDType RelCardID PreCheckDate BankIDIn "
    "BranchBank SubBranchBank Province City CompBankAcctNo TradeDate TradeTime Memo", "00"};
// clang-format on

} // namespace fundrail::kinds

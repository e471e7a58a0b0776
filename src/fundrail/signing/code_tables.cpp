/*
 * Turns built-in texts and data sets into code tables and finds rows in them. The constructor
 * splits each built-in text and passes it to `SetDictionary`, the same way that later tables take,
 * so a later table under the same name replaces a built-in one. Rows keep their order, which is
 * also the order in which the drop-down list offers them.
 */
#include "fundrail/signing/code_tables.h"

#include "platform/data_set.h"
#include "platform/text.h"

namespace fundrail {

namespace {

// Rows are parted by semicolons, and the first space of a row parts its code from its text.
constexpr char CERTIFICATE_TYPES[] = "1 身份证;8 组织机构代码;9 营业执照;0 其它";
constexpr char CONTRACT_STATES[] = "0 解约;1 签约;2 预签约;3 预解约;4 未签约";
constexpr char REVIEW_LEVELS[] = "0 初审;1 复审;2 超限审核;3 不需审核";
constexpr char RECONCILED_STATES[] = "0 未对账;1 已对账";

constexpr std::pair<const char*, const char*> BUILT_IN_TABLES[]{
    {"BusinType", "0 普通转账;1 外汇业务"},
    {"CustOpenType", "0 个人;1 公司"},
    {"BankAccType", "0 本行账户;1 他行账户"},
    {"CuestType", "00 个人本地;01 个人异地;10 公司本地;11 公司异地"},
    {"Area", "0 本地;1 异地"},
    {"CardIDType", CERTIFICATE_TYPES},
    {"SerialStatus", "0 成功;1 存疑;2 失败;3 已冲正;4 流水不存在"},
    {"MoneySty", "0 保证金;1 货款"},
    {"TradeStart", "0 市场发起;1 银行发起"},
    {"TradeType", "0 市场转银行;1 银行转市场"},
    {"CheckState", CONTRACT_STATES},
    {"BKCHECKSTATE", CONTRACT_STATES},
    {"State", "0 未审核;1 已复审;2 已初审;3 初审否决;4 复审否决;5 待确认"},
    {"CheckInOut", "0 签退;1 签到"},
    {"CheckAccount", RECONCILED_STATES},
    {"DifWay", "0 银行多出数据;1 交易系统多出数据;2 资金不等"},
    {"AutoChkIn", "0 手动签到;1 自动签到"},
    {"AutoChkOut", "0 手动签退;1 自动签退"},
    {"InCheck", REVIEW_LEVELS},
    {"OutCheck", REVIEW_LEVELS},
    {"IfSendToBank", "0 连接;1 不连接"},
    {"IfRate", "0 不收取;1 收取"},
    {"BankType", "0 正常转账;1 网银转账"},
    {"IsHangUp", "0 正常;1 挂起"},
    {"ExchangeType", "0 购汇;1 结汇"},
    {"iotradetype", "0 银行出金;1 银行入金;2 市场出金;3 市场入金;4 未知类型"},
    {"collectmemo", "0 资金不等;1 系统多出数据;2 银行多出数据"},
    {"OutMuti", "0 允许多笔出金;1 未审核不允许再出金"},
    {"InMuti", "0 允许多笔入金;1 未审核不允许再入金"},
    {"ECheckAccount", RECONCILED_STATES},
    {"SetFirmRate", "0 模板"},
    {"AUTHORCTYPE", CERTIFICATE_TYPES},
    {"NoteType", "0 系统通知;1 银行通知;2 提醒"},
    {"FuncFlag", "0 清算;1 对账"},
    {"SIGN", "0 本行;1 异行"},
    {"AcctType", "0 银行卡;1 存折"},
};

} // namespace

CodeTable CodeTableOf(const DataSet& set, int codeField, int textField)
{
    CodeTable table;
    // Duplicate codes stay in the table; `IndexOfCode` finds the first of them.
    for (const Record& row : set.Records())
        table += {Trim(row[codeField].AsString()), Trim(row[textField].AsString())};
    return table;
}

int IndexOfCode(const CodeTable& table, const QString& code)
{
    for (int index = 0; index < table.size(); ++index) {
        // Only the code sought is trimmed, so the table's own codes must come without blanks, as
        // `CodeTableOf` gives them.
        if (SameText(table[index].code, Trim(code)))
            return index;
    }
    return -1;
}

DictionaryList::DictionaryList()
{
    for (const auto& [name, rows] : BUILT_IN_TABLES) {
        CodeTable table;
        // "00 个人本地" becomes code 00 with text 个人本地; further spaces would stay in the text.
        for (const QString& row : QString(rows).split(u';'))
            table += {row.section(u' ', 0, 0), row.section(u' ', 1)};
        SetDictionary(name, table);
    }
}

void DictionaryList::SetDictionary(const QString& name, const CodeTable& rows)
{
    tables_.insert(UpperCase(name), rows);
}

CodeTable DictionaryList::Rows(const QString& name) const
{
    // A copy, which a later `SetDictionary` does not change.
    return tables_.value(UpperCase(name));
}

} // namespace fundrail

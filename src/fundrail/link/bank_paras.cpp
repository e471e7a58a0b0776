#include "fundrail/link/bank_paras.h"

#include "fundrail/link/bank_ini.h"
#include "platform/files.h"

namespace fundrail {

namespace {

int ReadTimeLimit(const IniFile& ini, const QString& key, int fallback)
{
    const int milliseconds = ini.ReadInteger("system", key, fallback);
    return milliseconds > 0 ? milliseconds : fallback;
}

} // namespace

TBankParas TBankParas::Load()
{
    EnsureFolder(LogsFolder());

    const IniFile& ini = BankIni();
    TBankParas paras{
        .host = ini.ReadString("system", "Host", "127.0.0.1"),
        .port = ini.ReadInteger("system", "Port", DEFAULT_PORT),
        .timeOut = ReadTimeLimit(ini, "TimeOut", DEFAULT_TIME_OUT),
        .readTimeOut = ReadTimeLimit(ini, "ReadTimeOut", DEFAULT_READ_TIME_OUT),
        .netBank = ini.ReadBool("system", "NetBank"),
        .connectStyle = ini.ReadBool("system", "ConnectStyle"),
        .loadBankTypeItem = ini.ReadString("LoadBankType", "Item"),
        .selfSign = ini.ReadInteger("LoadBankType", "SelfSign"),
        .fieldLists = {.money = ReadSectionValues("MoneyFieldsList"),
                       .dates = ReadSectionValues("DataFieldsList"),
                       .times = ReadSectionValues("TimeFieldsList")},
    };
    for (std::size_t item = 0; item < paras.optionKind.size(); ++item)
        paras.optionKind[item] = ini.ReadString("OptionKind", "Item" + QString::number(item));
    return paras;
}

} // namespace fundrail

#include "fundrail/link/bank_paras.h"

#include "fundrail/link/bank_ini.h"
#include "platform/files.h"

namespace fundrail {

TBankParas TBankParas::Load()
{
    EnsureFolder(LogsFolder());

    const IniFile& ini = BankIni();
    TBankParas paras{
        .host = ini.ReadString("system", "Host", "127.0.0.1"),
        .port = ini.ReadInteger("system", "Port", DEFAULT_PORT),
        .timeOut = ini.ReadInteger("system", "TimeOut", DEFAULT_TIME_OUT),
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

/*
 * Copies three texts of the login row, which the header's inline checks then consult.
 */
#include "fundrail/link/query_sys_param.h"

namespace fundrail {

TQuerySysParam::TQuerySysParam(const Record& loginRow)
    : tradeFuncList_(loginRow.Text("TradeFuncList"))
    , tradeFuncPwd_(loginRow.Text("TradeFuncPwd"))
    , ifRate_(loginRow.Text("IfRate"))
{
}

} // namespace fundrail

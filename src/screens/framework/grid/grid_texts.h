#pragma once

#include <QString>

enum class GridTextKey {
    CnTotalMask,
    AllFileFilter,
    HtmFileFilter,
    XLSFileFilter,
    TXTFileFilter,
    ExportSucceedMask,
    SaveIniFileOk,
    SaveIniFileAbort,
};

/// The built-in text, unless [Resourcestring] of "Lang\WordList.ini" has one under the key's name.
QString GridText(GridTextKey key);

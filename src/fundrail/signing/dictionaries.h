#pragma once

#include "fundrail/signing/code_tables.h"
#include "platform/data_set.h"

namespace fundrail {

class TfrmNoneForm;

/// What signing needs to know before its window opens.
struct SigningTables {
    DictionaryList dicStrings;
    DataSet bankInfoSet; ///< The banks that a trader can sign with.
    DataSet ptlNeedData; ///< Which fields each of them requires.
    DataSet relBankData; ///< The branch numbers.
};

/// They live as long as the library.
SigningTables& Dictionaries();

/// Fills `Dictionaries` from the folder "XML" and from the server: by its settlement function when `loadDataType` is
/// "1", else by queries. False after `form` has shown why it failed.
bool LoadDictionaries(TfrmNoneForm& form, const QString& loadDataType);

} // namespace fundrail

#pragma once

#include "sandbox/bank/books.h"

namespace bank {

/// Creates the tables and fills them from the file, which "SandboxBank.ini" describes, and from
/// "SandboxSigning.sql" beside it.
void Seed(Books& books, const IniFile& seeds);

} // namespace bank

#pragma once

#include "core/text/field_list.h"
#include "platform/request_result.h"

/// Runs a function of the business server, such as "151001", and waits for it. Shows nothing. A host of this contract
/// says how the call ended; one of the earlier contract only says yes or no, and that its outcome is unknown by the
/// words of `OUTCOME_UNKNOWN_MARK` in its reason. The reason of a failure may be empty.
[[nodiscard]] RequestResult BusinessExecute(const QString& functionCode, const FieldList& fields);

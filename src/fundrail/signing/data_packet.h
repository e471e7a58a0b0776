#pragma once

#include "platform/data_set.h"

namespace fundrail {

/// Reads a table in the form of docs/data-packets.md. Raises an `Error` that says what is wrong with it.
DataSet ParseDataPacket(const QByteArray& bytes);

} // namespace fundrail

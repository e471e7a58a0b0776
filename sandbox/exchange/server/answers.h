#pragma once

#include "platform/data_set.h"

#include <QByteArrayList>

namespace exchange {

/// A table as the bodies of an answer's packets: a record of column names and then the rows, cut between records.
QByteArrayList AnswerBodies(const DataSet& table);

} // namespace exchange

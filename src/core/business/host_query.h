#pragma once

#include "core/text/field_list.h"

/// The records that the host's query service has for an id such as "VQ_10013". A failure gives none and shows nothing.
std::vector<FieldList> QueryHostRows(const QString& queryId, const FieldList& params = {});

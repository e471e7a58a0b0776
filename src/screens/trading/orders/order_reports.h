#pragma once

// The rows in which the exchange tells of an order: answers, query rows and pushed reports.

#include "core/text/field_list.h"

bool IsOpenOrder(const FieldList& order);     ///< Not filled, or only in part.
bool IsFinishedOrder(const FieldList& order); ///< Filled or cancelled.

/// Shows the tip of a deal and writes the report's log line, each when the settings say so.
void AnnounceOrderReport(const FieldList& report);

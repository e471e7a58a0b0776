#pragma once

#include "controls/lists/list_view.h"

/// The state indexes by which a line of a log list takes its colour.
enum LogLineState { LOG_LINE_PLAIN = -1, LOG_LINE_DEBUG = 1, LOG_LINE_ERROR = 3 };

/// A banded list of one column, without a header.
THbListView* MakeLogList(const QString& name);

void AddLogLine(THbListView& list, const QString& text, LogLineState state, const QIcon& icon = {});

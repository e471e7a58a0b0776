#pragma once

// The market pane's rules that need no window.

#include "core/text/field_list.h"
#include "market/chart/chart_types.h"

class TWareClass;
struct WareRef;

/// What the market server pushes beside the quotes.
enum class PushKind { Quotes = 0, DayBars = 2, TimeShare = 3, MinuteBars = 4, Ticks = 5 };

PushKind PushKindOf(TChartStyle style, ChartPeriod period);
/// The fields that tell the server how much of the ware's data is here already.
FieldList SubscriptionExtra(PushKind kind, TWareClass& ware, int tickRows);
/// How many of the latest ticks the quote board could show on such a screen.
int TickRows(int screenHeight, int textHeight);

/// The step of F8. `ChartPeriod::None` is the time-share.
ChartPeriod NextPeriod(ChartPeriod period);

/// The text of `NOTIFY_PUSHED_QUOTE`.
QString PushedQuoteText(const TWareClass& ware);

/// The template with the ware's ids in place of <WAREID> and <BLOCKID>.
QString WareDetailAddress(const QString& addressTemplate, const WareRef& ware);

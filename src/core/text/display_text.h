#pragma once

// Amounts, dates and times between the form in which they travel and the form in which they are shown.

#include "platform/currency.h"

#include <QString>

/// The number that the text begins with, as "1,234.50".
QString FormatMoneyText(const QString& text);

/// "0.00" in place of a blank text.
QString DefaultMoneyText(const QString& text);

// A text of another length comes back unchanged.
QString FormatDateText(const QString& text);  ///< yyyymmdd as yyyy-mm-dd.
QString FormatTimeText(const QString& text);  ///< hhmmss or hmmss as hh:mm:ss.
QString CompactDateText(const QString& text); ///< yyyy-mm-dd as yyyymmdd.
QString CompactTimeText(const QString& text); ///< hh:mm:ss as hhmmss.

/// "123.45元", "2.35万", "2.35亿". A negative amount stays in 元.
QString FormatAmountWithUnit(Currency amount);

/// "9999.5", and whole 万 from 10000 up.
QString FormatAmountWan(Currency amount);

/// Drops the tags, and the blanks and control characters outside them. "<BR>" becomes a blank.
QString StripMarkup(const QString& text);

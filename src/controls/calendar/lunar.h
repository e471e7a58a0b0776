#pragma once

// The Chinese calendar for 1901 to 2050. Outside those years the answers are 0 or empty.

#include <QDate>
#include <QString>

/// Month x 100 + day, negated in a leap month.
int LunarDate(QDate date);

/// The month's name and the day's, on two lines.
QString LunarDateText(QDate date);

/// The solar term that falls on that day, if any.
QString SolarTermName(QDate date);

/// Stem, branch and animal of the date's Gregorian year, as in "戊子 鼠年". This one knows every year.
QString LunarYearName(QDate date);

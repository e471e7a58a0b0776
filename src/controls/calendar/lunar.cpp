/*
 * Turns Gregorian dates into lunar dates, solar terms and year names. The first two read one table
 * row per year, after a check that the year is covered; the year name is plain arithmetic.
 */
#include "controls/calendar/lunar.h"

#include <cstdint>

namespace {

constexpr int FIRST_YEAR = 1901;
constexpr int LAST_YEAR = 2050;
constexpr int MID_MONTH = 15;

#include "controls/calendar/lunar_tables.inc"

bool IsInTables(QDate date)
{
    return date.year() >= FIRST_YEAR && date.year() <= LAST_YEAR;
}

/// The Chinese numeral of 1 to 12.
QString Numeral(int number)
{
    const QString digits = "一二三四五六七八九十";
    return number > 10 ? digits.back() + digits.mid(number - 11, 1) : digits.mid(number - 1, 1);
}

QString DayName(int day)
{
    // The general rule below would give 十十 for 20 and 廿十 for 30.
    if (day == 20 || day == 30)
        return Numeral(day / 10) + Numeral(10);
    return QString("初十廿").mid((day - 1) / 10, 1) + Numeral((day - 1) % 10 + 1);
}

} // namespace

int LunarDate(QDate date)
{
    if (!IsInTables(date))
        return 0;
    const auto& row = LUNAR_YEARS[date.year() - FIRST_YEAR];
    const int longMonths = row[1] << 8 | row[2];
    const int leapAfter = row[3];
    const auto length = [=](int place) { return longMonths & (0x8000 >> place) ? 30 : 29; };

    int month = row[0] & 0x80 ? 12 : 11;
    int day = (row[0] & 0x7F) + date.dayOfYear() - 1;
    // The first month may be the rest of a leap month that began last year. The recursion ends
    // after one step, since 31 December lies far beyond its own year's first month.
    if (day <= length(0) && LunarDate(QDate(date.year() - 1, 12, 31)) < 0)
        month = -month;
    // If 1 January is day 20 of month 11 and that month has 29 days, 15 January starts as day 34
    // and becomes day 5 of month 12, so 1205.
    for (int place = 0; day > length(place); ++place) {
        day -= length(place);
        month = month == leapAfter ? -month : std::abs(month) % 12 + 1;
    }
    return month < 0 ? month * 100 - day : month * 100 + day;
}

QString LunarDateText(QDate date)
{
    const int value = LunarDate(date);
    if (value == 0)
        return {};
    return (value < 0 ? "闰" : "") + Numeral(std::abs(value) / 100) + "月\r\n" + DayName(std::abs(value) % 100);
}

QString SolarTermName(QDate date)
{
    if (!IsInTables(date))
        return {};
    const int days = SOLAR_TERMS[date.year() - FIRST_YEAR][date.month() - 1];
    const bool second = date.day() > MID_MONTH;
    // The high four bits count back from the 15th and the low four forward: 0x96 would mean the
    // 6th and the 21st.
    if (date.day() != (second ? MID_MONTH + (days & 0xF) : MID_MONTH - (days >> 4)))
        return {};
    constexpr const char* NAMES[12][2] = {
        {"小寒", "大寒"}, {"立春", "雨水"}, {"惊蛰", "春分"}, {"清明", "谷雨"}, {"立夏", "小满"}, {"芒种", "夏至"},
        {"小暑", "大暑"}, {"立秋", "处暑"}, {"白露", "秋分"}, {"寒露", "霜降"}, {"立冬", "小雪"}, {"大雪", "冬至"},
    };
    return NAMES[date.month() - 1][second];
}

QString LunarYearName(QDate date)
{
    // Adding 60 keeps the remainder from being negative for years before 4. For 2008 the cycle is
    // 24, so stem 4 and branch 0.
    const int cycle = ((date.year() - 4) % 60 + 60) % 60;
    return QString("甲乙丙丁戊己庚辛壬癸").mid(cycle % 10, 1) + QString("子丑寅卯辰巳午未申酉戌亥").mid(cycle % 12, 1)
           + " " + QString("鼠牛虎兔龙蛇马羊猴鸡狗猪").mid(cycle % 12, 1) + "年";
}

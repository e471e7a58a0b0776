#include "tests/controls/form_test.h"

#include "controls/calendar/lunar.h"
#include "controls/edits/date_edit.h"
#include "platform/environment.h"

namespace {

QDate Day(const char* text)
{
    return QDate::fromString(text, Qt::ISODate);
}

TEST(Lunar, AgreesWithPublishedDates)
{
    const std::pair<const char*, int> dates[] = {
        {"1900-12-31", 0},     {"1901-01-01", 1111}, {"1901-02-19", 101},  {"1949-10-01", 810},  {"1984-11-23", -1001},
        {"2008-01-01", 1123},  {"2008-02-07", 101},  {"2009-06-23", -501}, {"2023-03-22", -201}, {"2024-09-17", 815},
        {"2034-01-01", -1111}, {"2034-02-19", 101},  {"2050-01-23", 101},  {"2050-12-31", 1118}, {"2051-01-01", 0},
    };
    for (const auto& [day, lunar] : dates)
        EXPECT_EQ(LunarDate(Day(day)), lunar) << day;

    const std::pair<const char*, const char*> terms[] = {
        {"1901-01-06", "小寒"}, {"1901-01-21", "大寒"}, {"2008-02-04", "立春"}, {"2008-02-05", ""},
        {"2024-04-04", "清明"}, {"2050-12-22", "冬至"}, {"2051-01-05", ""},
    };
    for (const auto& [day, term] : terms)
        EXPECT_EQ(SolarTermName(Day(day)), term) << day;

    EXPECT_EQ(LunarDateText(Day("2009-06-23")), "闰五月\r\n初一");
    EXPECT_EQ(LunarDateText(Day("2008-01-01")), "十一月\r\n廿三");
    EXPECT_EQ(LunarDateText(Day("2008-02-06")), "十二月\r\n三十");
    EXPECT_EQ(LunarYearName(Day("2008-01-01")), "戊子 鼠年");
}

TEST(Lunar, DaysRunOnAcrossEveryRowOfTheTable)
{
    for (QDate day = Day("1901-01-02"); day.year() <= 2050; day = day.addDays(1)) {
        const int before = std::abs(LunarDate(day.addDays(-1)));
        const int now = LunarDate(day);
        const bool newMonth =
            before % 100 >= 29 && (now == (before / 100 % 12 + 1) * 100 + 1 || -now == before / 100 * 100 + 1);
        ASSERT_TRUE(newMonth || std::abs(now) == before + 1) << day.toString(Qt::ISODate);
    }
}

class DateEdit : public FormTest {
protected:
    DateEdit()
    {
        edit->SetDate(Day("2008-05-01"));
        edit->setFocus();
    }

    TQ7Calendar* Open()
    {
        Press(Qt::Key_PageDown);
        return edit->GetPopup()->GetCalendar();
    }

    TQ7DateEdit* edit = Add<TQ7DateEdit>();
};

TEST_F(DateEdit, ReadsItsTextOnLeaving)
{
    EXPECT_EQ(TQ7DateEdit().GetDate(), Today());
    for (const auto& [typed, date] : {std::pair("20240229", Day("2024-02-29")), {"20240230", Today()}, {"", QDate()}}) {
        edit->setFocus();
        edit->selectAll();
        Press(Qt::Key_Delete);
        Type(typed);
        other->setFocus();
        EXPECT_EQ(edit->GetDate(), date) << typed;
    }
    EXPECT_EQ(edit->GetText(), "    -  -  ");
    edit->SetText("2020/3/4");
    edit->SetText("soon");
    EXPECT_EQ(edit->GetText(), "2020-03-04");
}

TEST_F(DateEdit, KeysMoveByCellAndEnterPicks)
{
    TQ7Calendar* calendar = Open();
    Press(Qt::Key_Home);
    Press(Qt::Key_Left);
    EXPECT_EQ(calendar->GetMonth(), Day("2008-04-01"));
    EXPECT_EQ(calendar->GetFocusCell(), 41);
    Press(Qt::Key_Return);
    EXPECT_EQ(edit->GetText(), "2008-05-10");
    EXPECT_EQ(edit->GetPopup(), nullptr);
}

TEST_F(DateEdit, HandlersVetoAndCancellingABlankEditGivesToday)
{
    edit->onMonthChanging = [](QDate) { return false; };
    edit->onDayChanging = [](QDate day) { return day.dayOfWeek() < 6; };
    TQ7Calendar* calendar = Open();
    Press(Qt::Key_Up);
    EXPECT_EQ(calendar->GetFocusCell(), 4);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, TQ7Calendar::GetCellRect(7).center());
    ASSERT_TRUE(calendar->isVisible());
    QTest::mousePress(calendar, Qt::LeftButton, {}, TQ7Calendar::GetCellRect(8).center());
    EXPECT_EQ(edit->GetText(), "2008-05-05");

    edit->Clear();
    Open();
    Press(Qt::Key_Escape);
    EXPECT_EQ(edit->GetDate(), Today());
}

TEST_F(DateEdit, TheBankVariantPicksOnReleaseAndKeepsItsPopup)
{
    edit->SetVariant(ControlVariant::Bank);
    TQ7Calendar* calendar = Open();
    Press(Qt::Key_Right);
    EXPECT_EQ(calendar->GetDate(), Day("2008-05-02"));
    const QPoint monday = TQ7Calendar::GetCellRect(8).center();
    QTest::mousePress(calendar, Qt::LeftButton, {}, monday);
    ASSERT_TRUE(calendar->isVisible());
    QTest::mouseRelease(calendar, Qt::LeftButton, {}, monday);
    EXPECT_EQ(edit->GetText(), "2008-05-05");
    EXPECT_EQ(Open(), calendar);
}

TEST(CalendarPosition, StaysOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(CalendarPosition({100, 100, 120, 20}, {204, 132}, screen), QPoint(98, 118));
    EXPECT_EQ(CalendarPosition({670, 570, 120, 20}, {204, 132}, screen), QPoint(584, 436));
}

} // namespace

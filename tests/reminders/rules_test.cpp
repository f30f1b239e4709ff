// The reminder rules without a window or a database: what a check compares
// with, the amount of "remind me later" and where it moves a reminder, and
// where a cleared or passed birthday goes next.
#include <gtest/gtest.h>

#include "reminders/ReminderRules.h"

namespace {

wxDateTime At(const char* text)
{
    wxDateTime t;
    wxString::const_iterator end;
    const wxString s(text);
    EXPECT_TRUE(t.ParseFormat(s, "%Y-%m-%d %H:%M:%S", &end) && end == s.end()) << text;
    return t;
}

wxDateTime Day(const char* text)
{
    return At((std::string(text) + " 00:00:00").c_str()).GetDateOnly();
}

std::string Text(const wxString& s)
{
    return std::string(s.utf8_str());
}

std::string Text(const DayNumbers& n)
{
    return Text(n.Text());
}

DayNumbers Numbers(const char* text)
{
    return DayNumbers::FromText(text);
}

} // namespace

TEST(ReminderRules, CheckComparesTodayItsLunarDayAndTheMinute)
{
    struct Case {
        const char* now;
        const char* day;
        const char* lunarDay;
        const char* time;
    };
    const Case cases[] = {
        // Lunar first day of the first month of 2008.
        {"2008-02-07 14:29:59", "2008-02-07", "2008-01-01", "14:29:00"},
        {"2008-02-07 14:30:00", "2008-02-07", "2008-01-01", "14:30:00"},
        // A day of the leap fifth month carries the number 5.
        {"2009-07-01 00:00:00", "2009-07-01", "2009-05-09", "00:00:00"},
        // A lunar 30th of the second month has no Gregorian twin: written
        // as numbers all the same.
        {"2024-04-08 23:59:59", "2024-04-08", "2024-02-30", "23:59:00"},
        // Beyond the lunar tables no lunar day can be due.
        {"2052-03-01 08:00:00", "2052-03-01", "", "08:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const wxDateTime now = At(c.now);
        const DueMoment m = DueMomentOf(now.GetDateOnly(), now);
        EXPECT_EQ(Text(m.day), c.day);
        EXPECT_EQ(Text(m.lunarDay), c.lunarDay);
        EXPECT_EQ(Text(m.time), c.time);
    }
}

TEST(ReminderRules, DelayAmountIsAWholeNumberFromOne)
{
    struct Case {
        const char* text;
        long amount;  // 0: refused
    };
    const Case cases[] = {
        {"5", 5},       {"10", 10},  {" 30 ", 30}, {"1", 1},     {"9999", 9999}, {"007", 7},
        {"0", 0},       {"-5", 0},   {"+5", 0},    {"10000", 0}, {"99999999999", 0},
        {"5 分钟", 0},  {"5x", 0},   {"x5", 0},    {"abc", 0},   {"", 0},        {"   ", 0},
        {"2.5", 0},     {"５", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        long amount = -1;
        EXPECT_EQ(ParseDelayAmount(wxString::FromUTF8(c.text), &amount), c.amount != 0);
        if (c.amount != 0) {
            EXPECT_EQ(amount, c.amount);
        }
    }
}

TEST(ReminderRules, DelayMovesToTheStartOfTheMinute)
{
    struct Case {
        const char* now;
        long amount;
        DelayUnit unit;
        const char* day;
        const char* time;
    };
    const Case cases[] = {
        {"2024-05-03 10:03:27", 5, DelayUnit::Minutes, "2024-05-03", "10:08:00"},
        {"2024-05-03 10:03:00", 10, DelayUnit::Minutes, "2024-05-03", "10:13:00"},
        {"2024-05-03 23:58:59", 5, DelayUnit::Minutes, "2024-05-04", "00:03:00"},
        // Across midnight and the end of a month.
        {"2024-05-31 20:00:00", 30, DelayUnit::Hours, "2024-06-02", "02:00:00"},
        {"2024-05-03 23:30:10", 5, DelayUnit::Hours, "2024-05-04", "04:30:00"},
        {"2024-12-31 23:00:00", 2, DelayUnit::Hours, "2025-01-01", "01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        wxDateTime now = At(c.now);
        now.SetMillisecond(600);
        const wxDateTime t = DelayedTime(now, c.amount, c.unit);
        EXPECT_EQ(Text(DelayedDayText(t, false)), c.day);
        EXPECT_EQ(Text(DelayedTimeText(t)), c.time);
        EXPECT_EQ(t.GetSecond(), 0);
        EXPECT_EQ(t.GetMillisecond(), 0);
    }
}

// A lunar birthday is compared with lunar numbers: moved to later it must be
// written as the lunar day of the new time, or it would never come back.
TEST(ReminderRules, DelayedLunarBirthdayGetsTheLunarDay)
{
    const struct {
        const char* t;
        const char* solar;
        const char* lunar;
    } cases[] = {
        {"2008-02-07 10:08:00", "2008-02-07", "2008-01-01"},
        {"2008-02-08 02:00:00", "2008-02-08", "2008-01-02"},
        {"2024-04-08 12:00:00", "2024-04-08", "2024-02-30"},
        {"2009-07-01 10:00:00", "2009-07-01", "2009-05-09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Text(DelayedDayText(At(c.t), false)), c.solar);
        EXPECT_EQ(Text(DelayedDayText(At(c.t), true)), c.lunar);
    }
}

TEST(ReminderRules, ClearedBirthdayMovesToItsNextOccurrence)
{
    struct Case {
        const char* what;
        const char* birthday;  // "" for none
        bool lunar;
        const char* reminderDay;
        const char* cleared;
    };
    const Case cases[] = {
        {"solar", "1990-05-03", false, "2024-05-03", "2025-05-03"},
        {"lunar", "1990-05-03", true, "2024-05-03", "2025-05-03"},
        {"without a birthday, the reminder day's own", "", false, "2024-05-03", "2025-05-03"},
        {"lunar without a birthday", "", true, "2024-05-03", "2025-05-03"},
        // No 29 February next year: the 28th, and in a leap year the 29th
        // again.
        {"solar 29 February", "1980-02-29", false, "2024-02-29", "2025-02-28"},
        {"solar 29 February kept on the 28th", "1980-02-29", false, "2027-02-28", "2028-02-29"},
        {"solar 29 February without a birthday", "", false, "2024-02-29", "2025-02-28"},
        // Lunar days that are no Gregorian date.
        {"lunar 2-30, next year's month of 30 days", "1990-02-30", true, "2020-02-30", "2021-02-30"},
        {"lunar 2-30, next year's month of 29 days", "1990-02-30", true, "2024-02-30", "2025-02-29"},
        {"lunar 2-29 in a common Gregorian year", "1990-02-29", true, "2022-02-29", "2023-02-29"},
        // 2023 repeats its second month: cleared in the first, not due
        // again in the leap month.
        {"lunar, before a leap month", "1990-02-10", true, "2023-02-10", "2024-02-10"},
        // Moved past midnight by "remind me later", then cleared.
        {"solar moved into the next year", "1990-12-31", false, "2025-01-01", "2025-12-31"},
        {"solar moved to the next day", "1990-05-03", false, "2024-05-04", "2025-05-03"},
        {"lunar moved into the next year", "1990-12-29", true, "2025-01-01", "2025-12-29"},
        // Beyond the lunar tables: the numbers one year on.
        {"lunar beyond the tables", "1990-05-03", true, "2050-05-03", "2051-05-03"},
        {"no reminder day", "1990-05-03", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(ClearedBirthdayDay(Numbers(c.birthday), c.lunar, Numbers(c.reminderDay))),
                  c.cleared);
    }
}

// A reminder day that went by while the program was not running moves on to
// the next occurrence, as the contact editor would write it today.
TEST(ReminderRules, PassedBirthdayMovesToItsNextOccurrence)
{
    struct Case {
        const char* what;
        const char* birthday;
        bool lunar;
        const char* reminderDay;
        const char* today;
        const char* next;
    };
    const Case cases[] = {
        // As the old contact editor wrote it: the birthday itself.
        {"birth year kept as the day", "1980-05-20", false, "1980-05-20", "2024-03-01", "2024-05-20"},
        {"passed this year", "1980-05-20", false, "2023-05-20", "2024-06-01", "2025-05-20"},
        {"today", "1980-05-20", false, "2023-05-20", "2024-05-20", "2024-05-20"},
        {"moved by remind me later, then missed", "1980-05-20", false, "2024-05-21", "2024-05-22",
         "2025-05-20"},
        {"29 February in a common year", "1980-02-29", false, "2024-02-29", "2025-01-10", "2025-02-28"},
        {"without a birthday", "", false, "2023-05-20", "2024-06-01", "2025-05-20"},
        // Lunar 2008-01-01 is 2008-02-07.
        {"lunar, later this year", "1970-01-01", true, "2007-01-01", "2008-01-10", "2008-01-01"},
        {"lunar, passed this year", "1970-01-01", true, "2007-01-01", "2008-02-08", "2009-01-01"},
        {"lunar 30th in a month of 29 days", "1990-02-30", true, "2024-02-30", "2025-01-10", "2025-02-29"},
        {"neither day", "", false, "", "2024-06-01", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(PassedBirthdayDay(Numbers(c.birthday), c.lunar, Numbers(c.reminderDay), Day(c.today))),
                  c.next);
    }
}

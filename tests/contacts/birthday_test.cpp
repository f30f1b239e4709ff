// The birthday rule: the day a solar or lunar birthday is next due, written
// as the reminders compare it.
#include <vector>

#include <gtest/gtest.h>

#include "contacts/Birthday.h"

// Found by the test framework beside the type.
void PrintTo(const DayNumbers& n, std::ostream* os)
{
    *os << n.year << "-" << n.month << "-" << n.day;
}

namespace {

wxDateTime Day(int y, int m, int d)
{
    return wxDateTime(wxDateTime::wxDateTime_t(d), wxDateTime::Month(m - 1), y);
}

wxDateTime Day(const char* text)
{
    const DayNumbers n = DayNumbers::FromText(text);
    return Day(n.year, n.month, n.day);
}

std::string Next(const char* birthday, bool lunar, const char* today)
{
    const DayNumbers next = NextBirthdayReminder(DayNumbers::FromText(birthday), lunar, Day(today));
    return std::string(next.Text().utf8_str());
}

} // namespace

TEST(Birthday, DayTextsKeepTheirNumbers)
{
    struct Case {
        const char* text;
        const char* back;  // "" when the text is not a day
    };
    const Case cases[] = {
        {"1980-05-20", "1980-05-20"},
        // Lunar days that no Gregorian date has are kept as numbers.
        {"2025-02-29", "2025-02-29"},
        {"2024-02-30", "2024-02-30"},
        {"1980-5-7", "1980-05-07"},
        {"", ""},
        {"2024-13-01", ""},
        {"2024-00-10", ""},
        {"2024-01-32", ""},
        {"2024-01", ""},
        {"2024-01-01-01", ""},
        {"abcd-01-01", ""},
        // The date that leads a time of day, as other programs write it.
        {"2024-01-01 10:00", "2024-01-01"},
        {"1980-05-20 00:00:00", "1980-05-20"},
        {"1980-05-20T08:30:00", "1980-05-20"},
        {"1980-05-20x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(DayNumbers::FromText(c.text).Text().utf8_str()), c.back);
    }
    EXPECT_EQ(DayNumbers::FromDate(Day(2024, 3, 9)), (DayNumbers{2024, 3, 9}));
    EXPECT_FALSE(DayNumbers::FromDate(wxInvalidDateTime).IsSet());
}

TEST(Birthday, LunarDayOfAGregorianDay)
{
    EXPECT_EQ(LunarDayOf(Day(2008, 2, 7)), (DayNumbers{2008, 1, 1}));
    // A day of the leap fifth month of 2009 carries the number 5.
    EXPECT_EQ(LunarDayOf(Day(2009, 7, 1)), (DayNumbers{2009, 5, 9}));
    // Lunar 2-30 has no Gregorian twin, yet it is a day the reminders see.
    EXPECT_EQ(LunarDayOf(Day(2024, 4, 8)), (DayNumbers{2024, 2, 30}));
    EXPECT_FALSE(LunarDayOf(Day(2052, 1, 1)).IsSet());
    EXPECT_FALSE(LunarDayOf(wxInvalidDateTime).IsSet());
}

TEST(Birthday, SolarBirthdayComesDueOnItsNextDay)
{
    struct Case {
        const char* birthday;
        const char* today;
        const char* next;
    };
    const Case cases[] = {
        {"1980-05-20", "2024-05-19", "2024-05-20"},
        {"1980-05-20", "2024-05-20", "2024-05-20"},
        {"1980-05-20", "2024-05-21", "2025-05-20"},
        {"1980-05-20", "2024-01-01", "2024-05-20"},
        {"1990-12-31", "2024-12-31", "2024-12-31"},
        {"1990-01-01", "2024-12-31", "2025-01-01"},
        // 29 February: the 28th in a common year, the 29th in a leap year.
        {"1980-02-29", "2023-01-10", "2023-02-28"},
        {"1980-02-29", "2023-02-28", "2023-02-28"},
        {"1980-02-29", "2023-03-01", "2024-02-29"},
        {"1980-02-29", "2024-01-10", "2024-02-29"},
        {"1980-02-29", "2024-03-01", "2025-02-28"},
        // Nothing is due before the day itself.
        {"2030-05-20", "2024-06-01", "2030-05-20"},
        {"2024-08-01", "2024-06-01", "2024-08-01"},
        {"2024-04-01", "2024-06-01", "2025-04-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " on " + c.today);
        EXPECT_EQ(Next(c.birthday, false, c.today), c.next);
    }
}

TEST(Birthday, LunarBirthdayComesDueOnItsNextLunarDay)
{
    // Lunar months of the years used (first day, length):
    //   2009: leap 5th month after the 5th; 5th 05-24 (30 days), leap 5th
    //         06-23 (29 days).
    //   2024: 1st 02-10, 3rd 04-09 (29 days); 2023's 12th month began
    //         2024-01-11.
    //   2025: 3rd 03-29 (30 days); 6th 06-25 (30 days), leap 6th 07-25
    //         (29 days).
    struct Case {
        const char* birthday;  // lunar numbers
        const char* today;     // Gregorian
        const char* next;      // lunar numbers
    };
    const Case cases[] = {
        {"1985-08-15", "2024-06-01", "2024-08-15"},
        {"1985-01-01", "2024-02-10", "2024-01-01"},  // on the day
        {"1985-01-01", "2024-02-11", "2025-01-01"},  // the day after
        // January 2024 still lies in lunar 2023: its twelfth month is ahead.
        {"1985-12-20", "2024-01-15", "2023-12-20"},
        // The leap month repeats the fifth month's numbers: a birthday passed
        // in the fifth month is due again in the leap month.
        {"1970-05-10", "2009-06-10", "2009-05-10"},
        {"1970-05-10", "2009-07-02", "2009-05-10"},
        {"1970-05-10", "2009-07-03", "2010-05-10"},
        // A 30th: in a month of 29 days the 29th.
        {"1990-03-30", "2024-03-01", "2024-03-29"},
        {"1990-03-30", "2025-01-01", "2025-03-30"},
        // ... and in a leap month of 29 days after a month of 30.
        {"1990-06-30", "2025-07-24", "2025-06-30"},
        {"1990-06-30", "2025-07-25", "2025-06-29"},
        // Nothing is due before the day itself.
        {"2030-03-03", "2024-06-01", "2030-03-03"},
        // The last days of lunar 1900 lie ahead of the tables.
        {"1880-01-01", "1901-01-10", "1901-01-01"},
        // Beyond the lunar tables nothing is known.
        {"1980-03-03", "2050-12-01", ""},
        {"1980-03-03", "2052-01-01", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " on " + c.today);
        EXPECT_EQ(Next(c.birthday, true, c.today), c.next);
    }
}

TEST(Birthday, NoBirthdayNoReminder)
{
    EXPECT_FALSE(NextBirthdayReminder(DayNumbers(), false, Day(2024, 1, 1)).IsSet());
    EXPECT_FALSE(NextBirthdayReminder(DayNumbers(), true, Day(2024, 1, 1)).IsSet());
    EXPECT_FALSE(NextBirthdayReminder({1980, 5, 20}, false, wxInvalidDateTime).IsSet());
    // A lunar month has no 31st.
    EXPECT_FALSE(NextBirthdayReminder({1980, 5, 31}, true, Day(2024, 1, 1)).IsSet());
}

// The rule against the reminders' own test, day by day: the day written must
// be the one that first compares equal on or after today, for every today.
TEST(Birthday, WrittenDayIsTheFirstDayTheRemindersFind)
{
    struct Birthday {
        int month, day;
        bool lunar;
    };
    const Birthday birthdays[] = {
        {5, 10, true}, {6, 30, true}, {2, 30, true}, {12, 30, true}, {1, 1, true},
        {4, 29, true}, {2, 29, false}, {12, 31, false}, {1, 1, false},
    };
    // What the reminders compare with on each day, solar and lunar.
    std::vector<wxDateTime> days;
    std::vector<DayNumbers> solar, lunar;
    for (wxDateTime g = Day(2019, 1, 1); g < Day(2032, 1, 1); g += wxDateSpan::Day()) {
        days.push_back(g);
        solar.push_back(DayNumbers::FromDate(g));
        lunar.push_back(LunarDayOf(g));
    }
    const size_t lastToday = 365 * 11;
    for (const Birthday& b : birthdays) {
        SCOPED_TRACE(testing::Message() << b.month << "-" << b.day << (b.lunar ? " lunar" : ""));
        const std::vector<DayNumbers>& seen = b.lunar ? lunar : solar;
        for (size_t t = 0; t < lastToday; t += 3) {
            const DayNumbers next = NextBirthdayReminder({1960, b.month, b.day}, b.lunar, days[t]);
            // The first day from today on whose month matches and whose day
            // is the birthday's, or the month's last when it is shorter.
            size_t g = t;
            for (;; ++g) {
                const DayNumbers& s = seen[g];
                const bool lastOfMonth = seen[g + 1].month != s.month || seen[g + 1].day < s.day;
                if (s.month == b.month && (s.day == b.day || (s.day < b.day && lastOfMonth)))
                    break;
            }
            ASSERT_EQ(next, seen[g]) << "today " << days[t].FormatISODate();
        }
    }
}

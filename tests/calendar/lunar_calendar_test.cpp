// The lunar calendar: conversions both ways, the tables behind them, the
// names, weekdays and month lengths.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include <wx/debug.h>

#include "calendar/LunarCalendar.h"

using namespace lunar;

namespace {

struct Ymd {
    int y, m, d;
    bool operator==(const Ymd& o) const { return y == o.y && m == o.m && d == o.d; }
};
std::ostream& operator<<(std::ostream& os, const Ymd& v)
{
    return os << v.y << '-' << v.m << '-' << v.d;
}

struct Lunar {
    Ymd date;
    bool leap;
};

Lunar ToLunar(Ymd g)
{
    uint16_t y = 99, m = 99, d = 99;
    const bool leap = GetLunarDate(static_cast<uint16_t>(g.y), static_cast<uint16_t>(g.m),
                                   static_cast<uint16_t>(g.d), &y, &m, &d);
    return {{y, m, d}, leap};
}

// Unwritten outputs stay at the marker 99-99-99.
bool ToSolar(Ymd l, bool leap, Ymd* out)
{
    uint16_t y = 99, m = 99, d = 99;
    const bool ok = LunarToSolar(static_cast<uint16_t>(l.y), static_cast<uint16_t>(l.m),
                                 static_cast<uint16_t>(l.d), leap, &y, &m, &d);
    *out = {y, m, d};
    return ok;
}

// A toolkit assertion inside a test is a failure.
class AssertionsFail {
public:
    AssertionsFail() { m_old = wxSetAssertHandler(&Fail); }
    ~AssertionsFail() { wxSetAssertHandler(m_old); }

private:
    static void Fail(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg)
    {
        ADD_FAILURE() << "toolkit assertion at " << file.utf8_str() << ":" << line << ": "
                      << cond.utf8_str() << " " << msg.utf8_str();
    }
    wxAssertHandler_t m_old;
};

wxString S(const wchar_t* s)
{
    return wxString(s);
}

} // namespace

TEST(LunarCalendar, GregorianToLunar)
{
    struct Case {
        Ymd gregorian;
        Ymd lunar;
        bool leap;
    };
    const Case cases[] = {
        {{2008, 2, 7}, {2008, 1, 1}, false},   // new year
        {{2009, 6, 1}, {2009, 5, 9}, false},
        {{2009, 7, 1}, {2009, 5, 9}, true},    // same numbers in the leap fifth month
        {{2023, 4, 11}, {2023, 2, 21}, true},
        {{2023, 3, 13}, {2023, 2, 22}, false},
        {{1901, 1, 1}, {1900, 11, 11}, false}, // ahead of the tables
        {{1901, 1, 19}, {1900, 11, 29}, false},
        {{1901, 1, 20}, {1900, 12, 1}, false},
        {{1901, 2, 18}, {1900, 12, 30}, false},
        {{1901, 2, 19}, {1901, 1, 1}, false},
        {{2050, 12, 31}, {2050, 11, 18}, false},
        {{2051, 2, 10}, {2050, 12, 29}, false}, // last day covered
        {{2009, 2, 30}, {2009, 2, 6}, false},   // counts on into March
        {{2009, 3, 2}, {2009, 2, 6}, false},
        // Days the mended month lengths move.
        {{2013, 6, 8}, {2013, 5, 1}, false},
        {{2013, 6, 12}, {2013, 5, 5}, false},  // Dragon Boat festival
        {{2025, 4, 27}, {2025, 3, 30}, false},
        {{2025, 5, 31}, {2025, 5, 5}, false},
        {{1916, 2, 3}, {1916, 1, 1}, false},   // new year
        {{1914, 11, 17}, {1914, 10, 1}, false},
        {{1920, 11, 10}, {1920, 10, 1}, false},
        {{1989, 8, 1}, {1989, 6, 30}, false},
        {{2013, 9, 19}, {2013, 8, 15}, false}, // Mid-Autumn festival
        {{2025, 10, 6}, {2025, 8, 15}, false},
    };
    for (const Case& c : cases) {
        const Lunar got = ToLunar(c.gregorian);
        EXPECT_EQ(got.date, c.lunar) << c.gregorian;
        EXPECT_EQ(got.leap, c.leap) << c.gregorian;
    }
}

TEST(LunarCalendar, LunarToGregorian)
{
    struct Case {
        Ymd lunar;
        bool leap;
        bool ok;
        Ymd gregorian;
    };
    const Ymd none{99, 99, 99};
    const Case cases[] = {
        {{2009, 5, 9}, true, true, {2009, 7, 1}},
        {{2009, 5, 9}, false, true, {2009, 6, 1}},
        {{2008, 5, 1}, true, false, none},     // 2008 has no leap month
        {{2009, 4, 1}, true, false, none},     // 2009's leap month follows the fifth
        {{2017, 6, 30}, true, true, {2017, 8, 21}}, // leap month longer than the regular one
        {{2017, 6, 30}, false, false, none},
        {{2023, 2, 30}, true, false, none},    // and the other way round
        {{2023, 2, 30}, false, true, {2023, 3, 21}},
        {{1901, 11, 15}, false, true, {1901, 12, 25}},
        {{1901, 1, 1}, false, true, {1901, 2, 19}},
        {{1901, 1, 10}, false, true, {1901, 2, 28}},
        {{1901, 1, 11}, false, true, {1901, 3, 1}},
        {{1901, 12, 29}, false, true, {1902, 2, 7}},
        {{2050, 12, 29}, false, true, {2051, 2, 10}},
        {{2050, 12, 30}, false, false, none},  // 29-day month
        {{2013, 5, 1}, false, true, {2013, 6, 8}},
        {{2025, 3, 30}, false, true, {2025, 4, 27}},
        {{1900, 12, 1}, false, false, none},
        {{1900, 12, 1}, true, false, none},
        {{2051, 1, 1}, false, false, none},
        {{2051, 1, 1}, true, false, none},
        {{0, 1, 1}, false, false, none},
        {{65535, 1, 1}, false, false, none},
        {{2009, 0, 1}, false, false, none},
        {{2009, 13, 1}, false, false, none},
        {{2009, 65535, 1}, true, false, none},
        {{2009, 1, 0}, false, false, none},
        {{2009, 1, 31}, false, false, none},
    };
    for (const Case& c : cases) {
        Ymd got;
        EXPECT_EQ(ToSolar(c.lunar, c.leap, &got), c.ok) << c.lunar << " leap " << c.leap;
        EXPECT_EQ(got, c.gregorian) << c.lunar << " leap " << c.leap;
    }
}

// Every day of the tables goes to lunar and back unchanged, and from one
// Gregorian day to the next the lunar date moves on by exactly one day.
TEST(LunarCalendar, EveryDayRoundTripsAndLunarDaysFollowEachOther)
{
    wxDateTime day(19, wxDateTime::Feb, 1901, 12);
    const wxDateTime last(10, wxDateTime::Feb, 2051, 12);
    Lunar previous{{1900, 12, 30}, false};
    int days = 0;
    for (; day <= last; day += wxDateSpan::Day(), ++days) {
        const Ymd g{day.GetYear(), day.GetMonth() + 1, day.GetDay()};
        const Lunar l = ToLunar(g);
        Ymd back;
        ASSERT_TRUE(ToSolar(l.date, l.leap, &back)) << g;
        ASSERT_EQ(back, g);

        const Ymd& p = previous.date;
        const bool nextDay = l.date == Ymd{p.y, p.m, p.d + 1} && l.leap == previous.leap;
        const bool intoLeapMonth = l.date == Ymd{p.y, p.m, 1} && l.leap && !previous.leap;
        const bool nextMonth = l.date == Ymd{p.y, p.m + 1, 1} && !l.leap;
        const bool nextYear = p.m == 12 && l.date == Ymd{p.y + 1, 1, 1} && !l.leap;
        ASSERT_TRUE(nextDay || (p.d >= 29 && (intoLeapMonth || nextMonth || nextYear)))
            << g << ": " << p << (previous.leap ? " leap" : "") << " then " << l.date
            << (l.leap ? " leap" : "");
        previous = l;
    }
    EXPECT_EQ(days, 54779);
    EXPECT_EQ(previous.date, (Ymd{2050, 12, 29}));
}

TEST(LunarCalendar, TablesHoldTheirLeapMonthsAndYearLengths)
{
    const std::vector<std::pair<int, int>> leapYears = {
        {1903, 5}, {1906, 4}, {1909, 2}, {1911, 6}, {1914, 5}, {1917, 2}, {1919, 7},
        {1922, 5}, {1925, 4}, {1928, 2}, {1930, 6}, {1933, 5}, {1936, 3}, {1938, 7},
        {1941, 6}, {1944, 4}, {1947, 2}, {1949, 7}, {1952, 5}, {1955, 3}, {1957, 8},
        {1960, 6}, {1963, 4}, {1966, 3}, {1968, 7}, {1971, 5}, {1974, 4}, {1976, 8},
        {1979, 6}, {1982, 4}, {1984, 10}, {1987, 6}, {1990, 5}, {1993, 3}, {1995, 8},
        {1998, 5}, {2001, 4}, {2004, 2}, {2006, 7}, {2009, 5}, {2012, 4}, {2014, 9},
        {2017, 6}, {2020, 4}, {2023, 2}, {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11},
        {2036, 6}, {2039, 5}, {2042, 2}, {2044, 7}, {2047, 5}, {2050, 3},
    };
    std::vector<std::pair<int, int>> found;
    for (int y = 1901; y <= 2050; ++y) {
        const int leapMonth = GetLeapMonth(static_cast<uint16_t>(y));
        if (leapMonth)
            found.emplace_back(y, leapMonth);
        const int length = LunarYearDays(static_cast<uint16_t>(y));
        if (leapMonth)
            EXPECT_TRUE(length >= 383 && length <= 385) << y << ": " << length;
        else
            EXPECT_TRUE(length >= 353 && length <= 355) << y << ": " << length;
        for (uint16_t m = 1; m <= 12; ++m) {
            const uint32_t both = LunarMonthDays(static_cast<uint16_t>(y), m);
            EXPECT_TRUE((both & 0xFFFF) == 29 || (both & 0xFFFF) == 30) << y << "-" << m;
            if (m == leapMonth)
                EXPECT_TRUE((both >> 16) == 29 || (both >> 16) == 30) << y << "-" << m;
            else
                EXPECT_EQ(both >> 16, 0u) << y << "-" << m;
        }
    }
    EXPECT_EQ(found, leapYears);
}

TEST(LunarCalendar, BuildingBlocks)
{
    EXPECT_EQ(DaysBetween(2008, 2, 7, 1901, 1, 1), 39118);
    EXPECT_EQ(DaysBetween(1901, 1, 1, 2008, 2, 7), -39118);
    EXPECT_EQ(DaysBetween(2000, 3, 1, 1999, 12, 31), 61);
    EXPECT_EQ(DaysBetween(1900, 3, 1, 1900, 2, 28), 1);  // 1900 is no leap year

    const std::pair<int, int> yearDays[] = {
        {1901, 354}, {1902, 355}, {1903, 383}, {2008, 354}, {2009, 384},
        {1915, 354}, {1916, 355}, // the mended pair
    };
    for (const auto& [year, days] : yearDays)
        EXPECT_EQ(LunarYearDays(static_cast<uint16_t>(year)), days) << year;

    EXPECT_EQ(LunarMonthDays(2009, 5), (29u << 16) | 30u);
    EXPECT_EQ(LunarMonthDays(2009, 6), 29u);
    EXPECT_EQ(LunarMonthDays(2017, 6), (30u << 16) | 29u);
    EXPECT_EQ(GetLeapMonth(2009), 5);
    EXPECT_EQ(GetLeapMonth(2008), 0);
    EXPECT_EQ(GetLeapMonth(2033), 11);

    EXPECT_EQ(LunarDayOffset(2008, 1, 1, false), 39069);
    EXPECT_EQ(LunarDayOffset(2008, 1, 1, false), DaysBetween(2008, 2, 7, 1901, 2, 19));
    EXPECT_EQ(LunarDayOffset(1901, 1, 1, false), 0);
    EXPECT_EQ(LunarDayOffset(2008, 5, 1, true), 0); // invalid
}

// Outside the tables nothing is read past their ends (the sanitizer pass
// checks that) and no date is reported.
TEST(LunarCalendar, OutsideTheTablesGivesNoDate)
{
    const Ymd outside[] = {
        {1900, 12, 31}, {1800, 6, 1}, {0, 1, 1}, {1, 1, 1},
        {2051, 2, 11}, {2051, 12, 31}, {2100, 1, 1}, {65535, 12, 31},
        {2009, 0, 1}, {2009, 13, 1}, {2009, 65535, 1}, {1901, 1, 0},
    };
    for (const Ymd& g : outside) {
        const Lunar got = ToLunar(g);
        EXPECT_EQ(got.date, (Ymd{0, 0, 0})) << g;
        EXPECT_FALSE(got.leap) << g;
    }

    for (uint16_t year : {0, 1900, 2051, 65535}) {
        EXPECT_EQ(GetLeapMonth(year), 0) << year;
        EXPECT_EQ(LunarYearDays(year), 0) << year;
        EXPECT_EQ(LunarMonthDays(year, 1), 0u) << year;
        EXPECT_FALSE(IsValidLunarDate(year, 1, 1, false)) << year;
    }
    for (uint16_t month : {0, 13, 65535})
        EXPECT_EQ(LunarMonthDays(2009, month), 0u) << month;

    uint16_t y = 99, m = 99, d = 99;
    EXPECT_FALSE(LunarFromDayOffset(&y, &m, &d, -1));
    EXPECT_EQ((Ymd{y, m, d}), (Ymd{0, 0, 0}));
    SolarFromDayOffset(&y, &m, &d, -5);
    EXPECT_EQ((Ymd{y, m, d}), (Ymd{0, 0, 0}));
}

TEST(LunarCalendar, LunarDateTime)
{
    AssertionsFail failOnAssertion;
    struct Case {
        Ymd gregorian;
        bool valid;
        Ymd lunar;
    };
    const Case cases[] = {
        {{2009, 7, 1}, true, {2009, 5, 9}},
        {{2023, 4, 11}, true, {2023, 2, 21}},
        {{2008, 2, 7}, true, {2008, 1, 1}},
        {{1901, 1, 1}, true, {1900, 11, 11}},
        {{2051, 2, 10}, true, {2050, 12, 29}},
        {{2023, 3, 21}, false, {}}, // lunar 2-30
        {{2023, 3, 20}, false, {}}, // lunar 2-29, and 2023 has no 29 February
        {{2051, 2, 11}, false, {}},
        {{1900, 12, 31}, false, {}},
    };
    for (const Case& c : cases) {
        const wxDateTime in(static_cast<wxDateTime::wxDateTime_t>(c.gregorian.d),
                            static_cast<wxDateTime::Month>(c.gregorian.m - 1), c.gregorian.y, 15,
                            30, 10);
        const wxDateTime got = ToLunarDateTime(in);
        ASSERT_EQ(got.IsValid(), c.valid) << c.gregorian;
        if (!c.valid)
            continue;
        EXPECT_EQ((Ymd{got.GetYear(), got.GetMonth() + 1, got.GetDay()}), c.lunar) << c.gregorian;
        EXPECT_EQ(got.GetHour(), 0);
        EXPECT_EQ(got.GetMinute(), 0);
        EXPECT_EQ(got.GetSecond(), 0);
        EXPECT_EQ(got.GetMillisecond(), 0);
    }
    // A lunar 2-29 in a year whose number is a Gregorian leap year exists.
    Ymd g;
    ASSERT_TRUE(ToSolar({2004, 2, 29}, false, &g));
    const wxDateTime leapDay = ToLunarDateTime(
        wxDateTime(static_cast<wxDateTime::wxDateTime_t>(g.d),
                   static_cast<wxDateTime::Month>(g.m - 1), g.y));
    ASSERT_TRUE(leapDay.IsValid());
    EXPECT_EQ(leapDay.FormatISODate(), "2004-02-29");

    EXPECT_FALSE(ToLunarDateTime(wxInvalidDateTime).IsValid());
}

TEST(LunarNames, Months)
{
    struct Case {
        uint16_t month;
        int leap;
        const wchar_t* name;
    };
    const Case cases[] = {
        {1, 0, L"正月"}, {2, 0, L"二月"}, {3, 0, L"三月"}, {4, 0, L"四月"},
        {5, 0, L"五月"}, {6, 0, L"六月"}, {7, 0, L"七月"}, {8, 0, L"八月"},
        {9, 0, L"九月"}, {10, 0, L"十月"}, {11, 0, L"十一月"}, {12, 0, L"十二月"},
        {5, 1, L"闰五月"}, {11, 7, L"闰十一月"},
        {0, 1, L"无效的月份"}, {13, 0, L"无效的月份"}, {65535, 1, L"无效的月份"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatLunarMonth(c.month, c.leap), S(c.name)) << c.month << " " << c.leap;
}

TEST(LunarNames, Days)
{
    const wchar_t* names[31] = {
        L"无效的日期",
        L" 初一", L" 初二", L" 初三", L" 初四", L" 初五", L" 初六", L" 初七", L" 初八", L" 初九", L" 初十",
        L" 十一", L" 十二", L" 十三", L" 十四", L" 十五", L" 十六", L" 十七", L" 十八", L" 十九", L" 廿十",
        L" 廿一", L" 廿二", L" 廿三", L" 廿四", L" 廿五", L" 廿六", L" 廿七", L" 廿八", L" 廿九", L" 三十",
    };
    for (uint16_t d = 0; d <= 30; ++d)
        EXPECT_EQ(FormatLunarDay(d), S(names[d])) << d;
    EXPECT_EQ(FormatLunarDay(31), S(L"无效的日期"));
    EXPECT_EQ(FormatLunarDay(65535), S(L"无效的日期"));
}

TEST(LunarNames, DayOfWeek)
{
    struct Case {
        Ymd date;
        int weekday;
    };
    const Case cases[] = {
        {{2008, 2, 7}, 3}, {{2024, 1, 1}, 0}, {{2023, 12, 31}, 6}, {{2000, 2, 29}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDayOfWeek(static_cast<uint16_t>(c.date.y), static_cast<uint16_t>(c.date.m),
                               static_cast<uint16_t>(c.date.d)),
                  c.weekday)
            << c.date;

    // Against the toolkit's own calendar for every day of 1899-2101.
    for (wxDateTime day(1, wxDateTime::Jan, 1899, 12); day.GetYear() <= 2101;
         day += wxDateSpan::Day()) {
        const int expected = (day.GetWeekDay() + 6) % 7; // the toolkit counts from Sunday
        ASSERT_EQ(GetDayOfWeek(static_cast<uint16_t>(day.GetYear()),
                               static_cast<uint16_t>(day.GetMonth() + 1), day.GetDay()),
                  expected)
            << day.FormatISODate();
    }
}

TEST(LunarNames, SolarMonthDays)
{
    struct Case {
        uint16_t year, month, days;
    };
    const Case cases[] = {
        {2008, 2, 29}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28}, {2009, 2, 28},
        {2008, 4, 30}, {2008, 12, 31}, {2008, 0, 0}, {2008, 13, 0}, {2008, 65535, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolarMonthDays(c.year, c.month), c.days) << c.year << "-" << c.month;

    for (int y = 1800; y <= 2400; ++y)
        for (int m = 1; m <= 12; ++m)
            ASSERT_EQ(SolarMonthDays(static_cast<uint16_t>(y), static_cast<uint16_t>(m)),
                      wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), y))
                << y << "-" << m;
}

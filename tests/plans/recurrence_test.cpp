// The next occurrence of a repeating plan, from dates alone.
#include <gtest/gtest.h>

#include "plans/PlanTable.h"
#include "plans/Recurrence.h"
#include "app/TextLimit.h"

namespace {

wxDateTime D(const char* text)
{
    return text ? PlanTable::ParseDay(text) : wxInvalidDateTime;
}

std::string S(const wxDateTime& day)
{
    return day.IsValid() ? std::string(PlanTable::FormatDay(day).utf8_str()) : std::string("none");
}

RecurrenceRule NoLimit(int kind)
{
    RecurrenceRule r;
    r.kind = kind;
    r.rangeKind = RecurrenceRule::NoEnd;
    r.rangeBegin = D("2000-01-01");
    return r;
}

RecurrenceRule Daily(int every)
{
    RecurrenceRule r = NoLimit(RecurrenceRule::Daily);
    r.everyDays = every;
    return r;
}

// `days` names the ticked weekdays by two letters: "MoTh".
RecurrenceRule Weekly(int every, const std::string& days)
{
    static const char* const names[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    RecurrenceRule r = NoLimit(RecurrenceRule::Weekly);
    r.everyWeeks = every;
    for (int d = 0; d < 7; ++d)
        r.weekdays[d] = days.find(names[d]) != std::string::npos;
    return r;
}

RecurrenceRule MonthlyDay(int every, int day)
{
    RecurrenceRule r = NoLimit(RecurrenceRule::Monthly);
    r.monthlyType = 1;
    r.everyMonths1 = every;
    r.monthDay = day;
    // The other line's values must not leak in.
    r.everyMonths2 = 7;
    r.monthlyOrdinal = 3;
    return r;
}

// ordinal 1..4, 5 = the last; weekday 0 = a plain day, 1..7 = Monday..Sunday
RecurrenceRule MonthlyOrdinal(int every, int ordinal, int weekday)
{
    RecurrenceRule r = NoLimit(RecurrenceRule::Monthly);
    r.monthlyType = 2;
    r.everyMonths2 = every;
    r.monthlyOrdinal = ordinal;
    r.monthlyWeekday = weekday;
    r.everyMonths1 = 7;
    r.monthDay = 20;
    return r;
}

RecurrenceRule YearlyDay(int month, int day)
{
    RecurrenceRule r = NoLimit(RecurrenceRule::Yearly);
    r.yearlyType = 1;
    r.yearlyMonth1 = month;
    r.yearlyDay = day;
    r.yearlyMonth2 = 10;
    return r;
}

RecurrenceRule YearlyOrdinal(int month, int ordinal, int weekday)
{
    RecurrenceRule r = NoLimit(RecurrenceRule::Yearly);
    r.yearlyType = 2;
    r.yearlyMonth2 = month;
    r.yearlyOrdinal = ordinal;
    r.yearlyWeekday = weekday;
    r.yearlyMonth1 = 10;
    r.yearlyDay = 20;
    return r;
}

RecurrenceRule StartingOn(RecurrenceRule r, const char* day)
{
    r.rangeBegin = D(day);
    return r;
}

RecurrenceRule EndingOn(RecurrenceRule r, const char* day)
{
    r.rangeKind = RecurrenceRule::EndByDate;
    r.rangeEnd = D(day);
    return r;
}

RecurrenceRule Counted(RecurrenceRule r, int count)
{
    r.rangeKind = RecurrenceRule::EndAfterCount;
    r.rangeCount = count;
    return r;
}

struct Case {
    const char* what;
    RecurrenceRule rule;
    const char* begin;
    const char* end;      // nullptr: no end date
    const char* next;     // nullptr: no occurrence
    const char* nextEnd;  // nullptr: none
    int rcounted = 0;
    int rcountedAfter = 0;
};

const int kMon = 1, kTue = 2, kFri = 5, kSun = 7, kLast = 5;

const Case kCases[] = {
    {"daily every 3 days", Daily(3), "2024-03-06", "2024-03-08", "2024-03-09", "2024-03-11"},
    {"daily over the year's end", Daily(1), "2024-12-31", nullptr, "2025-01-01", nullptr},
    {"weekly Mon+Thu from Wed", Weekly(1, "MoTh"), "2024-03-06", "2024-03-06", "2024-03-07", "2024-03-07"},
    {"every 2 weeks Mon+Thu from Thu", Weekly(2, "MoTh"), "2024-03-07", "2024-03-07", "2024-03-18", "2024-03-18"},
    {"every 2 weeks Sun from Sat", Weekly(2, "Su"), "2024-03-09", "2024-03-09", "2024-03-10", "2024-03-10"},
    {"every 2 weeks Mon from Sun", Weekly(2, "Mo"), "2024-03-10", "2024-03-10", "2024-03-18", "2024-03-18"},
    {"every 2 weeks Sun from Sun", Weekly(2, "Su"), "2024-03-10", "2024-03-10", "2024-03-24", "2024-03-24"},
    {"every 3 weeks Mon from Mon", Weekly(3, "Mo"), "2024-03-04", "2024-03-04", "2024-03-25", "2024-03-25"},
    {"own weekday alone, every week", Weekly(1, "We"), "2024-03-06", "2024-03-06", "2024-03-13", "2024-03-13"},
    {"weekly with no weekday", Weekly(1, ""), "2024-03-06", "2024-03-06", nullptr, nullptr},
    // Calendar months: February is not skipped after January 31, and the
    // first of a month is followed by the first of the next.
    {"monthly day 15 from Jan 31", MonthlyDay(1, 15), "2024-01-31", "2024-01-31", "2024-02-15", "2024-02-15"},
    {"monthly day 1 from Jan 1", MonthlyDay(1, 1), "2024-01-01", "2024-01-01", "2024-02-01", "2024-02-01"},
    {"monthly day 1 from Mar 31", MonthlyDay(1, 1), "2024-03-31", "2024-04-02", "2024-04-01", "2024-04-03"},
    {"every 2 months day 5", MonthlyDay(2, 5), "2024-03-06", "2024-03-06", "2024-05-05", "2024-05-05"},
    {"every 2 months over the year's end", MonthlyDay(2, 5), "2024-12-15", nullptr, "2025-02-05", nullptr},
    {"every 11 months", MonthlyDay(11, 28), "2024-03-06", nullptr, "2025-02-28", nullptr},
    {"second Tuesday", MonthlyOrdinal(1, 2, kTue), "2024-03-06", "2024-03-06", "2024-04-09", "2024-04-09"},
    {"third day", MonthlyOrdinal(1, 3, 0), "2024-03-06", "2024-03-06", "2024-04-03", "2024-04-03"},
    {"last day", MonthlyOrdinal(1, kLast, 0), "2024-03-06", "2024-03-06", "2024-04-30", "2024-04-30"},
    // The last Friday of May 2024 is the fifth one.
    {"last Friday", MonthlyOrdinal(1, kLast, kFri), "2024-04-10", "2024-04-10", "2024-05-31", "2024-05-31"},
    {"last Monday, four in the month", MonthlyOrdinal(1, kLast, kMon), "2024-03-06", nullptr, "2024-04-29", nullptr},
    {"first Sunday", MonthlyOrdinal(1, 1, kSun), "2024-03-06", "2024-03-06", "2024-04-07", "2024-04-07"},
    // Calendar months for the ordinal kind too: 30 days from January 31
    // reach March, and from March 1 stay in March.
    {"second Tuesday from Jan 31", MonthlyOrdinal(1, 2, kTue), "2024-01-31", "2024-01-31", "2024-02-13", "2024-02-13"},
    {"third day from Mar 1", MonthlyOrdinal(1, 3, 0), "2024-03-01", nullptr, "2024-04-03", nullptr},
    {"yearly Mar 8", YearlyDay(3, 8), "2024-03-06", "2024-03-06", "2025-03-08", "2025-03-08"},
    {"yearly Jan 5 from late December", YearlyDay(1, 5), "2024-12-20", nullptr, "2025-01-05", nullptr},
    {"yearly second Sunday of May", YearlyOrdinal(5, 2, kSun), "2024-03-06", "2024-03-06", "2025-05-11", "2025-05-11"},
    {"yearly last day of February", YearlyOrdinal(2, kLast, 0), "2023-05-01", "2023-05-01", "2024-02-29", "2024-02-29"},
    {"yearly last Sunday of March", YearlyOrdinal(3, kLast, kSun), "2024-03-06", nullptr, "2025-03-30", nullptr},
    {"before the range start", StartingOn(Daily(1), "2024-04-01"), "2024-03-06", "2024-03-06", nullptr, nullptr},
    {"on the range start", StartingOn(Daily(1), "2024-03-07"), "2024-03-06", nullptr, "2024-03-07", nullptr},
    {"on the range end", EndingOn(Daily(1), "2024-03-07"), "2024-03-06", "2024-03-06", "2024-03-07", "2024-03-07"},
    {"after the range end", EndingOn(Daily(2), "2024-03-07"), "2024-03-06", "2024-03-06", nullptr, nullptr},
    {"count not reached", Counted(Daily(1), 3), "2024-03-06", "2024-03-06", "2024-03-07", "2024-03-07", 2, 3},
    {"count reached", Counted(Daily(1), 3), "2024-03-06", "2024-03-06", nullptr, nullptr, 3, 4},
    {"count of a new chain", Counted(Daily(1), 1), "2024-03-06", nullptr, "2024-03-07", nullptr, 0, 1},
};

} // namespace

TEST(Recurrence, NextOccurrenceOfEachKindAndRange)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const NextOccurrence next =
            FindNextOccurrence(c.rule, D(c.begin), D(c.end), D(c.begin), c.rcounted);
        EXPECT_EQ(next.exists, c.next != nullptr);
        EXPECT_EQ(S(next.begin), S(D(c.next)));
        EXPECT_EQ(S(next.end), S(D(c.nextEnd)));
        EXPECT_EQ(next.rcounted, c.rcountedAfter);
    }
}

TEST(Recurrence, EveryOrdinalWeekdayFallsOnThatWeekday)
{
    for (int year : {2023, 2024}) {
        for (int month = 1; month <= 12; ++month) {
            for (int ordinal = 1; ordinal <= 5; ++ordinal) {
                for (int weekday = 1; weekday <= 7; ++weekday) {
                    const wxDateTime day = OrdinalDayOfMonth(year, month, ordinal, weekday);
                    ASSERT_TRUE(day.IsValid());
                    EXPECT_EQ(int(day.GetMonth()) + 1, month);
                    EXPECT_EQ(int(day.GetWeekDay()), weekday % 7);
                    if (ordinal == 5)  // the last: a week later leaves the month
                        EXPECT_NE(DayFromNumber(DayNumber(day) + 7).GetMonth(), day.GetMonth());
                    else
                        EXPECT_EQ((day.GetDay() - 1) / 7 + 1, ordinal);
                }
            }
        }
    }
}

TEST(Recurrence, ReminderTravelsWithTheBeginDate)
{
    struct {
        RecurrenceRule rule;
        const char *begin, *reminder, *movedReminder;
    } const cases[] = {
        {Daily(3), "2024-03-06", "2024-03-05", "2024-03-08"},
        {MonthlyDay(1, 15), "2024-01-31", "2024-01-30", "2024-02-14"},
        {YearlyDay(1, 5), "2024-12-20", "2024-12-20", "2025-01-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin);
        const NextOccurrence next =
            FindNextOccurrence(c.rule, D(c.begin), wxInvalidDateTime, D(c.reminder), 0);
        ASSERT_TRUE(next.exists);
        EXPECT_EQ(S(next.remindingDay), c.movedReminder);
    }
}

TEST(Recurrence, ACountedChainStopsAfterItsCount)
{
    const RecurrenceRule rule = Counted(Daily(1), 3);
    wxDateTime begin = D("2024-03-06");
    int rcounted = 0;
    std::vector<std::string> chain;
    for (int i = 0; i < 6; ++i) {
        const NextOccurrence next = FindNextOccurrence(rule, begin, begin, begin, rcounted);
        rcounted = next.rcounted;
        if (!next.exists)
            break;
        chain.push_back(S(next.begin));
        begin = next.begin;
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"2024-03-07", "2024-03-08", "2024-03-09"}));
}

TEST(TextLimit, AnEditPastTheLimitKeepsWhatFits)
{
    struct {
        const char *before, *after;
        size_t limit;
        const char* text;
        long caret;
    } const cases[] = {
        {"ab", "abc", 3, "abc", 3},            // within the limit
        {"abc", "abcd", 3, "abc", 3},          // typed at the end
        {"abcd", "abXYZWcd", 6, "abXYcd", 4},  // pasted into the middle
        {"abcdef", "abQRSTUVef", 6, "abQRef", 4},  // a selection replaced
        {"aaa", "aaaaa", 4, "aaaa", 4},        // repeated letters
        {"", "abcdefgh", 4, "abcd", 4},        // too long from the start
        // A text already past the limit (stored so) only gets shorter.
        {"abcdef", "abcdefg", 4, "abcdef", 6},   // typed at the end: nothing added
        {"abcdef", "abXYcdef", 4, "abcdef", 2},  // pasted into the middle
        {"abcdef", "abdef", 4, "abdef", 5},      // a letter deleted
        {"abcdef", "aXYZf", 4, "aXYZf", 5},      // a selection replaced by less
        {"abcdef", "aXYZWVf", 4, "aXYZWf", 5},   // ... by more: what the selection held fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        const LimitedText limited = LimitEdit(c.before, c.after, c.limit);
        EXPECT_EQ(limited.text, wxString(c.text));
        EXPECT_EQ(limited.caret, c.caret);
        EXPECT_EQ(limited.cut, wxString(c.after) != c.text);
    }
}

#include "plans/Recurrence.h"

#include <algorithm>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int* y, int* m, int* d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    *d = int(doy - (153 * mp + 2) / 5 + 1);
    *m = int(mp < 10 ? mp + 3 : mp - 9);
    *y = int(yoe + era * 400 + (*m <= 2));
}

// 0 = Sunday .. 6 = Saturday; 1970-01-01 was a Thursday.
int WeekdayOf(long number)
{
    const long w = (number + 4) % 7;
    return int(w < 0 ? w + 7 : w);
}

int DaysInMonth(int year, int month)
{
    const int next = month == 12 ? 1 : month + 1;
    const int nextYear = month == 12 ? year + 1 : year;
    return int(DaysFromCivil(nextYear, next, 1) - DaysFromCivil(year, month, 1));
}

wxDateTime Day(int year, int month, int day)
{
    return wxDateTime(wxDateTime::wxDateTime_t(std::min(day, DaysInMonth(year, month))),
                      wxDateTime::Month(month - 1), year);
}

// The month `months` calendar months after the month of `day`.
void AddMonths(const wxDateTime& day, int months, int* year, int* month)
{
    const int index = day.GetYear() * 12 + int(day.GetMonth()) + months;
    *year = index / 12;
    *month = index % 12 + 1;
}

} // namespace

long DayNumber(const wxDateTime& day)
{
    return DaysFromCivil(day.GetYear(), int(day.GetMonth()) + 1, day.GetDay());
}

wxDateTime DayFromNumber(long number)
{
    int y, m, d;
    CivilFromDays(number, &y, &m, &d);
    return wxDateTime(wxDateTime::wxDateTime_t(d), wxDateTime::Month(m - 1), y);
}

int DaysToNextWeekday(int startWeekday, const bool flags[7], int everyWeeks)
{
    if (std::none_of(flags, flags + 7, [](bool f) { return f; }))
        return 0;
    int count = 0;
    int weekday = startWeekday;
    for (;;) {
        const int next = (weekday + 1) % 7;
        ++count;
        if (weekday == 0 && next == 1)  // Sunday to Monday: a new week
            count += 7 * (everyWeeks - 1);
        weekday = next;
        if (flags[weekday])
            return count;
    }
}

wxDateTime OrdinalDayOfMonth(int year, int month, int ordinal, int weekday)
{
    const int length = DaysInMonth(year, month);
    if (weekday == 0)
        return Day(year, month, ordinal >= 5 ? length : ordinal);

    const int wanted = weekday % 7;  // Monday..Sunday as 1..6, 0
    if (ordinal >= 5) {
        const long last = DaysFromCivil(year, month, length);
        return DayFromNumber(last - (WeekdayOf(last) - wanted + 7) % 7);
    }
    const long first = DaysFromCivil(year, month, 1);
    const long firstWanted = first + (wanted - WeekdayOf(first) + 7) % 7;
    return DayFromNumber(firstWanted + 7 * (ordinal - 1));
}

wxDateTime NextBeginDay(const RecurrenceRule& rule, const wxDateTime& begin)
{
    const long b = DayNumber(begin);
    int year, month;
    switch (rule.kind) {
    case RecurrenceRule::Daily:
        return DayFromNumber(b + rule.everyDays);
    case RecurrenceRule::Weekly: {
        const int days = DaysToNextWeekday(WeekdayOf(b), rule.weekdays, rule.everyWeeks);
        return days > 0 ? DayFromNumber(b + days) : wxInvalidDateTime;
    }
    case RecurrenceRule::Monthly:
        // Whole calendar months: stepping by 30 days would skip February
        // after January 31 and land on the same day after a 31-day month.
        if (rule.monthlyType == 2) {
            AddMonths(begin, rule.everyMonths2, &year, &month);
            return OrdinalDayOfMonth(year, month, rule.monthlyOrdinal, rule.monthlyWeekday);
        }
        AddMonths(begin, rule.everyMonths1, &year, &month);
        return Day(year, month, rule.monthDay);
    case RecurrenceRule::Yearly:
        if (rule.yearlyType == 2)
            return OrdinalDayOfMonth(begin.GetYear() + 1, rule.yearlyMonth2, rule.yearlyOrdinal,
                                     rule.yearlyWeekday);
        return Day(begin.GetYear() + 1, rule.yearlyMonth1, rule.yearlyDay);
    }
    return wxInvalidDateTime;
}

NextOccurrence FindNextOccurrence(const RecurrenceRule& rule, const wxDateTime& begin,
                                  const wxDateTime& end, const wxDateTime& remindingDay,
                                  int rcounted)
{
    NextOccurrence next;
    next.rcounted = rcounted;

    const wxDateTime x = NextBeginDay(rule, begin);
    if (!x.IsValid())
        return next;
    if (rule.rangeBegin.IsValid() && DayNumber(x) < DayNumber(rule.rangeBegin))
        return next;

    if (rule.rangeKind == RecurrenceRule::EndAfterCount) {
        next.rcounted = rcounted + 1;
        if (next.rcounted > rule.rangeCount)
            return next;
    } else if (rule.rangeKind == RecurrenceRule::EndByDate) {
        if (rule.rangeEnd.IsValid() && DayNumber(x) > DayNumber(rule.rangeEnd))
            return next;
    }

    const long shift = DayNumber(x) - DayNumber(begin);
    next.exists = true;
    next.begin = x;
    if (end.IsValid())
        next.end = DayFromNumber(DayNumber(end) + shift);
    // The reminder travels with the plan; left where it was, it would lie in
    // the past and never fire for the new occurrence.
    if (remindingDay.IsValid())
        next.remindingDay = DayFromNumber(DayNumber(remindingDay) + shift);
    return next;
}

// The next occurrence of a repeating plan, computed from dates alone: the
// plan editor gathers the rule from its controls, asks for the next begin
// date and inserts the occurrence it gets back.
#pragma once

#include <wx/datetime.h>

struct RecurrenceRule {
    enum Kind { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3 };
    enum RangeKind { NoEnd = 1, EndAfterCount = 2, EndByDate = 3 };

    int kind = Weekly;

    int everyDays = 1;

    int everyWeeks = 1;
    bool weekdays[7] = {};  // Sunday first, as wxDateTime counts them

    // Monthly: type 1 is a day of the month, type 2 an ordinal day.
    int monthlyType = 1;
    int everyMonths1 = 1;
    int monthDay = 1;
    int everyMonths2 = 1;
    int monthlyOrdinal = 1;   // 1..4, 5 = the last
    int monthlyWeekday = 0;   // 0 = a plain day, 1..7 = Monday..Sunday

    // Yearly: type 1 is a month and day, type 2 an ordinal day of a month.
    int yearlyType = 1;
    int yearlyMonth1 = 1;     // 1..12
    int yearlyDay = 1;
    int yearlyMonth2 = 1;
    int yearlyOrdinal = 1;
    int yearlyWeekday = 0;

    int rangeKind = EndAfterCount;
    int rangeCount = 10;
    wxDateTime rangeBegin;
    wxDateTime rangeEnd;
};

struct NextOccurrence {
    bool exists = false;
    wxDateTime begin;
    wxDateTime end;           // invalid when the plan has no end date
    wxDateTime remindingDay;  // the reminder moved along with the begin date
    int rcounted = 0;         // occurrences counted along the chain afterwards
};

// Days from a start day to the next ticked weekday, walking weeks from
// Monday to Sunday; each step into a new week skips everyWeeks - 1 weeks.
// `startWeekday` and `flags` count from Sunday = 0.  At least one flag must
// be set.
int DaysToNextWeekday(int startWeekday, const bool flags[7], int everyWeeks);

// The day of month `month` (1..12) of `year` that an ordinal (1..4, 5 = the
// last) and a day choice (0 = a plain day, 1..7 = Monday..Sunday) pick.
wxDateTime OrdinalDayOfMonth(int year, int month, int ordinal, int weekday);

// The begin date that follows `begin`; invalid when the rule gives none (a
// weekly rule with no weekday).  The range is not looked at.
wxDateTime NextBeginDay(const RecurrenceRule& rule, const wxDateTime& begin);

// The whole step: next begin date, range checks, the new end date (the plan
// keeps its length) and reminder date.  `rcounted` is what the completed plan
// carried; a count-limited range counts this occurrence in the result even
// when the count then stops the chain.
NextOccurrence FindNextOccurrence(const RecurrenceRule& rule, const wxDateTime& begin,
                                  const wxDateTime& end, const wxDateTime& remindingDay,
                                  int rcounted);

// Whole-day arithmetic on local dates, free of daylight-saving hours.
long DayNumber(const wxDateTime& day);
wxDateTime DayFromNumber(long number);

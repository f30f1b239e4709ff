// The birthday rule of the contacts, from dates alone: on which day a
// birthday is next due.  A contact keeps its birthday as entered (birth year
// included) and, beside it, the day its reminder is next due, which the
// reminders compare with today: for a solar birthday today's date, for a
// lunar one today's lunar date written as lunar numbers.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// A day as its year, month and day numbers, the form in which a contact's
// birthday days are stored ("%Y-%m-%d").  A lunar day is written with lunar
// numbers, which need not form a Gregorian date (lunar 2-30, or 2-29 in a
// year that is no Gregorian leap year), so it cannot live in a wxDateTime.
// A day of a leap month carries the number of the month it repeats.
struct DayNumbers {
    int year = 0;
    int month = 0;
    int day = 0;

    // Month 1..12 and day 1..31 of a year after 0; nothing more is checked.
    bool IsSet() const;
    // "YYYY-MM-DD"; the empty text when not set.
    wxString Text() const;
    // The numbers of "Y-M-D" text, or of the date that leads such text
    // followed by a time of day ("1980-05-20 00:00:00", as other programs
    // write dates); not set for anything else (NULL read as the empty text
    // included).
    static DayNumbers FromText(const wxString& text);
    // The numbers of a local date; not set for an invalid one.
    static DayNumbers FromDate(const wxDateTime& date);

    bool operator==(const DayNumbers& o) const
    {
        return year == o.year && month == o.month && day == o.day;
    }
    bool operator!=(const DayNumbers& o) const { return !(*this == o); }
};

// The lunar date of a Gregorian day as lunar numbers, the leap-month flag
// dropped (a day of a leap month gets the number of the month it repeats);
// not set outside the days the lunar calendar covers (Gregorian 1901-01-01
// to 2051-02-10).
DayNumbers LunarDayOf(const wxDateTime& day);

// The first day on or after `today` on which a birthday is due, written as
// the reminders compare it: Gregorian numbers for a solar birthday, lunar
// numbers for a lunar one (`lunar` true: `birthday` holds lunar numbers).
// The birth year only bounds the search: no day before the birthday itself.
// - Solar: the birthday's month and day; 29 February in a common year is the
//   28th.
// - Lunar: the birthday's lunar day in the first lunar month of the
//   birthday's number (a leap month that repeats that number counts too)
//   where that day is not before today; a 30th in a month of 29 days is the
//   29th.
// Not set when `birthday` is not set or is no month and day, or when the
// next lunar occurrence lies beyond the lunar tables.
DayNumbers NextBirthdayReminder(const DayNumbers& birthday, bool lunar, const wxDateTime& today);

// The reminder rules, from dates and texts alone: what a check compares the
// stored reminders with, where a reminder moved to later and a cleared
// birthday go, and where a birthday whose day went by unseen moves on to.
// No window and no database here; "now" and "today" are always given.
//
// Stored forms: a reminder day is "%Y-%m-%d" text, for a lunar birthday the
// lunar year, month and day numbers in the same form; a reminder time is
// "%H:%M:%S" text.  Texts are compared as texts.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include "contacts/Birthday.h"

// What a check at `now` compares with.
struct DueMoment {
    wxString day;       // today, "%Y-%m-%d"
    wxString lunarDay;  // today's lunar numbers; empty outside the lunar tables
    wxString time;      // the current minute, "%H:%M:00": due means at or before it
};

// The moment of a check of `day` (a local date) at the clock time `now`.
DueMoment DueMomentOf(const wxDateTime& day, const wxDateTime& now);

// The lunar numbers of a Gregorian day as stored ("YYYY-MM-DD"); empty
// outside the lunar tables.
wxString LunarDayText(const wxDateTime& day);

// "Remind me later".
enum class DelayUnit { Minutes = 0, Hours = 1 };

// The largest amount accepted, in either unit.
const long kMaxDelayAmount = 9999;

// The amount the user typed: a whole number from 1 to kMaxDelayAmount,
// blanks around it allowed.  False for anything else (empty, letters, "5x",
// 0, negative or too large numbers).
bool ParseDelayAmount(const wxString& text, long* amount);

// When a reminder moved at `now` by `amount` units is due again: the clock
// time plus the delay, the seconds dropped so the check of that minute finds
// it (10:03:27 plus 5 minutes is 10:08:00).
wxDateTime DelayedTime(const wxDateTime& now, long amount, DelayUnit unit);

// The reminder day and time written for a reminder moved to `t`.  A lunar
// birthday is compared with lunar numbers, so it gets the lunar date of
// t's day; everything else the Gregorian day.
wxString DelayedDayText(const wxDateTime& t, bool lunarBirthday);
wxString DelayedTimeText(const wxDateTime& t);

// The reminder day a birthday gets when it is cleared: its next occurrence
// after the one it was due for, in its own calendar.  `reminderDay` is the
// stored reminder day (possibly moved by "remind me later"); `birthday` the
// contact's birthday, whose month and day count (the reminder day's own
// when the birthday is not set).  The next occurrence is looked for from
// the day after the reminder day, for a lunar one from the month after the
// reminder day's month and the leap month that may repeat it.  So 2024-05-03
// becomes 2025-05-03; a solar 29 February becomes 28 February of the next
// year (and 29 February again in a leap year); a lunar 30th becomes the 30th
// of the next year or, in a month of 29 days, the 29th.  Beyond the lunar
// tables the numbers simply move one year on.  Not set when `reminderDay` is
// not set.
DayNumbers ClearedBirthdayDay(const DayNumbers& birthday, bool lunar, const DayNumbers& reminderDay);

// A birthday whose reminder day is before today (the program was not
// running on its day, or nobody acted on it): its next occurrence on or
// after `today` (the contact editor's rule), from the birthday's month and
// day (the reminder day's own when the birthday is not set).  Not set when
// neither is a day.
DayNumbers PassedBirthdayDay(const DayNumbers& birthday, bool lunar, const DayNumbers& reminderDay,
                             const wxDateTime& today);

#include "reminders/ReminderRules.h"

#include <algorithm>

#include "app/StoredValues.h"
#include "calendar/LunarCalendar.h"

DueMoment DueMomentOf(const wxDateTime& day, const wxDateTime& now)
{
    return {stored::FormatDay(day), LunarDayText(day),
            wxString::Format("%02d:%02d:00", now.GetHour(), now.GetMinute())};
}

wxString LunarDayText(const wxDateTime& day)
{
    return LunarDayOf(day).Text();
}

bool ParseDelayAmount(const wxString& text, long* amount)
{
    wxString digits = text;
    digits.Trim(true).Trim(false);
    if (digits.empty() || digits.length() > 9)
        return false;
    for (wxUniChar c : digits)
        if (c < '0' || c > '9')
            return false;
    long value = 0;
    if (!digits.ToLong(&value) || value < 1 || value > kMaxDelayAmount)
        return false;
    *amount = value;
    return true;
}

wxDateTime DelayedTime(const wxDateTime& now, long amount, DelayUnit unit)
{
    wxDateTime t = now;
    t.SetMillisecond(0);
    t += unit == DelayUnit::Hours ? wxTimeSpan::Hours(amount) : wxTimeSpan::Minutes(amount);
    t.SetSecond(0);
    return t;
}

wxString DelayedDayText(const wxDateTime& t, bool lunarBirthday)
{
    if (lunarBirthday) {
        const wxString lunar = LunarDayText(t.GetDateOnly());
        // Beyond the lunar tables no lunar day can match either way.
        if (!lunar.empty())
            return lunar;
    }
    return stored::FormatDay(t);
}

wxString DelayedTimeText(const wxDateTime& t)
{
    return wxString::Format("%02d:%02d:00", t.GetHour(), t.GetMinute());
}

namespace {

wxDateTime Date(int year, int month, int day)
{
    return wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year);
}

// The first day after the occurrence a reminder day stands for.  A solar
// reminder day that is no date (a 31st in a short month) counts as its
// month's last day.  A lunar one stands for its month and the leap month
// that may repeat it: a birthday left uncleared is due in both, and clearing
// it in the first must not leave it due in the second.
wxDateTime DayAfterOccurrence(const DayNumbers& reminderDay, bool lunar)
{
    if (!lunar) {
        const auto month = wxDateTime::Month(reminderDay.month - 1);
        const int day =
            std::min(reminderDay.day, int(wxDateTime::GetNumberOfDays(month, reminderDay.year)));
        return Date(reminderDay.year, reminderDay.month, day) + wxDateSpan::Day();
    }
    int year = reminderDay.year;
    int month = reminderDay.month + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    uint16_t y, m, d;
    if (year > 0xFFFF || !LunarToSolar(uint16_t(year), uint16_t(month), 1, false, &y, &m, &d))
        return wxInvalidDateTime;
    return Date(y, m, d);
}

} // namespace

DayNumbers ClearedBirthdayDay(const DayNumbers& birthday, bool lunar, const DayNumbers& reminderDay)
{
    if (!reminderDay.IsSet())
        return DayNumbers();
    const DayNumbers base = birthday.IsSet() ? birthday : reminderDay;
    const wxDateTime from = DayAfterOccurrence(reminderDay, lunar);
    const DayNumbers next = from.IsValid() ? NextBirthdayReminder(base, lunar, from) : DayNumbers();
    if (next.IsSet())
        return next;
    // Beyond the lunar tables: one year on, as numbers.
    return {reminderDay.year + 1, reminderDay.month, reminderDay.day};
}

DayNumbers PassedBirthdayDay(const DayNumbers& birthday, bool lunar, const DayNumbers& reminderDay,
                             const wxDateTime& today)
{
    return NextBirthdayReminder(birthday.IsSet() ? birthday : reminderDay, lunar, today);
}

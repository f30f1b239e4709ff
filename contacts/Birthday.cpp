#include "contacts/Birthday.h"

#include <algorithm>

#include <wx/arrstr.h>

#include "calendar/LunarCalendar.h"

bool DayNumbers::IsSet() const
{
    return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

wxString DayNumbers::Text() const
{
    if (!IsSet())
        return wxString();
    return wxString::Format("%04d-%02d-%02d", year, month, day);
}

DayNumbers DayNumbers::FromText(const wxString& text)
{
    // The date alone: a time of day after it, past a blank or the 'T' of
    // the ISO form, is not part of the day.
    const wxString date = text.BeforeFirst(' ').BeforeFirst('T');
    const wxArrayString parts = wxSplit(date, '-', '\0');
    long y = 0, m = 0, d = 0;
    if (parts.size() != 3 || !parts[0].ToLong(&y) || !parts[1].ToLong(&m) || !parts[2].ToLong(&d)
        || y > 9999)
        return DayNumbers();
    DayNumbers n{int(y), int(m), int(d)};
    return n.IsSet() ? n : DayNumbers();
}

DayNumbers DayNumbers::FromDate(const wxDateTime& date)
{
    if (!date.IsValid())
        return DayNumbers();
    const wxDateTime::Tm tm = date.GetTm();
    DayNumbers n{tm.year, tm.mon + 1, tm.mday};
    return n.IsSet() ? n : DayNumbers();
}

DayNumbers LunarDayOf(const wxDateTime& day)
{
    const DayNumbers g = DayNumbers::FromDate(day);
    if (!g.IsSet() || g.year > 0xFFFF)
        return DayNumbers();
    uint16_t y, m, d;
    GetLunarDate(uint16_t(g.year), uint16_t(g.month), uint16_t(g.day), &y, &m, &d);
    DayNumbers lunar{y, m, d};
    return lunar.IsSet() ? lunar : DayNumbers();
}

namespace {

bool Before(const DayNumbers& a, const DayNumbers& b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}

DayNumbers SolarOccurrence(const DayNumbers& birthday, int year)
{
    const auto month = wxDateTime::Month(birthday.month - 1);
    return {year, birthday.month,
            std::min(birthday.day, int(wxDateTime::GetNumberOfDays(month, year)))};
}

DayNumbers NextSolar(const DayNumbers& birthday, const DayNumbers& today)
{
    DayNumbers next = SolarOccurrence(birthday, std::max(today.year, birthday.year));
    if (Before(next, today))
        next = SolarOccurrence(birthday, next.year + 1);
    return next;
}

// A lunar day in calendar order: by year, month, the month before the leap
// month that repeats it, then day.
struct LunarPlace {
    int year, month;
    bool leap;
    int day;

    bool Before(const LunarPlace& o) const
    {
        if (year != o.year)
            return year < o.year;
        if (month != o.month)
            return month < o.month;
        if (leap != o.leap)
            return !leap;
        return day < o.day;
    }
};

DayNumbers NextLunar(const DayNumbers& birthday, const DayNumbers& today)
{
    if (birthday.day > 30 || today.year > 0xFFFF)
        return DayNumbers();
    uint16_t ty, tm, td;
    const bool todayLeap =
        GetLunarDate(uint16_t(today.year), uint16_t(today.month), uint16_t(today.day), &ty, &tm, &td);
    if (ty == 0)
        return DayNumbers();
    const LunarPlace now{ty, tm, todayLeap, td};

    for (int year = std::max<int>({birthday.year, ty, lunar::kFirstYear}); year <= lunar::kLastYear;
         ++year) {
        const uint32_t lengths = lunar::LunarMonthDays(uint16_t(year), uint16_t(birthday.month));
        // The month itself, then the leap month that repeats its number.
        for (const bool leap : {false, true}) {
            const int length = int(leap ? lengths >> 16 : lengths & 0xFFFF);
            if (length == 0)
                continue;
            const LunarPlace candidate{year, birthday.month, leap, std::min(birthday.day, length)};
            if (!candidate.Before(now))
                return {year, birthday.month, candidate.day};
        }
    }
    return DayNumbers();
}

} // namespace

DayNumbers NextBirthdayReminder(const DayNumbers& birthday, bool lunar, const wxDateTime& today)
{
    const DayNumbers now = DayNumbers::FromDate(today);
    if (!birthday.IsSet() || !now.IsSet())
        return DayNumbers();
    return lunar ? NextLunar(birthday, now) : NextSolar(birthday, now);
}

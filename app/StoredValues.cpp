#include "app/StoredValues.h"

#include <wx/arrstr.h>

namespace stored {

wxString FormatDay(const wxDateTime& day)
{
    return wxString::Format("%04d-%02d-%02d", day.GetYear(), int(day.GetMonth()) + 1,
                            int(day.GetDay()));
}

wxString FormatTime(const TimeOfDay& time)
{
    return wxString::Format("%02d:%02d:00", time.IsValid() ? time.hour : 0,
                            time.IsValid() ? time.minute : 0);
}

wxDateTime ParseDay(const wxString& text)
{
    wxDateTime day;
    wxString::const_iterator end;
    if (!day.ParseFormat(text, "%Y-%m-%d", &end) || end != text.end())
        return wxInvalidDateTime;
    return day.GetDateOnly();
}

TimeOfDay ParseTime(const wxString& text)
{
    TimeOfDay time;
    long h, m, s = 0;
    const wxArrayString parts = wxSplit(text, ':', '\0');
    if (parts.size() < 2 || parts.size() > 3 || !parts[0].ToLong(&h) || !parts[1].ToLong(&m)
        || (parts.size() == 3 && !parts[2].ToLong(&s)))
        return time;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return time;
    time.hour = int(h);
    time.minute = int(m);
    return time;
}

} // namespace stored

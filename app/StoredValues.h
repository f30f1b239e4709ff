// The text forms in which every table stores days and times of day: days as
// "%Y-%m-%d", times as "%H:%M:%S".  Values are bound and read as these texts
// rather than through wxDateTime, which would put a time on today's date,
// where a daylight-saving gap can move the hour.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

struct TimeOfDay {
    int hour = -1;  // -1: no time
    int minute = -1;

    bool IsValid() const { return hour >= 0 && minute >= 0; }
};

namespace stored {

wxString FormatDay(const wxDateTime& day);
// "HH:MM:00"; an invalid time is written as midnight.
wxString FormatTime(const TimeOfDay& time);
// Invalid for anything but a whole stored day (NULL, empty or malformed
// text included), so a bad value never reaches a date control.
wxDateTime ParseDay(const wxString& text);
// Invalid for anything but "H:M" or "H:M:S" within the day.
TimeOfDay ParseTime(const wxString& text);

} // namespace stored

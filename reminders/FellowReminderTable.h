// The birthday reminders of table TFellow: the statements the reminders run
// on the contacts' `birthday`, `birthdaytype`, `remindingday` and
// `remindingtime`, and their bindings.  (The contact editor's own statements
// on the table are its own; these are the reminders' part.)
#pragma once

#include <vector>

#include <wx/string.h>
#include <wx/wxsqlite3.h>

// A birthday reminder as the reminders window lists it: texts as stored.
struct BirthdayReminder {
    wxString pk;
    wxString name;
    wxString remindingDay;
    wxString remindingTime;  // empty for NULL: due the whole day
};

// What decides where a contact's reminder day goes next.
struct BirthdayDays {
    wxString pk;
    wxString birthday;      // as entered, birth year included; empty for NULL
    bool lunar = false;     // `birthdaytype` 1: both days hold lunar numbers
    wxString remindingDay;  // empty for NULL
};

namespace FellowReminderTable {

extern const char* const DueStatement;
extern const char* const PassedStatement;
extern const char* const DaysStatement;
extern const char* const SetReminderStatement;

// Birthdays due: solar ones whose reminder day is `day`, lunar ones whose
// reminder day is `lunarDay`, without a time or with one at or before `time`;
// those without a time first, then by time.  Appended to `rows` as they are
// read.
void Due(wxSQLite3Database& db, const wxString& day, const wxString& lunarDay, const wxString& time,
         std::vector<BirthdayReminder>* rows);

// The contacts whose reminder day lies before `day` (solar) or `lunarDay`
// (lunar).
std::vector<BirthdayDays> Passed(wxSQLite3Database& db, const wxString& day, const wxString& lunarDay);

// The days of contact `pk`; false when there is no such row.
bool Days(wxSQLite3Database& db, const wxString& pk, BirthdayDays* days);

// Writes contact `pk`'s reminder day and time (an empty time is NULL);
// returns the number of rows changed.
int SetReminder(wxSQLite3Database& db, const wxString& pk, const wxString& day, const wxString& time);

} // namespace FellowReminderTable

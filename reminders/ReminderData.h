// The reminders' database work, each piece on the caller's open connection:
// the check of a minute (passed birthday days moved on, then what is due),
// and moving or clearing one reminder.  The rules come from ReminderRules,
// the statements from the two tables' files.  Database errors leave as
// wxSQLite3Exception for the caller to report.
#pragma once

#include <functional>

#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include "plans/PlanTable.h"
#include "contacts/FellowTable.h"

enum class ReminderKind { Birthday, Task };

// Where a check hands what is due, row by row as it is read (so the rows
// read before an error are there).
struct DueSink {
    std::function<void(const BirthdayReminder&)> birthday;
    std::function<void(const PlanReminder&)> task;
};

namespace ReminderData {

// The indexes the checks read through, as the seed database has them.
extern const char* const IndexStatements[2];

// Creates the indexes a database made before them lacks.  They only make
// the check fast, so a database that cannot take them now (read-only,
// busy) is checked without them and they are tried again next time.
void EnsureIndexes(wxSQLite3Database& db);

// Moves each birthday whose reminder day lies before `day` (the program
// was not running on its day, or nobody acted on it) to its next
// occurrence, all in one transaction; returns how many were moved.
int MovePassedBirthdays(wxSQLite3Database& db, const wxDateTime& day);

// One check of `day` (a local date) at the clock time `now`: the indexes,
// the passed birthdays, then the due birthdays and the due tasks.  The first
// two only write, and only wait a moment for a locked database; when they
// cannot write they are left for the next check, unreported, and the due
// rows are read all the same.
void Check(wxSQLite3Database& db, const wxDateTime& day, const wxDateTime& now, const DueSink& due);

// "Remind me later": the reminder `pk` is due again at `t` (see
// DelayedTime).
void Delay(wxSQLite3Database& db, ReminderKind kind, const wxString& pk, const wxDateTime& t);

// Retires reminder `pk`: a task's reminder is switched off, a birthday
// moves on to its next occurrence without a time.
void Clear(wxSQLite3Database& db, ReminderKind kind, const wxString& pk);

} // namespace ReminderData

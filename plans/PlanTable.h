// Table TPlan: one row per plan, sub-tasks pointing at their parent's key.
// Every statement the plan editor, the plan pane and the reminders run on
// it and the binding of its values live here, so the column order is
// written down once.
#pragma once

#include <functional>
#include <vector>

#include <wx/datetime.h>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include "app/ChoiceText.h"
#include "app/RowValues.h"
#include "app/StoredValues.h"

// The 43 values the editor writes, then `parent` and `rcounted`.  Dates are
// whole days; an invalid `endDay` is stored as NULL.  Choice columns hold the
// displayed text of the chosen item.
struct PlanRecord {
    wxString title;
    wxString desc;
    wxString important;
    wxString urgency;
    wxDateTime beginDay;
    wxDateTime endDay;
    TimeOfDay beginTime;
    TimeOfDay endTime;
    wxString status;
    wxString progress;
    bool reminding = false;
    wxDateTime remindingDay;
    TimeOfDay remindingTime;
    wxString category;
    bool repeat = false;
    int repeatType = 0;
    wxDateTime rangeBeginDay;
    wxDateTime rangeEndDay;
    int rangeCount = 0;
    int rangeScopeType = 0;
    int dailyEvery = 0;
    int weeklyEvery = 0;
    bool weekdays[7] = {};  // Monday first: w_w1 .. w_w7
    int monthlyType = 0;
    int monthlyEvery1 = 0;
    int monthlyDay = 0;
    int monthlyEvery2 = 0;
    wxString monthlySeq;
    wxString monthlyWeekday;
    int yearlyType = 0;
    wxString yearlyMonth1;
    int yearlyDay = 0;
    wxString yearlyMonth2;
    wxString yearlySeq;
    wxString yearlyWeekday;
    bool notifyPopWindow = false;
    bool notifyAudio = false;
    wxString parent;
    int rcounted = 0;
};

// What the next occurrence of a repeating plan has of its own; every other
// value is the completed plan's.
struct PlanOccurrence {
    wxDateTime beginDay;
    wxDateTime endDay;        // invalid: none (NULL)
    wxDateTime remindingDay;  // invalid: none (NULL)
    wxString status;
    wxString progress;
    int rcounted = 0;
};

// The plan pane's search.  Each part left empty (or invalid) does not
// restrict the list.
struct PlanFilter {
    wxString title;       // text the title contains; '%' and '_' act as wildcards
    wxString status;      // text the status contains, likewise; a listed
                          // status in either UI language's form
    wxDateTime fromDay;   // first begin day listed
    wxDateTime toDay;     // last begin day listed
};

// What the plan pane shows of a plan.
struct PlanListRow {
    wxString pk;
    wxString title;
    wxString beginDay;
    wxString endDay;
    wxString important;
    wxString urgency;
    wxString status;
    wxString progress;
    bool reminding = false;
    bool repeat = false;
    wxString parent;
};

// A task reminder as the reminders window lists it: texts as stored.
struct PlanReminder {
    wxString pk;
    wxString title;
    wxString remindingDay;
    wxString remindingTime;
};

namespace PlanTable {

// Statement texts.  Values always travel as bound parameters.
extern const char* const CategoryStatement;
extern const char* const DueRemindersStatement;
extern const char* const MoveReminderStatement;
extern const char* const ClearReminderStatement;

// The 43 values the editor writes, by column: the one list of them that
// loading, inserting and updating a plan all follow.  A choice column holds
// the chosen item's text, or NULL where the record holds none.
RowValues Columns(const PlanRecord& plan);

// The plan with key `pk`; false when there is no such row.
bool Load(wxSQLite3Database& db, const wxString& pk, PlanRecord* plan);

// Up to 30 categories in use, without the empty one.
std::vector<wxString> Categories(wxSQLite3Database& db);

// Inserts the plan under `plan.parent`; returns the new row's key as text.
wxString Insert(wxSQLite3Database& db, const PlanRecord& plan);

// Writes `columns` (those of Columns() or some of them) over row `pk`;
// `parent` and `rcounted` stay.  With no column it only asks whether the row
// is there.  Returns the number of rows matched: 0 when the plan is gone.
int Update(wxSQLite3Database& db, const RowValues& columns, const wxString& pk);

// Inserts the next occurrence of the stored plan `pk` beside it: a copy of
// its row (the parent included) that the database makes itself, so that a
// text this program cannot read is carried byte for byte rather than
// blanked, with the occurrence's own values in place of the plan's.
// Returns the new row's key; "" when there is no row `pk`.
wxString InsertOccurrence(wxSQLite3Database& db, const wxString& pk,
                          const PlanOccurrence& occurrence);

// The plans that pass `filter`, ordered by begin day, appended to `rows` as
// they are read (so the rows read before an error stay).
void List(wxSQLite3Database& db, const PlanFilter& filter, std::vector<PlanListRow>* rows);

// Deletes plan `pk` with all its sub-tasks at any depth, all or none (in a
// transaction of its own: RunInTransaction); returns the keys deleted (none
// when there is no such plan).
std::vector<wxString> DeleteWithDescendants(wxSQLite3Database& db, const wxString& pk);

// Task reminders that are on, fall on `day` (day text) and are due at or
// before `time` (time text), earliest first; each goes to `add` as it is
// read.
void DueReminders(wxSQLite3Database& db, const wxString& day, const wxString& time,
                  const std::function<void(const PlanReminder&)>& add);

// Moves plan `pk`'s reminder to `day` at `time` (stored texts); returns the
// number of rows changed.
int MoveReminder(wxSQLite3Database& db, const wxString& pk, const wxString& day, const wxString& time);

// Switches plan `pk`'s reminder off, its day and time kept; returns the
// number of rows changed.
int ClearReminder(wxSQLite3Database& db, const wxString& pk);

// The fixed lists whose chosen item a plan stores as its displayed text, in
// the order of the editor's lists.
const ChoiceList& StatusList();      // 未开始 ... 已完成 (position 5: completed)
const ChoiceList& ProgressList();    // 0% ... 100% in steps of ten
const ChoiceList& ImportanceList();  // 重要, 不重要
const ChoiceList& UrgencyList();     // 紧急, 不紧急
const ChoiceList& OrdinalList();     // 第一个 ... 最后一个
const ChoiceList& DayChoiceList();   // 日子, 星期一 ... 星期日
const ChoiceList& MonthList();       // 一月 ... 十二月

// The plan statuses in the order of the editor's list, as the user reads
// them; the status column holds the chosen one's text.
wxArrayString Statuses();

// Text forms of the stored values.
using stored::FormatDay;
using stored::FormatTime;
using stored::ParseDay;
using stored::ParseTime;

} // namespace PlanTable

// Tables TFellow (one row per contact) and TFellowContact (one row per entry
// of a contact's log, tied to the contact by `fellowpk`).  Every statement the
// contact editor, its log page, the log-entry editor, the contact pane and
// the birthday reminders run on them, the binding of their values and their fixed choice lists live
// here, so each column order is written down once.
#pragma once

#include <functional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include "app/ChoiceText.h"
#include "contacts/Birthday.h"

// One contact as the editor writes it: the 37 columns from `name` to
// `category`.  Choice columns hold the text the user saw when choosing.
struct FellowRecord {
    wxString name;
    wxString nickname;
    wxString importance;
    wxString sex;
    DayNumbers birthday;  // not set: no birthday (NULL)
    // A stored birthday text that names no day (`1990-13-45`, `abc`): while
    // `birthday` is not set it is the column's value, so that it goes back
    // as it came.  Empty: NULL.
    wxString unreadBirthday;
    bool lunarBirthday = false;  // `birthdaytype`: the birthday holds lunar numbers
    wxString marriage;
    wxString health;
    wxString mobile;
    wxString bkphone;
    wxString homephone;
    wxString corpphone;
    wxString fax;
    wxString otherphone;
    wxString homeaddr;
    wxString corpaddr;
    wxString corporation;
    wxString department;
    wxString headship;
    wxString email;
    wxString nativeplace;
    wxString qq;
    wxString msn;
    wxString gtalk;
    wxString school;
    wxString speciality;
    wxString trainingexp;
    wxString jobexp;
    wxString hobby;
    wxString taboo;
    wxString folk;
    wxString shengxiao;
    wxString constellation;
    wxString boodtype;
    wxString personality;
    wxString remark;
    wxString category;
};

// The contact pane's search: each text is looked for anywhere in its column
// ('%' and '_' act as wildcards); an empty one does not restrict the list.
struct FellowFilter {
    wxString name;
    wxString mobile;
    wxString email;
    wxString category;
    wxString corporation;
    wxString headship;
    wxString homeaddr;
};

// What the contact pane shows of a contact.
struct FellowListRow {
    wxString pk;
    wxString name;
    wxString mobile;
    wxString email;
    wxString category;
    wxString homeaddr;
};

// One entry of a contact's log as the entry editor writes it.
struct FellowContactRecord {
    wxString fellowPk;   // the contact's key; an update leaves it as stored
    wxDateTime contactDay;  // invalid: NULL (or, read, a text that is no day)
    wxString contactType;
    wxString contactDesc;
};

// What the log page shows of an entry.
struct FellowContactRow {
    wxString pk;
    wxString contactDay;  // as stored
    wxString contactType;
    wxString contactDesc;
};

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

namespace FellowTable {

// Statement texts.  Values always travel as bound parameters.
extern const char* const CategoryStatement;
extern const char* const ContactTypeStatement;
extern const char* const DueBirthdaysStatement;
extern const char* const PassedBirthdaysStatement;
extern const char* const BirthdayDaysStatement;
extern const char* const SetReminderStatement;

// Longest texts the editor's fields take.
const int kTextLimit = 100;
const int kLongTextLimit = 2000;
// Longest description of a log entry.
const int kContactDescLimit = 4000;

// --- Contacts ---

// The contact with key `pk`; false when there is no such row.
bool Load(wxSQLite3Database& db, const wxString& pk, FellowRecord* fellow);

// Inserts the contact, its birthday's next reminder day computed for
// `today` (NextBirthdayReminder); returns the new row's key as text.
wxString Insert(wxSQLite3Database& db, const FellowRecord& fellow, const wxDateTime& today);

// Writes over row `pk` the columns in which `now` differs from `before`
// (what the editor read, or last saved): nothing else, so what another path
// stored meanwhile (another editor, the reminders) stays.  A changed
// birthday or kind starts the reminder over: its next day for `today`
// (NextBirthdayReminder), no time.  While both are the same, the reminder
// day and time stay as stored (cleared, or put off, by the reminders); only
// a stored reminder day that is no day while the birthday has a next one is
// computed as for a changed birthday, or the contact would never be
// reminded.  Returns the number of rows matched (0 when the row is gone).
int Update(wxSQLite3Database& db, const FellowRecord& before, const FellowRecord& now,
           const wxString& pk, const wxDateTime& today);

// The contacts that pass `filter`, by name, appended to `rows` as they are
// read (so the rows read before an error stay).  A category filter that is
// a default category in either UI language finds it in both.
void List(wxSQLite3Database& db, const FellowFilter& filter, std::vector<FellowListRow>* rows);

// Deletes contact `pk` and its whole log in one transaction: both or
// neither.  Returns the number of contacts deleted.
int DeleteWithLog(wxSQLite3Database& db, const wxString& pk);

// The six default contact categories, in the order the lists show them.
const ChoiceList& CategoryDefaults();

// The category list of the editor and the pane: the defaults, then up to 30
// distinct stored categories in the database's order, leaving out the empty
// one and those that are a default in either language.
wxArrayString Categories(wxSQLite3Database& db);

// The fixed choice lists of the editor, in display order.  The first
// zodiac item is the empty text, the first star sign a single blank.
const ChoiceList& Importances();
const ChoiceList& Sexes();
const ChoiceList& Marriages();
const ChoiceList& Zodiacs();
const ChoiceList& StarSigns();

// --- Birthday reminders ---

// Birthdays due: solar ones whose reminder day is `day`, lunar ones whose
// reminder day is `lunarDay` (empty: none), without a time or with one at or
// before `time`; those without a time first, then by time.  Each row goes to
// `add` as it is read.
void DueBirthdays(wxSQLite3Database& db, const wxString& day, const wxString& lunarDay,
                  const wxString& time, const std::function<void(const BirthdayReminder&)>& add);

// The contacts whose reminder day lies before `day` (solar) or `lunarDay`
// (lunar).  An empty reminder day is no day.
std::vector<BirthdayDays> PassedBirthdays(wxSQLite3Database& db, const wxString& day,
                                          const wxString& lunarDay);

// The birthday days of contact `pk`; false when there is no such row.
bool LoadBirthdayDays(wxSQLite3Database& db, const wxString& pk, BirthdayDays* days);

// Writes contact `pk`'s reminder day and time (an empty time is NULL);
// returns the number of rows changed.
int SetReminder(wxSQLite3Database& db, const wxString& pk, const wxString& day, const wxString& time);

// --- The contact log ---

// The log of contact `fellowPk`, earliest first (entries of one day in the
// order they were made), appended to `rows` as they are read.
void ListContacts(wxSQLite3Database& db, const wxString& fellowPk,
                  std::vector<FellowContactRow>* rows);

// Log entry `pk`; false when there is no such row.
bool LoadContact(wxSQLite3Database& db, const wxString& pk, FellowContactRecord* entry);

// Inserts a log entry of contact `entry.fellowPk` when that contact exists,
// in one statement; returns the new row's key as text, or the empty text
// when there is no such contact (nothing inserted: contact keys are used
// again, and the entry would pass to the next new contact).
wxString InsertContact(wxSQLite3Database& db, const FellowContactRecord& entry);

// Writes over entry `pk` the columns in which `now` differs from `before`
// (what the editor read, or last saved): nothing else, so a stored text
// the editor could not show as it is stays.
// Returns the number of rows matched (0 when the row is gone).
int UpdateContact(wxSQLite3Database& db, const FellowContactRecord& before,
                  const FellowContactRecord& now, const wxString& pk);

// Deletes log entry `pk`; returns the number of rows deleted.
int DeleteContact(wxSQLite3Database& db, const wxString& pk);

// The three default contact types, in the order the list shows them.
const ChoiceList& ContactTypeDefaults();

// The type list of the entry editor, by the same rule as the categories.
wxArrayString ContactTypes(wxSQLite3Database& db);

} // namespace FellowTable

// Table TFinance: one row per income or expense entry.  Every statement the
// entry editor and the pane run on it, and the binding of its values, live
// here.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include "app/ChoiceText.h"
#include "app/RowValues.h"

// What the editor writes.  `type` is the displayed text of the type chosen
// (or the text stored before, left untouched); `amount` is the text as typed.
struct FinanceRecord {
    wxDateTime day;  // an invalid day is stored as NULL
    wxString type;
    wxString category;
    wxString amount;
    wxString desc;
};

// The pane's search.  Each part left empty (or invalid) does not restrict
// the list.
struct FinanceFilter {
    wxDateTime fromDay;  // first day listed
    wxDateTime toDay;    // last day listed
    wxString type;       // a type as displayed in either language; any form of it matches
    wxString category;   // text the category contains; '%' and '_' act as wildcards
};

// A listed entry, every column as its text.
struct FinanceListRow {
    wxString pk;
    wxString day;
    wxString type;
    wxString category;
    wxString amount;
    wxString desc;
};

namespace FinanceTable {

// Statement texts.  Values always travel as bound parameters.
extern const char* const LoadStatement;
extern const char* const CategoryStatement;
extern const char* const InsertStatement;
extern const char* const DeleteStatement;

// The entry types, "收入" first; the type column holds one of them as it was
// displayed when the entry was saved.
const ChoiceList& Types();
enum { TypeIncome = 0, TypeExpense = 1 };

// The ten categories every category list starts with.
const ChoiceList& CategoryDefaults();

// The entry with key `pk`; false when there is no such row.
bool Load(wxSQLite3Database& db, const wxString& pk, FinanceRecord* entry);

// The defaults in the UI language, then up to 30 stored categories.
wxArrayString Categories(wxSQLite3Database& db);

// Inserts the entry; returns the new row's key as text.
wxString Insert(wxSQLite3Database& db, const FinanceRecord& entry);

// The entry's columns by name, as Insert writes them: what an update
// compares (RowValues::Changed) to write only the columns the user changed.
RowValues Columns(const FinanceRecord& entry);

// Writes `columns` (some of Columns' own) over row `pk`; returns the number
// of rows matched, 0 when the row is gone, also when there is no column to
// write.
int Update(wxSQLite3Database& db, const RowValues& columns, const wxString& pk);

// Returns the number of rows deleted.
int Delete(wxSQLite3Database& db, const wxString& pk);

// The entries that pass `filter`, oldest day first, appended to `rows` as
// they are read (so the rows read before an error stay).
void List(wxSQLite3Database& db, const FinanceFilter& filter, std::vector<FinanceListRow>* rows);

// Whether a stored type counts as income: "收入" in either UI language,
// exactly.  Build once and ask per row.
class IncomeRule {
public:
    IncomeRule();
    bool operator()(const wxString& type) const { return m_forms.Index(type) != wxNOT_FOUND; }

private:
    wxArrayString m_forms;
};

// The first and the last day of the month `day` lies in: the pane lists
// the current month until the user searches otherwise.
void MonthOf(const wxDateTime& day, wxDateTime* first, wxDateTime* last);

wxString FormatDay(const wxDateTime& day);
wxDateTime ParseDay(const wxString& text);  // invalid for anything but "%Y-%m-%d"

} // namespace FinanceTable

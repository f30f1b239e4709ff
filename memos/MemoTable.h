// Table TMemo: one row per memo, a dated entry with a title, a category, a
// time of day and a rich-text body.  Every statement the memo editor and the
// memo pane run on it, and the binding of its values, live here.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include "app/ChoiceText.h"
#include "app/RowValues.h"
#include "app/StoredValues.h"

// One memo as the editor writes it.  `desc` is the whole body as the rich-
// text control's XML document; `descText` its plain text, which the pane
// searches and summarises.  The two always come from the one body.
struct MemoRecord {
    wxString title;
    wxString desc;
    wxDateTime beginDay;  // invalid when the row holds no readable day
    wxString category;
    wxString descText;
    TimeOfDay createTime;  // invalid when the row holds no readable time
};

// The memo pane's search.  Each part left empty (or invalid) does not
// restrict the list; in the texts '%' and '_' act as wildcards.
struct MemoFilter {
    wxString title;
    wxString category;
    wxString descText;
    wxDateTime fromDay;  // first day listed
    wxDateTime toDay;    // last day listed
};

// What the memo pane shows of a memo.  The list never reads the bodies.
struct MemoListRow {
    wxString pk;
    wxString title;
    wxString summary;   // the plain text, cut to kSummaryLength characters
    wxString category;
    wxString beginDay;  // as stored
    TimeOfDay createTime;
};

namespace MemoTable {

// Statement texts.  Values always travel as bound parameters.
extern const char* const LoadStatement;
extern const char* const InsertStatement;
extern const char* const CategoryStatement;
extern const char* const DeleteStatement;

const int kTitleLimit = 200;
const size_t kSummaryLength = 200;

// The memo with key `pk`; false when there is no such row.
bool Load(wxSQLite3Database& db, const wxString& pk, MemoRecord* memo);

// Inserts the memo; returns the new row's key as text.
wxString Insert(wxSQLite3Database& db, const MemoRecord& memo);

// The memo's columns by name, as Insert writes them: what an update
// compares (RowValues::Changed) to write only the columns the user changed.
// Without `body`, all but the body's two (desc and desc_text).
RowValues Columns(const MemoRecord& memo, bool body = true);

// Writes `columns` (some of Columns' own) over row `pk`; returns the number
// of rows matched, 0 when the row is gone, also when there is no column to
// write.
int Update(wxSQLite3Database& db, const RowValues& columns, const wxString& pk);

// The memos that pass `filter`, by day and then time of day, appended to
// `rows` as they are read (so the rows read before an error stay).
void List(wxSQLite3Database& db, const MemoFilter& filter, std::vector<MemoListRow>* rows);

// Deletes memo `pk`; returns the number of rows deleted.
int Delete(wxSQLite3Database& db, const wxString& pk);

// The six default memo categories, in the order the lists show them.
const ChoiceList& CategoryDefaults();

// The memo category list of the editor and the pane: the defaults, then up
// to 30 distinct stored categories, in the database's order, leaving out the
// empty one and those that are a default in either language.
wxArrayString Categories(wxSQLite3Database& db);

// True when a stored body is an XML document (it starts with the XML
// declaration); any other text is the body's plain text.
bool IsDocument(const wxString& desc);

} // namespace MemoTable

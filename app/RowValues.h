// A record as its editor writes it, column by column.  A save of a stored
// record writes only the columns whose values the user changed since the
// editor read it: another path may have written the row meanwhile (the
// reminders window clears or puts off a reminder while an editor is open
// beneath it), and a column the editor merely showed must not be written
// back over that.  A column the editor cannot show as stored (a NULL choice,
// a birthday text no field holds) stays as it is for the same reason.
//
//     RowValues before = Columns(shownRecord), now = Columns(ReadForm());
//     int found = UpdateRow(db, "TFinance", RowValues::Changed(before, now), pk);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxSQLite3Database;
class wxSQLite3Statement;

// One column's value as it is bound: NULL, a text or an integer.
class ColumnValue {
public:
    ColumnValue() = default;  // NULL
    ColumnValue(const wxString& text) : m_kind(Kind::Text), m_text(text) {}
    ColumnValue(const wchar_t* text) : ColumnValue(wxString(text)) {}
    static ColumnValue Integer(long long number);
    // `text`, or NULL when it is empty.
    static ColumnValue TextOrNull(const wxString& text);

    bool operator==(const ColumnValue& other) const;
    bool operator!=(const ColumnValue& other) const { return !(*this == other); }
    void Bind(wxSQLite3Statement& st, int index) const;

private:
    enum class Kind { Null, Text, Integer };
    Kind m_kind = Kind::Null;
    wxString m_text;
    long long m_number = 0;
};

// Named columns with their values, in the order they were set.  Column
// names come from the table files' own constants, never from input.
class RowValues {
public:
    // Sets `column`, replacing a value set before.
    void Set(const char* column, const ColumnValue& value);
    bool Has(const char* column) const;
    bool Empty() const { return m_columns.empty(); }
    size_t Size() const { return m_columns.size(); }
    const std::string& Column(size_t i) const { return m_columns[i].first; }
    const ColumnValue& Value(size_t i) const { return m_columns[i].second; }
    // The column names, "a,b,c", in order.
    wxString ColumnList() const;
    // A parameter for each column, "?,?,?", to bind with Bind.
    wxString Parameters() const;
    // Binds the values in order to the parameters from `first` on; returns
    // the index after the last.
    int Bind(wxSQLite3Statement& st, int first = 1) const;

    // The columns of `now` whose value differs from the one `before` gives
    // them (or that `before` lacks), in the order of `now`.
    static RowValues Changed(const RowValues& before, const RowValues& now);

private:
    const ColumnValue* Find(const std::string& column) const;

    std::vector<std::pair<std::string, ColumnValue>> m_columns;
};

// Inserts `columns` into `table` as a new row; returns its key as text.
wxString InsertRow(wxSQLite3Database& db, const char* table, const RowValues& columns);

// Writes `columns` over row `pk` of `table` in one statement; with no column
// to write it only asks whether the row is there.  Returns the number of
// rows matched: 0 when the row is gone.
int UpdateRow(wxSQLite3Database& db, const char* table, const RowValues& columns,
              const wxString& pk);

// A fresh program folder for each reminders test, with ways to store the
// contacts and plans a test needs (only the columns the reminders read)
// and to read their reminder columns back.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/Database.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

namespace remindertest {

// The text of one column of one row, "NULL" for NULL.
inline wxString Column(const char* table, const char* column, const wxString& pk)
{
    wxString value = "missing";
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
                "select %s from %s where pk = ?", column, table));
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow())
                value = rs.IsNull(0) ? wxString("NULL") : rs.GetAsString(0);
        },
        nullptr));
    return value;
}

// Binds a text, "NULL" as NULL.
inline void BindText(wxSQLite3Statement& st, int i, const wxString& text)
{
    if (text == "NULL")
        st.BindNull(i);
    else
        st.Bind(i, text);
}

// A contact with a birthday reminder; returns its key.
inline wxString AddContact(const wxString& name, const wxString& birthday, int lunar,
                           const wxString& remindingDay, const wxString& remindingTime = "NULL")
{
    wxString pk;
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement(
                "insert into TFellow(name, birthday, birthdaytype, remindingday, remindingtime) "
                "values (?, ?, ?, ?, ?)");
            st.Bind(1, name);
            BindText(st, 2, birthday);
            st.Bind(3, lunar);
            BindText(st, 4, remindingDay);
            BindText(st, 5, remindingTime);
            st.ExecuteUpdate();
            pk = db.GetLastRowId().ToString();
        },
        nullptr));
    return pk;
}

// A plan with a reminder; returns its key.
inline wxString AddTask(const wxString& title, int reminding, const wxString& day, const wxString& time)
{
    wxString pk;
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement(
                "insert into TPlan(title, parent, reminding, remindingday, remindingtime) "
                "values (?, '', ?, ?, ?)");
            st.Bind(1, title);
            st.Bind(2, reminding);
            BindText(st, 3, day);
            BindText(st, 4, time);
            st.ExecuteUpdate();
            pk = db.GetLastRowId().ToString();
        },
        nullptr));
    return pk;
}

// "day time" of a contact's or plan's reminder, e.g. "2024-05-03 NULL".
inline wxString Reminder(const char* table, const wxString& pk)
{
    return Column(table, "remindingday", pk) + " " + Column(table, "remindingtime", pk);
}

inline wxDateTime At(const char* text)
{
    wxDateTime t;
    wxString::const_iterator end;
    const wxString s(text);
    EXPECT_TRUE(t.ParseFormat(s, "%Y-%m-%d %H:%M:%S", &end) && end == s.end()) << text;
    return t;
}

inline std::string Utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

} // namespace remindertest

// The test's database read and written directly, past the program's own
// tables: a statement run, a count, one row as its columns' texts, the keys
// of a table, and the file moved out of the way so every action fails.  A
// database error here fails the test with the database's message.  Test
// fixtures derive from it beside testing::Test, so their tests, and the
// helpers that get the fixture, call these as their own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/string.h>

#include "app/Database.h"

namespace testsupport {

class StoredData {
public:
    // Runs `body` on a fresh connection.
    static void RunSql(const std::function<void(wxSQLite3Database&)>& body)
    {
        wxString error;
        EXPECT_TRUE(TryDatabaseAction(body, &error)) << error.utf8_string();
    }

    static void Execute(const wxString& sql)
    {
        RunSql([&](wxSQLite3Database& db) { db.ExecuteUpdate(sql); });
    }

    // The first column of the first row a query returns, as a number.
    static int Count(const wxString& sql)
    {
        int n = -1;
        RunSql([&](wxSQLite3Database& db) { n = db.ExecuteScalar(sql); });
        return n;
    }

    // The row of `table` with key `pk`: column name to its text, "NULL" for
    // NULL; empty when there is no such row.
    static std::map<std::string, wxString> StoredRow(const wxString& table, const wxString& pk)
    {
        std::map<std::string, wxString> row;
        RunSql([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("select * from " + table + " where pk = ?");
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (!rs.NextRow())
                return;
            for (int c = 0; c < rs.GetColumnCount(); ++c)
                row[std::string(rs.GetColumnName(c).utf8_str())] =
                    rs.IsNull(c) ? wxString("NULL") : rs.GetAsString(c);
        });
        return row;
    }

    // The keys of every row of `table`, in key order.
    static std::vector<wxString> StoredKeys(const wxString& table)
    {
        std::vector<wxString> keys;
        RunSql([&](wxSQLite3Database& db) {
            wxSQLite3ResultSet rs = db.ExecuteQuery("select pk from " + table + " order by pk");
            while (rs.NextRow())
                keys.push_back(rs.GetAsString(0));
        });
        return keys;
    }

    // The database file out of the way, so every action fails, and back.
    static void BreakDatabase() { ASSERT_TRUE(wxRenameFile("razuzaza.db", "razuzaza.db.away")); }
    static void MendDatabase() { ASSERT_TRUE(wxRenameFile("razuzaza.db.away", "razuzaza.db")); }
};

} // namespace testsupport

// A fresh program folder with the seed database and the settings loaded for
// each test, and ways to put entries into TFinance and read them back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "finance/FinanceTable.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

namespace financetest {

inline wxDateTime Day(const char* text)
{
    return FinanceTable::ParseDay(text);
}

class FinanceFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }

    void TearDown() override
    {
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

    // The database file out of the way, so every action fails, and back.
    void BreakDatabase() { ASSERT_TRUE(wxRenameFile("razuzaza.db", "razuzaza.db.away")); }
    void MendDatabase() { ASSERT_TRUE(wxRenameFile("razuzaza.db.away", "razuzaza.db")); }

    wxString AddEntry(const wxString& day, const wxString& type, const wxString& category,
                      const wxString& amount, const wxString& desc = wxString())
    {
        FinanceRecord e;
        e.day = FinanceTable::ParseDay(day);
        e.type = type;
        e.category = category;
        e.amount = amount;
        e.desc = desc;
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { pk = FinanceTable::Insert(db, e); }));
        return pk;
    }

    void Execute(const wxString& sql)
    {
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { db.ExecuteUpdate(sql); }));
    }

    // One TFinance row: column name to its text, "NULL" for NULL; empty
    // when there is no such row.
    std::map<std::string, wxString> Row(const wxString& pk)
    {
        std::map<std::string, wxString> row;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("select * from TFinance where pk = ?");
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (!rs.NextRow())
                return;
            for (int c = 0; c < rs.GetColumnCount(); ++c)
                row[std::string(rs.GetColumnName(c).utf8_str())] =
                    rs.IsNull(c) ? wxString("NULL") : rs.GetAsString(c);
        }));
        return row;
    }

    std::vector<wxString> Keys()
    {
        std::vector<wxString> keys;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3ResultSet rs = db.ExecuteQuery("select pk from TFinance order by pk");
            while (rs.NextRow())
                keys.push_back(rs.GetAsString(0));
        }));
        return keys;
    }

    testsupport::ProgramFolder m_folder;
};

} // namespace financetest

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
#include "tests/support/StoredData.h"

namespace financetest {

inline wxDateTime Day(const char* text)
{
    return FinanceTable::ParseDay(text);
}

class FinanceFixture : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }

    void TearDown() override
    {
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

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

    // One TFinance row: column name to its text, "NULL" for NULL; empty
    // when there is no such row.
    std::map<std::string, wxString> Row(const wxString& pk)
    {
        return StoredRow("TFinance", pk);
    }

    std::vector<wxString> Keys() { return StoredKeys("TFinance"); }

    testsupport::ProgramFolder m_folder;
};

} // namespace financetest

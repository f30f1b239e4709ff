// A fresh program folder with the seed database for each test, the skin the
// editor needs, and the plan editors a test opened, destroyed at its end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "plans/PlanDialog.h"
#include "tests/plans/EditorDefaults.h"
#include "tests/plans/PlanDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

namespace plantest {

class PlanFixture : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { GlobalConfig::LoadConfig(); }

    void TearDown() override
    {
        for (PlanDialog* d : m_dialogs)
            d->Destroy();
        testsupport::Flush();
    }

    // Points plan `pk` at another parent, as only a database changed by
    // other means can (loops included).
    void SetParent(const wxString& pk, const wxString& parent)
    {
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("update TPlan set parent = ? where pk = ?");
            st.Bind(1, parent);
            st.Bind(2, pk);
            st.ExecuteUpdate();
        }));
    }

    PlanDialog* Open(int isEdit = 0, const wxString& pk = wxString(),
                     const wxString& parentPk = wxString())
    {
        auto* dialog = new PlanDialog(nullptr, isEdit, pk, parentPk);
        m_dialogs.push_back(dialog);
        return dialog;
    }

    // One TPlan row: column name to its text, "NULL" for NULL.
    std::map<std::string, wxString> Row(const wxString& pk)
    {
        return StoredRow("TPlan", pk);
    }

    std::vector<wxString> Keys() { return StoredKeys("TPlan"); }

    // Column `column` of plan `pk` as the hexadecimal of its stored bytes.
    wxString Hex(const char* column, const wxString& pk)
    {
        wxString hex;
        RunSql([&](wxSQLite3Database& db) {
            wxSQLite3Statement st =
                db.PrepareStatement(wxString("select hex(") + column + ") from TPlan where pk = ?");
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow())
                hex = rs.GetAsString(0);
        });
        return hex;
    }

    // The plan as the editor inserts it; `counted`: with its `rcounted` too,
    // as an occurrence along a chain carries it.
    wxString Insert(const PlanRecord& plan, bool counted = false)
    {
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            pk = PlanTable::Insert(db, plan);
            if (!counted)
                return;
            wxSQLite3Statement st =
                db.PrepareStatement("update TPlan set rcounted = ? where pk = ?");
            st.Bind(1, plan.rcounted);
            st.Bind(2, pk);
            st.ExecuteUpdate();
        }));
        return pk;
    }

    // A plan as the editor stores it: weekly on Mondays, no reminder.
    static PlanRecord StoredPlan()
    {
        PlanRecord p;
        p.title = L"周会";
        p.important = L"重要";
        p.urgency = L"紧急";
        p.beginDay = Day("2024-03-06");
        p.endDay = Day("2024-03-06");
        p.beginTime = {8, 0};
        p.endTime = {9, 0};
        p.status = L"进行中";
        p.progress = L"0%";
        p.remindingDay = Day("2024-03-06");
        p.remindingTime = {8, 0};
        p.repeatType = 1;
        p.rangeBeginDay = Day("2024-01-01");
        p.rangeEndDay = Day("2024-12-31");
        p.rangeScopeType = 1;
        SetEditorDefaultRules(p);
        p.notifyPopWindow = true;
        p.notifyAudio = true;
        return p;
    }

    testsupport::ProgramFolder m_folder;
    std::vector<PlanDialog*> m_dialogs;
};

} // namespace plantest

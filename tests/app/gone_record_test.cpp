// A list row whose record another program on the file deleted after the
// list was read: opening it says at once that the record is gone and reads
// the list again, instead of running an editor on a blank form that only
// its save would report.  One case per list that opens an editor.
#include <functional>

#include <wx/button.h>
#include <wx/frame.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowPane.h"
#include "contacts/FellowTable.h"
#include "finance/FinancePane.h"
#include "finance/FinanceTable.h"
#include "memos/MemoTable.h"
#include "memos/NotebookPane.h"
#include "plans/PlanPanel.h"
#include "plans/PlanTable.h"
#include "tests/support/PaneWindows.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"
#include "treelist/wxTreeListCtrl"

using testsupport::Dialogs;

namespace {

const wchar_t* const kGone = L"这一项已不在数据库中，列表将重新读取。";

// What a case needs of its list: the list control, its key column and its
// 修改 button.
struct ListOf {
    wxTreeListCtrl* tree;
    int keyColumn;
    wxButton* modify;
};

struct GoneCase {
    const char* what;
    const char* table;
    std::function<wxString()> add;  // a record the list shows at once; its key
    std::function<ListOf(wxFrame** frame)> show;
};

class GoneRecord : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        testsupport::Flush();
        GlobalConfig::ReleaseGlobals();
    }

    testsupport::ProgramFolder m_folder;
    wxFrame* m_frame = nullptr;
};

wxString Insert(const std::function<wxString(wxSQLite3Database&)>& insert)
{
    wxString pk;
    EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { pk = insert(db); }));
    return pk;
}

// Shows a pane of class `Pane` in a frame of its own: its list.
template <class Pane>
ListOf ShowList(wxFrame** frame, const char* title, const wxSize& size)
{
    auto* pane = testsupport::ShowPane<Pane>(frame, title, size);
    return ListOf{pane->m_tree, Pane::ColumnKey, pane->m_modifyButton};
}

} // namespace

TEST_F(GoneRecord, OpeningARowWhoseRecordIsGoneSaysSoAndReadsTheListAgain)
{
    const GoneCase cases[] = {
        {"memo", "TMemo",
         [] {
             MemoRecord memo;
             memo.title = L"记事";
             memo.beginDay = wxDateTime::Today();
             memo.createTime = {9, 0};
             return Insert([&](wxSQLite3Database& db) { return MemoTable::Insert(db, memo); });
         },
         [](wxFrame** frame) { return ShowList<NotebookPane>(frame, "memos", wxSize(1100, 700)); }},
        {"income/expense entry", "TFinance",
         [] {
             FinanceRecord entry;
             entry.day = wxDateTime::Today();
             entry.type = L"收入";
             entry.amount = "5";
             return Insert([&](wxSQLite3Database& db) { return FinanceTable::Insert(db, entry); });
         },
         [](wxFrame** frame) { return ShowList<FinancePane>(frame, "finance", wxSize(1200, 700)); }},
        {"plan", "TPlan",
         [] {
             PlanRecord plan;
             plan.title = L"计划";
             plan.beginDay = wxDateTime::Today();
             return Insert([&](wxSQLite3Database& db) { return PlanTable::Insert(db, plan); });
         },
         [](wxFrame** frame) { return ShowList<PlanPanel>(frame, "plans", wxSize(1100, 700)); }},
        {"contact", "TFellow",
         [] {
             FellowRecord contact;
             contact.name = L"老王";
             return Insert([&](wxSQLite3Database& db) {
                 return FellowTable::Insert(db, contact, wxDateTime::Today());
             });
         },
         [](wxFrame** frame) { return ShowList<FellowPane>(frame, "contacts", wxSize(1100, 700)); }},
        // The log page of a contact's editor, open on the pane.
        {"contact log entry", "TFellowContact",
         [] {
             FellowRecord contact;
             contact.name = L"老李";
             FellowContactRecord entry;
             entry.fellowPk = Insert([&](wxSQLite3Database& db) {
                 return FellowTable::Insert(db, contact, wxDateTime::Today());
             });
             entry.contactDay = wxDateTime::Today();
             entry.contactDesc = L"电话";
             return Insert([&](wxSQLite3Database& db) { return FellowTable::InsertContact(db, entry); });
         },
         [](wxFrame** frame) {
             auto* pane = testsupport::ShowPane<FellowPane>(frame, "contacts", wxSize(1100, 700));
             const wxString contact =
                 pane->m_tree->GetItemText(testsupport::ListRows(pane->m_tree).back(), FellowPane::ColumnKey);
             auto* editor = new FellowDialog(*frame, 1, contact);
             editor->Show();
             editor->m_notebook->SetSelection(UI_FellowDialog::kContactLogPage);
             testsupport::Flush();
             return ListOf{editor->m_contactList, FellowDialog::ContactColumnKey, editor->m_modifyButton};
         }},
    };
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        const wxString pk = c.add();
        const ListOf list = c.show(&m_frame);
        const std::vector<wxTreeItemId> rows = testsupport::ListRows(list.tree);
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(list.tree->GetItemText(rows[0], list.keyColumn), pk);
        list.tree->SelectItem(rows[0]);

        Execute(wxString("delete from ") + c.table + " where pk = " + pk);
        // No editor runs: a modal run nobody expected fails the test.
        Dialogs::Answer(wxID_OK);
        testsupport::Click(list.modify);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{kGone});
        EXPECT_EQ(Dialogs::Pending(), 0u);
        EXPECT_TRUE(testsupport::ListRows(list.tree).empty());
        testsupport::Flush();
        for (const char* editor : {"wn_notebook", "wn_finance", "wn_plan", "wn_fellowtouch"})
            EXPECT_EQ(wxWindow::FindWindowByName(editor), nullptr) << editor;

        m_frame->Destroy();
        m_frame = nullptr;
        testsupport::Flush();
    }
}

// Every list that a reload fills and selects a row in: the four panes, the
// reminders window and the contact editor's log, against a real encrypted
// database.  The one test program that takes them all in.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/toplevel.h>

#include "app/GlobalConfig.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowPane.h"
#include "finance/FinancePane.h"
#include "memos/NotebookPane.h"
#include "plans/PlanPanel.h"
#include "reminders/RemindingDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PaneWindows.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"
#include "treelist/wxTreeListCtrl"

using testsupport::StoredData;

namespace {

wxString Today()
{
    return wxDateTime::Today().Format("%Y-%m-%d");
}

// Runs `sql` once per row of `rows`, each bound in order; the key of the
// last row inserted.
wxString InsertRows(const char* sql, const std::vector<std::vector<wxString>>& rows)
{
    wxString pk;
    StoredData::RunSql([&](wxSQLite3Database& db) {
        for (const std::vector<wxString>& row : rows) {
            wxSQLite3Statement st = db.PrepareStatement(sql);
            for (size_t i = 0; i < row.size(); ++i)
                st.Bind(int(i + 1), row[i]);
            st.ExecuteUpdate();
        }
        pk = db.GetLastRowId().ToString();
    });
    return pk;
}

// A list as its window shows it, and the command that reads it again.
struct ShownList {
    wxTopLevelWindow* window = nullptr;
    wxTreeListCtrl* list = nullptr;
    std::function<void()> reload;
};

template <class Pane>
ShownList ShowPane(const char* title)
{
    wxFrame* frame = nullptr;
    Pane* pane = testsupport::ShowPane<Pane>(&frame, title, wxSize(1100, 700));
    return {frame, pane->m_tree, [pane] { pane->RefreshList(); }};
}

// Three tasks due today, listed under the window's task group.
ShownList ShowReminders()
{
    InsertRows("insert into TPlan(title,parent,reminding,remindingday,remindingtime) "
               "values(?,'',1,?,'00:00:00')",
               {{L"甲", Today()}, {L"乙", Today()}, {L"丙", Today()}});
    auto* window = new RemindingDialog(nullptr);
    window->Show();
    window->LoadReminders(wxDateTime::Today());
    return {window, window->m_treeList, [window] { window->LoadReminders(wxDateTime::Today()); }};
}

struct ListCase {
    const char* name;
    // Stores at least two records the list shows, and shows it.
    std::function<ShownList()> open;
    // What the user does before the reload (nothing: the first row is
    // selected after it).
    std::function<void(wxTreeListCtrl*)> before;
};

const ListCase kLists[] = {
    {"memos",
     [] {
         InsertRows("insert into TMemo(title,beginday,createtime) values(?,?,?)",
                    {{L"甲", Today(), "09:00:00"}, {L"乙", Today(), "10:00:00"}});
         return ShowPane<NotebookPane>("memos");
     },
     {}},
    {"plans",
     [] {
         const wxString tomorrow = (wxDateTime::Today() + wxDateSpan::Day()).Format("%Y-%m-%d");
         InsertRows("insert into TPlan(title,parent,beginday,endday) values(?,'',?,?)",
                    {{L"甲", Today(), Today()}, {L"乙", tomorrow, tomorrow}});
         return ShowPane<PlanPanel>("plans");
     },
     {}},
    {"contacts",
     [] {
         InsertRows("insert into TFellow(name) values(?)", {{L"甲"}, {L"乙"}});
         return ShowPane<FellowPane>("contacts");
     },
     {}},
    {"income and expenses",
     [] {
         InsertRows("insert into TFinance(whichday,type,category,value,desc) values(?,?,?,?,?)",
                    {{Today(), L"支出", L"餐饮", "1", L"甲"}, {Today(), L"支出", L"餐饮", "2", L"乙"}});
         return ShowPane<FinancePane>("finance");
     },
     {}},
    {"today's reminders", ShowReminders, {}},
    // The reminder picked before a reload stays picked; the keys go on
    // from it.
    {"today's reminders, one picked", ShowReminders,
     [](wxTreeListCtrl* list) {
         const std::vector<wxTreeItemId> groups = testsupport::ListRows(list);
         ASSERT_FALSE(groups.empty());
         wxTreeItemIdValue cookie;
         const wxTreeItemId second =
             list->GetNextSibling(list->GetFirstChild(groups.back(), cookie));
         testsupport::ClickRow(list, second);
         ASSERT_EQ(list->GetSelection(), second);
     }},
    {"the contact's log",
     [] {
         const wxString fellow = InsertRows("insert into TFellow(name) values(?)", {{L"甲"}});
         InsertRows("insert into TFellowContact(fellowpk,contactday,contacttype,contactdesc) "
                    "values(?,?,?,?)",
                    {{fellow, "2024-01-01", L"电话", L"一"}, {fellow, "2024-02-01", L"电话", L"二"}});
         auto* editor = new FellowDialog(nullptr, 1, fellow);
         editor->Show();
         editor->m_notebook->SetSelection(UI_FellowDialog::kContactLogPage);
         testsupport::Flush();
         return ShownList{editor, editor->m_contactList, [editor] { editor->LoadContacts(); }};
     },
     {}},
};

// A key as the list's tree window gets it from the toolkit.
void Key(wxTreeListCtrl* list, int code)
{
    wxWindow* rows = list->GetMainWindow();
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(rows);
    event.SetId(rows->GetId());
    event.m_keyCode = code;
    rows->GetEventHandler()->ProcessEvent(event);
}

class ListReload : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }
    void TearDown() override
    {
        testsupport::Flush();
        GlobalConfig::ReleaseGlobals();
    }

    testsupport::ProgramFolder m_folder;
};

} // namespace

// The row a reload selects is the keyboard's current row as well: Down and
// Up act from it at once, and do not merely select it first.
TEST_F(ListReload, TheSelectedRowIsTheCurrentRow)
{
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        StoredData::Execute("delete from TMemo");
        StoredData::Execute("delete from TPlan");
        StoredData::Execute("delete from TFellowContact");
        StoredData::Execute("delete from TFellow");
        StoredData::Execute("delete from TFinance");
        ShownList shown = c.open();
        wxTreeListCtrl* list = shown.list;
        if (c.before)
            c.before(list);
        shown.reload();

        const wxTreeItemId selected = list->GetSelection();
        ASSERT_TRUE(selected.IsOk());
        EXPECT_EQ(list->GetMainWindow()->GetCurrentItem(), selected);
        const wxTreeItemId below = list->GetNextSibling(selected);
        const wxTreeItemId above = list->GetPrevSibling(selected);
        ASSERT_TRUE(below.IsOk());
        Key(list, WXK_DOWN);
        EXPECT_EQ(list->GetSelection(), below);
        if (above.IsOk()) {
            Key(list, WXK_UP);
            Key(list, WXK_UP);
            EXPECT_EQ(list->GetSelection(), above);
        }
        EXPECT_TRUE(testsupport::Dialogs::Seen().empty());
        shown.window->Destroy();
        testsupport::Flush();
    }
}

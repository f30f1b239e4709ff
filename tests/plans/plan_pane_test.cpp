// The plan pane against a real encrypted database: the task tree, the
// search, the commands from the buttons, the tree and the pop-up menu, and
// what each leaves in the table.
#include <dlfcn.h>

#include <wx/calctrl.h>
#include <wx/filefn.h>

#include "tests/plans/PaneFixture.h"
#include "tests/support/CalendarProbe.h"

using testsupport::Dialogs;
using testsupport::FocusIn;
using namespace plantest;

namespace {

using Buttons = std::vector<bool>;
const Buttons kAllOn = {true, true, true, true};
const Buttons kAllOff = {false, false, false, false};

void ClickQuery(PlanPanel* pane)
{
    Click(pane->m_queryButton);
}

// The rows of a list box as GTK lays them out, and the part of the list it
// shows, in one frame of reference: the toolkit offers no rectangle of a
// list box's item under GTK, so the tree view underneath is asked.
struct ListRows {
    wxRect shown;
    std::vector<wxRect> rows;
};

ListRows RowsOf(wxListBox* list)
{
    struct GtkRect {
        int x, y, width, height;
    };
    using PathFromString = void* (*)(const char*);
    using PathFree = void (*)(void*);
    using RowArea = void (*)(void*, void*, void*, GtkRect*);
    using ShownArea = void (*)(void*, GtkRect*);
    using BinToTree = void (*)(void*, int, int, int*, int*);
    using Column = void* (*)(void*, int);
    static const auto column =
        reinterpret_cast<Column>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_column"));
    static const auto path =
        reinterpret_cast<PathFromString>(dlsym(RTLD_DEFAULT, "gtk_tree_path_new_from_string"));
    static const auto pathFree =
        reinterpret_cast<PathFree>(dlsym(RTLD_DEFAULT, "gtk_tree_path_free"));
    static const auto rowArea =
        reinterpret_cast<RowArea>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_background_area"));
    static const auto shownArea =
        reinterpret_cast<ShownArea>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_visible_rect"));
    static const auto binToTree = reinterpret_cast<BinToTree>(
        dlsym(RTLD_DEFAULT, "gtk_tree_view_convert_bin_window_to_tree_coords"));
    ListRows rows;
    if (!column || !path || !pathFree || !rowArea || !shownArea || !binToTree) {
        ADD_FAILURE() << "no GTK tree view functions";
        return rows;
    }
    GtkRect shown;
    shownArea(list->m_treeview, &shown);
    rows.shown = wxRect(shown.x, shown.y, shown.width, shown.height);
    for (unsigned n = 0; n < list->GetCount(); ++n) {
        void* at = path(std::to_string(n).c_str());
        GtkRect row;
        rowArea(list->m_treeview, at, column(list->m_treeview, 0), &row);
        pathFree(at);
        int x = 0, y = 0;
        binToTree(list->m_treeview, row.x, row.y, &x, &y);
        rows.rows.emplace_back(x, y, row.width, row.height);
    }
    return rows;
}

} // namespace

class PlanPane : public PaneFixture {};

TEST_F(PlanPane, FormStartsEmptyAndKeepsTheSearchSideWide)
{
    PlanPanel* pane = Build(wxSize(1200, 700));

    const wxDateTime today = wxDateTime::Today();
    EXPECT_EQ(pane->m_todayLabel->GetLabel(),
              wxString::Format(L"今天是%d年%d月%d日", today.GetYear(), int(today.GetMonth()) + 1,
                               int(today.GetDay())));
    ASSERT_EQ(pane->m_status->GetCount(), 7u);
    EXPECT_EQ(pane->m_status->GetString(0), "");
    EXPECT_EQ(pane->m_status->GetString(6), wxString(L"已完成"));
    EXPECT_EQ(pane->m_status->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(pane->m_fromDay->GetValue().IsValid());
    EXPECT_FALSE(pane->m_toDay->GetValue().IsValid());
    EXPECT_FALSE(pane->m_queryPadLabel->IsShown());
    pane->m_title->SetValue(wxString('x', 200));
    pane->m_title->AppendText("y");
    EXPECT_EQ(pane->m_title->GetValue(), wxString('x', 200));
    EXPECT_EQ(Tree()->GetColumnCount(), 13);
    EXPECT_EQ(Tree()->GetMainColumn(), int(PlanPanel::ColumnTitle));
    EXPECT_EQ(Outline(), "");
    EXPECT_EQ(SelectionButtons(), kAllOff);
    EXPECT_TRUE(pane->m_newButton->IsEnabled());

    const auto searchSide = [&] {
        testsupport::Flush();
        return pane->m_splitter->GetClientSize().x - pane->m_splitter->GetSashPosition();
    };
    EXPECT_EQ(searchSide(), 330);
    const int atStart = searchSide();

    // Wider and narrower: the search side keeps its width.
    for (int width : {1400, 1000}) {
        testsupport::ResizeAndSettle(m_frame, wxSize(width, 700));
        EXPECT_EQ(searchSide(), atStart) << width;
    }
    // The sash is placed once: a later idle time leaves a moved sash alone.
    pane->m_splitter->SetSashPosition(300);
    testsupport::Flush();
    EXPECT_EQ(pane->m_splitter->GetSashPosition(), 300);
}

TEST_F(PlanPane, ListsPlansFromTodayOnUntilTheSearchChanges)
{
    AddPlan(L"明天", DayFromToday(1));
    AddPlan(L"昨天", DayFromToday(-1));
    AddPlan(L"今天", DayFromToday(0));
    PlanPanel* pane = Build();

    EXPECT_EQ(Outline(), "今天,明天");
    EXPECT_EQ(SelectedTitle(), wxString(L"今天"));
    EXPECT_EQ(SelectionButtons(), kAllOn);

    // 查询 with nothing filled in lifts every bound.
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "昨天,今天,明天");
    EXPECT_EQ(SelectedTitle(), wxString(L"昨天"));
    EXPECT_TRUE(Dialogs::Seen().empty());
}

TEST_F(PlanPane, SubTasksHangUnderTheirParents)
{
    const wxString hidden = AddPlan(L"昨天的父计划", DayFromToday(-1));
    const wxString parent = AddPlan(L"项目", DayFromToday(1));
    const wxString first = AddPlan(L"子任务一", DayFromToday(3), parent);
    AddPlan(L"子任务二", DayFromToday(2), parent, L"已完成");
    AddPlan(L"孙任务", DayFromToday(4), first, L"已完成");
    AddPlan(L"孤儿", DayFromToday(5), hidden);
    AddPlan(L"", DayFromToday(6));
    AddPlan(L"散件", DayFromToday(0));
    // Parent links that loop, as only a database changed by other means
    // can hold them: both rows stay at the top level, what hangs below
    // them keeps its place.
    const wxString a = AddPlan(L"环甲", DayFromToday(7));
    const wxString b = AddPlan(L"环乙", DayFromToday(8), a);
    AddPlan(L"环下", DayFromToday(9), b);
    SetParent(a, b);
    const wxString self = AddPlan(L"自指", DayFromToday(10));
    SetParent(self, self);
    Build();

    // Sub-tasks in begin-day order under their parent, at any depth, grey
    // when completed; a sub-task whose parent the search hides stands at
    // the top level; an empty title shows as one blank.
    EXPECT_EQ(Outline(), "散件,项目[子任务二~,子任务一[孙任务~]],孤儿, ,环甲,环乙[环下],自指");

    // What the columns hold for a row.
    const wxTreeItemId row = TreeRow(L"子任务一");
    const struct {
        int column;
        wxString text;
    } cells[] = {
        {PlanPanel::ColumnRow, "4"},
        {PlanPanel::ColumnKey, first},
        {PlanPanel::ColumnBeginDay, DayFromToday(3)},
        {PlanPanel::ColumnEndDay, DayFromToday(3)},
        {PlanPanel::ColumnImportant, L"重要"},
        {PlanPanel::ColumnUrgency, L"紧急"},
        {PlanPanel::ColumnStatus, L"进行中"},
        {PlanPanel::ColumnProgress, L"0%"},
        {PlanPanel::ColumnReminding, L"否"},
        {PlanPanel::ColumnRepeat, L"否"},
        {PlanPanel::ColumnParent, parent},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Tree()->GetItemText(row, cell.column), cell.text) << cell.column;
    EXPECT_EQ(Tree()->GetItemText(Tree()->GetRootItem(), PlanPanel::ColumnKey), "0");
    EXPECT_TRUE(Tree()->IsExpanded(TreeRow(L"子任务一")));
}

TEST_F(PlanPane, SearchBindsWhatTheUserTyped)
{
    AddPlan(L"它's 报告", "2024-03-01");
    AddPlan(L"50% 完成", "2024-03-02", wxString(), L"已完成");
    AddPlan(L"5000 元", "2024-03-03", wxString(), L"等待中");
    AddPlan(L"a_b", "2024-03-04", wxString(), L"已完成");
    AddPlan(L"AXB", "2024-03-05");
    PlanPanel* pane = Build();
    EXPECT_EQ(Outline(), "");

    const struct {
        const wchar_t* title;
        int status;  // position in the status list; -1 none
        const char* from;
        const char* to;
        const char* outline;
    } cases[] = {
        {L"", -1, "", "", "它's 报告,50% 完成~,5000 元,a_b~,AXB"},
        {L"'", -1, "", "", "它's 报告"},
        {L"'; drop table TPlan; --", -1, "", "", ""},
        {L"50%", -1, "", "", "50% 完成~,5000 元"},  // '%' stays a wildcard
        {L"a_b", -1, "", "", "a_b~,AXB"},           // so does '_', without regard to case
        {L"", 6, "", "", "50% 完成~,a_b~"},
        {L"", 3, "", "", "5000 元"},
        {L"", 0, "", "", "它's 报告,50% 完成~,5000 元,a_b~,AXB"},  // the empty item: any status
        {L"5", 6, "", "", "50% 完成~"},
        {L"", -1, "2024-03-02", "", "50% 完成~,5000 元,a_b~,AXB"},
        {L"", -1, "", "2024-03-02", "它's 报告,50% 完成~"},
        {L"", -1, "2024-03-02", "2024-03-04", "50% 完成~,5000 元,a_b~"},
        {L"", -1, "2024-03-04", "2024-03-02", ""},
    };
    for (const auto& c : cases) {
        pane->m_title->SetValue(c.title);
        if (c.status < 0)
            pane->m_status->SetSelection(wxNOT_FOUND);
        else
            pane->m_status->SetSelection(c.status);
        pane->m_fromDay->SetValue(*c.from ? Day(c.from) : wxInvalidDateTime);
        pane->m_toDay->SetValue(*c.to ? Day(c.to) : wxInvalidDateTime);
        ClickQuery(pane);
        EXPECT_EQ(Outline(), c.outline) << wxString(c.title).utf8_string() << " " << c.status << " "
                                        << c.from << " " << c.to;
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
    EXPECT_EQ(Keys().size(), 5u);

    // Choosing a status alone changes nothing until 查询.
    pane->m_status->SetSelection(3);
    wxCommandEvent chosen(wxEVT_LISTBOX, pane->m_status->GetId());
    chosen.SetInt(3);
    Send(pane->m_status, chosen);
    EXPECT_EQ(Outline(), "");
}

// A search started while a day is still being typed in a date field (by a
// mnemonic, which leaves the focus in the field) searches by the day typed.
TEST_F(PlanPane, ADayStillBeingTypedBoundsTheSearch)
{
    AddPlan(L"三月一日", "2024-03-01");
    AddPlan(L"三月五日", "2024-03-05");
    PlanPanel* pane = Build();
    pane->m_fromDay->GetTextCtrl()->SetValue("2024-3-2");
    pane->m_toDay->GetTextCtrl()->SetValue("2024-3-9");
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "三月五日");
}

// A row written by other means may hold NULL in the searched columns: with
// nothing searched it is listed all the same (as a blank title).
TEST_F(PlanPane, RowsWithoutTitleOrStatusAreListed)
{
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st =
            db.PrepareStatement("insert into TPlan(title, status, beginday, parent) values (NULL, NULL, ?, '')");
        st.Bind(1, DayFromToday(0));
        st.ExecuteUpdate();
    }));
    AddPlan(L"甲", DayFromToday(1));
    PlanPanel* pane = Build();
    EXPECT_EQ(Outline(), " ,甲");
    pane->m_title->SetValue(L"甲");
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "甲");
}

// A plan completed under the other UI language is drawn completed too, and
// a status search finds it.
TEST_F(PlanPane, CompletedUnderEitherLanguageIsGreyAndFound)
{
    AddPlan(L"中", DayFromToday(0), wxString(), L"已完成");
    AddPlan(L"英", DayFromToday(1), wxString(), "Completed");
    AddPlan(L"未", DayFromToday(2), wxString(), "In progress");
    PlanPanel* pane = Build();
    EXPECT_EQ(Outline(), "中~,英~,未");

    // And the status search finds it whichever language stored it.
    pane->m_status->SetSelection(6);
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "中~,英~");
    pane->m_status->SetSelection(2);
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "未");
}

// Under English the day calendar still begins its weeks on Monday (and
// names months and weekdays in the UI language, as the menus do).
TEST_F(PlanPane, TheCalendarWeekBeginsOnMondayUnderEitherLanguage)
{
    GlobalConfig::SetLanguage(kLangEnglish);
    PlanPanel* pane = Build();
    const std::vector<int> heads = testsupport::WeekdayHeads(pane->m_calendar);
    GlobalConfig::SetLanguage(kLangChinese);
    EXPECT_EQ(heads, testsupport::MondayFirst());
}

TEST_F(PlanPane, CalendarDayAndTodayListTheirDayOnly)
{
    AddPlan(L"今天一", DayFromToday(0));
    AddPlan(L"后天", DayFromToday(2), wxString(), L"已完成");
    AddPlan(L"今天二", DayFromToday(0), wxString(), L"等待中");
    AddPlan(L"大后天", DayFromToday(3));
    PlanPanel* pane = Build();

    // The day ignores the title and status fields, which keep their text.
    pane->m_title->SetValue(L"今天");
    pane->m_status->SetSelection(3);
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "今天二");

    const wxDateTime later = wxDateTime::Today() + wxDateSpan::Days(2);
    pane->m_calendar->SetDate(later);
    wxCalendarEvent picked(pane->m_calendar, later, wxEVT_CALENDAR_SEL_CHANGED);
    Send(pane->m_calendar, picked);
    EXPECT_EQ(Outline(), "后天~");
    EXPECT_EQ(pane->m_title->GetValue(), wxString(L"今天"));
    EXPECT_EQ(pane->m_status->GetSelection(), 3);

    Click(pane->m_todayButton);
    EXPECT_EQ(Outline(), "今天一,今天二");
    EXPECT_EQ(pane->m_calendar->GetDate().GetDateOnly(), wxDateTime::Today());
    EXPECT_EQ(pane->m_title->GetValue(), wxString(L"今天"));
}

TEST_F(PlanPane, SelectionBoundCommandsNeedAPlan)
{
    const std::vector<std::pair<wxString, bool>> noPlan = {
        {L"新建", true},   {L"修改", false},         {L"删除", false}, {L"新建子任务", false},
        {L"完成", false},  {L"查询今天的任务", true}, {L"查询", true}};
    const std::vector<std::pair<wxString, bool>> onPlan = {
        {L"新建", true}, {L"修改", true},         {L"删除", true}, {L"新建子任务", true},
        {L"完成", true}, {L"查询今天的任务", true}, {L"查询", true}};

    // An empty table.
    PlanPanel* pane = Build();
    EXPECT_EQ(SelectionButtons(), kAllOff);
    EXPECT_EQ(RightClick(wxTreeItemId()), noPlan);
    // The commands themselves do nothing without a plan.
    for (wxButton* b : {pane->m_modifyButton, pane->m_deleteButton, pane->m_newSubTaskButton,
                        pane->m_completeButton})
        Click(b);
    EXPECT_TRUE(Dialogs::Seen().empty());

    AddPlan(L"甲", DayFromToday(0));
    AddPlan(L"乙", DayFromToday(1));
    ClickQuery(pane);
    EXPECT_EQ(SelectionButtons(), kAllOn);
    EXPECT_EQ(RightClick(TreeRow(L"乙")), onPlan);
    EXPECT_EQ(SelectedTitle(), wxString(L"乙"));
    // A right click on empty space leaves nothing selected.
    EXPECT_EQ(RightClick(wxTreeItemId()), noPlan);
    EXPECT_EQ(SelectionButtons(), kAllOff);
    Select(L"甲");
    EXPECT_EQ(SelectionButtons(), kAllOn);
    // A search that finds nothing.
    pane->m_title->SetValue(L"没有这个");
    ClickQuery(pane);
    EXPECT_EQ(SelectionButtons(), kAllOff);
}

TEST_F(PlanPane, NewEditAndSubTasksGoThroughTheEditor)
{
    PlanPanel* pane = Build();

    // 新建: a plan of today, listed at once.
    DriveEditor([](PlanDialog& d) {
        EXPECT_EQ(d.GetName(), "wn_plan");
        d.m_title->SetValue(L"写周报");
        Click(d.m_saveAndCloseButton);
    });
    Click(pane->m_newButton);
    ASSERT_EQ(Keys().size(), 1u);
    const wxString report = Keys()[0];
    EXPECT_EQ(Row(report)["parent"], "");
    EXPECT_EQ(Outline(), "写周报");

    // A new plan that begins before today is stored but not listed under
    // the start-up search; the pop-up menu's 新建 is the same command.
    DriveEditor([](PlanDialog& d) {
        d.m_title->SetValue(L"补记");
        d.m_beginDay->SetValue(wxDateTime::Today() - wxDateSpan::Days(3));
        Click(d.m_saveAndCloseButton);
    });
    RightClick(TreeRow(L"写周报"), PlanPanel::ID_MENU_NEW);
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(Outline(), "写周报");

    // 修改 and a double click open the selected plan.
    Select(L"写周报");
    DriveEditor([](PlanDialog& d) {
        EXPECT_EQ(d.m_title->GetValue(), wxString(L"写周报"));
        d.m_title->SetValue(L"写月报");
        Click(d.m_saveAndCloseButton);
    });
    Click(pane->m_modifyButton);
    EXPECT_EQ(Row(report)["title"], wxString(L"写月报"));
    EXPECT_EQ(Outline(), "写月报");
    DriveEditor([](PlanDialog& d) {
        EXPECT_EQ(d.m_title->GetValue(), wxString(L"写月报"));
        Click(d.m_closeButton);
    });
    SendTree(wxEVT_TREE_ITEM_ACTIVATED, TreeRow(L"写月报"));

    // 新建子任务 under a plan, then under that sub-task.
    Select(L"写月报");
    DriveEditor([](PlanDialog& d) {
        d.m_title->SetValue(L"收集数据");
        Click(d.m_saveAndCloseButton);
    });
    Click(pane->m_newSubTaskButton);
    Select(L"收集数据");
    const wxString collect = Tree()->GetItemText(TreeRow(L"收集数据"), PlanPanel::ColumnKey);
    DriveEditor([](PlanDialog& d) {
        d.m_title->SetValue(L"问财务");
        Click(d.m_saveAndCloseButton);
    });
    RightClick(TreeRow(L"收集数据"), PlanPanel::ID_MENU_NEW_SUBTASK);
    EXPECT_EQ(Row(collect)["parent"], report);
    EXPECT_EQ(Outline(), "写月报[收集数据[问财务]]");
    EXPECT_TRUE(Dialogs::Messages().empty());
}

// A plan deleted by another program on the file after the list was read:
// 修改, the menu's 修改 and an activated row (Return, a double click) say at
// once that it is gone, run no editor, and the list is read again without
// it.
TEST_F(PlanPane, APlanGoneSinceTheListWasReadIsReportedAndNotOpened)
{
    const wxString gone = L"这一项已不在数据库中，列表将重新读取。";
    AddPlan(L"甲", DayFromToday(0));
    PlanPanel* pane = Build();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"修改", [&] { Click(pane->m_modifyButton); }},
        {"menu", [&] { RightClick(TreeRow(L"乙"), PlanPanel::ID_MENU_MODIFY); }},
        {"activated", [&] { SendTree(wxEVT_TREE_ITEM_ACTIVATED, TreeRow(L"乙")); }},
    };
    for (const auto& [how, open] : ways) {
        SCOPED_TRACE(how);
        Dialogs::Reset();
        const wxString pk = AddPlan(L"乙", DayFromToday(1));
        ClickQuery(pane);
        ASSERT_EQ(Outline(), "甲,乙");
        Select(L"乙");
        Execute("delete from TPlan where pk = " + pk);
        Dialogs::Answer(wxID_OK);
        open();
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{gone});
        EXPECT_EQ(Dialogs::Seen().size(), 1u);
        EXPECT_EQ(Outline(), "甲");
        EXPECT_EQ(Keys().size(), 1u);
    }
}

// The keys typed on the list after an editor it opened has closed act from
// the row the reload selected: the first Down moves on from it.
TEST_F(PlanPane, TheFirstDownAfterAnEditorClosesMovesOn)
{
    AddPlan(L"交报告", DayFromToday(0));
    AddPlan(L"开会", DayFromToday(1));
    Build();
    ASSERT_EQ(Outline(), "交报告,开会");

    testsupport::ClickRow(Tree(), TreeRow(L"交报告"));
    DriveEditor([](PlanDialog& d) {
        EXPECT_EQ(d.m_title->GetValue(), wxString(L"交报告"));
        testsupport::TypeEscape(&d);
        EXPECT_FALSE(d.IsModal()) << "Escape left the editor open";
    });
    const unsigned kReturn = 0xff0d, kDown = 0xff54;
    testsupport::TypeKey(m_frame, kReturn);
    EXPECT_EQ(Dialogs::Pending(), 0u) << "Return opened no editor";
    EXPECT_EQ(SelectedTitle(), wxString(L"交报告"));

    testsupport::TypeKey(m_frame, kDown);
    EXPECT_EQ(SelectedTitle(), wxString(L"开会"));
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(PlanPane, CompleteSavesThroughTheEditorWithoutShowingIt)
{
    const wxString plain = AddPlan(L"交报告", DayFromToday(0));
    const wxString repeating = AddPlan(L"晨跑", DayFromToday(1), wxString(), L"进行中", true);
    const wxString child = AddPlan(L"热身", DayFromToday(2), repeating);
    const wxString done = AddPlan(L"已交", DayFromToday(3), wxString(), L"已完成");
    PlanPanel* pane = Build();
    const std::map<std::string, wxString> doneBefore = Row(done);

    Select(L"交报告");
    Click(pane->m_completeButton);
    EXPECT_EQ(Row(plain)["status"], wxString(L"已完成"));
    EXPECT_EQ(Row(plain)["progress"], "100%");
    EXPECT_EQ(Keys().size(), 4u);

    // A repeating plan gets its next occurrence, not started, beside it.
    Select(L"晨跑");
    RightClick(TreeRow(L"晨跑"), PlanPanel::ID_MENU_COMPLETE);
    EXPECT_EQ(Row(repeating)["status"], wxString(L"已完成"));
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 5u);
    std::map<std::string, wxString> next = Row(keys.back());
    EXPECT_EQ(next["title"], wxString(L"晨跑"));
    EXPECT_EQ(next["status"], wxString(L"未开始"));
    EXPECT_EQ(next["progress"], "0%");
    EXPECT_EQ(next["beginday"], DayFromToday(2));
    EXPECT_EQ(Row(child)["status"], wxString(L"进行中"));

    // Completing a completed plan writes nothing.
    Select(L"已交");
    Click(pane->m_completeButton);
    EXPECT_EQ(Row(done), doneBefore);
    EXPECT_EQ(Keys().size(), 5u);

    EXPECT_EQ(Outline(), "交报告~,晨跑~[热身],晨跑,已交~");
    EXPECT_TRUE(Dialogs::Seen().empty());
}

// 完成 writes what completing changes and nothing else of the plan.  Texts
// another program stored in bytes that are not UTF-8 (which the editor
// shows as empty) keep them byte for byte, in the completed plan and in its
// next occurrence, which the database copies from the plan's row.
TEST_F(PlanPane, CompleteKeepsStoredTextsItCannotRead)
{
    const wxString plain = AddPlan(L"交报告", DayFromToday(0));
    const wxString repeating = AddPlan(L"晨跑", DayFromToday(1), wxString(), L"进行中", true);
    Execute("update TPlan set desc = cast(x'41C0AF42' as text), "
            "category = cast(x'E4B8ADFF' as text)");
    PlanPanel* pane = Build();
    for (const wchar_t* title : {L"交报告", L"晨跑"}) {
        Select(title);
        Click(pane->m_completeButton);
    }
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 3u);
    for (const wxString& key : keys) {
        SCOPED_TRACE(key.utf8_string());
        EXPECT_EQ(Hex("desc", key), wxString("41C0AF42"));
        EXPECT_EQ(Hex("category", key), wxString("E4B8ADFF"));
    }
    EXPECT_EQ(Row(plain)["status"], wxString(L"已完成"));
    EXPECT_EQ(Row(repeating)["progress"], "100%");
    EXPECT_EQ(Row(keys[2])["status"], wxString(L"未开始"));
    EXPECT_EQ(Outline(), "交报告~,晨跑~,晨跑");
    EXPECT_TRUE(Dialogs::Seen().empty());
}

// 完成 on a repeating plan stores the plan completed and its next
// occurrence together, or neither: an occurrence the database refuses (a
// full disk; here a trigger) leaves the plan as it was, and the list shows
// it not completed.
TEST_F(PlanPane, CompleteStoresThePlanAndItsNextOccurrenceTogether)
{
    const wxString repeating = AddPlan(L"晨跑", DayFromToday(1), wxString(), L"进行中", true);
    PlanPanel* pane = Build();
    const std::map<std::string, wxString> before = Row(repeating);
    Execute("create trigger refuse before insert on TPlan "
            "begin select raise(abort, 'disk full'); end");
    Select(L"晨跑");
    Dialogs::Answer(wxID_OK);
    Click(pane->m_completeButton);
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(Dialogs::Messages()[0].Contains("disk full")) << Dialogs::Messages()[0];
    EXPECT_EQ(Row(repeating), before);
    EXPECT_EQ(Keys().size(), 1u);
    EXPECT_EQ(Outline(), "晨跑");

    Execute("drop trigger refuse");
    Select(L"晨跑");
    Click(pane->m_completeButton);
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(Outline(), "晨跑~,晨跑");
}

TEST_F(PlanPane, DeleteTakesEverySubTaskWithIt)
{
    const wxString project = AddPlan(L"项目", DayFromToday(0));
    const wxString first = AddPlan(L"一", DayFromToday(1), project);
    AddPlan(L"一之一", DayFromToday(2), first);
    AddPlan(L"二", DayFromToday(3), project, L"已完成");
    // A sub-task the start-up search hides, with a sub-task of its own
    // that therefore stands at the top level.
    const wxString hidden = AddPlan(L"旧的", DayFromToday(-2), project);
    AddPlan(L"旧的之下", DayFromToday(4), hidden);
    const wxString other = AddPlan(L"别的", DayFromToday(5));
    PlanPanel* pane = Build();
    ASSERT_EQ(Outline(), "项目[一[一之一],二~],旧的之下,别的");

    // No keeps everything.
    Select(L"项目");
    Dialogs::Answer(wxID_NO);
    Click(pane->m_deleteButton);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"确实删除'项目'? ")});
    EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));
    EXPECT_EQ(Keys().size(), 7u);
    EXPECT_EQ(Outline(), "项目[一[一之一],二~],旧的之下,别的");

    // Yes deletes the plan and all below it, hidden ones included, from the
    // table and from the tree.
    Dialogs::Answer(wxID_YES);
    Click(pane->m_deleteButton);
    EXPECT_EQ(Keys(), std::vector<wxString>{other});
    EXPECT_EQ(Outline(), "别的");
    EXPECT_EQ(SelectionButtons(), std::vector<bool>(4, Tree()->GetSelection().IsOk()));

    // Rows whose parent links loop: the delete still ends, and takes the
    // whole loop; the pop-up menu's 删除 is the same command.
    const wxString a = AddPlan(L"环甲", DayFromToday(1));
    const wxString b = AddPlan(L"环乙", DayFromToday(2), a);
    AddPlan(L"环下", DayFromToday(3), b);
    SetParent(a, b);
    ClickQuery(pane);
    ASSERT_EQ(Outline(), "环甲,环乙[环下],别的");
    Dialogs::Answer(wxID_YES);
    RightClick(TreeRow(L"环乙"), PlanPanel::ID_MENU_DELETE);
    EXPECT_EQ(Keys(), std::vector<wxString>{other});
    EXPECT_EQ(Outline(), "别的");
}

// The plan and its sub-tasks go together or not at all: a delete that the
// database stops on the third sub-task leaves every row in place.
TEST_F(PlanPane, DeleteStoppedHalfwayKeepsEveryRow)
{
    const wxString project = AddPlan(L"项目", DayFromToday(0));
    const wxString first = AddPlan(L"一", DayFromToday(1), project);
    AddPlan(L"一之一", DayFromToday(2), first);
    AddPlan(L"二", DayFromToday(3), project);
    AddPlan(L"别的", DayFromToday(4));
    ASSERT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
        db.ExecuteUpdate("create table deletes(n integer)");
        db.ExecuteUpdate("insert into deletes values(0)");
        db.ExecuteUpdate("create trigger stop_fourth before delete on TPlan begin "
                         "update deletes set n = n + 1; "
                         "select raise(abort, 'stopped here') where (select n from deletes) = 4; end");
    }));
    PlanPanel* pane = Build();
    ASSERT_EQ(Outline(), "项目[一[一之一],二],别的");
    Select(L"项目");
    Dialogs::Answer(wxID_YES);
    Dialogs::Answer(wxID_OK);
    Click(pane->m_deleteButton);
    ASSERT_EQ(Dialogs::Messages().size(), 2u);
    EXPECT_TRUE(Dialogs::Messages()[1].Contains("stopped here")) << Dialogs::Messages()[1];
    EXPECT_EQ(Keys().size(), 5u);
    EXPECT_EQ(Outline(), "项目[一[一之一],二],别的");
}

TEST_F(PlanPane, DatabaseErrorsAreShownAndLoseNothing)
{
    AddPlan(L"甲", DayFromToday(0));
    PlanPanel* pane = Build();
    BreakDatabase();

    // A delete that cannot reach the table keeps the row.
    Dialogs::Answer(wxID_YES);
    Dialogs::Answer(wxID_OK);
    Click(pane->m_deleteButton);
    ASSERT_EQ(Dialogs::Messages().size(), 2u);
    EXPECT_TRUE(Dialogs::Messages()[1].Contains("razuzaza.db")) << Dialogs::Messages()[1];
    EXPECT_EQ(Outline(), "甲");

    // A list that cannot be read is empty, with nothing to act on.
    Dialogs::Answer(wxID_OK);
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "");
    EXPECT_EQ(SelectionButtons(), kAllOff);

    MendDatabase();
    ClickQuery(pane);
    EXPECT_EQ(Outline(), "甲");
}

TEST_F(PlanPane, TabReleasedInTheCalendarGoesToToday)
{
    PlanPanel* pane = Build();
    for (wxWindow* from : std::initializer_list<wxWindow*>{pane->m_calendar, pane->m_splitter}) {
        pane->m_title->SetFocus();
        testsupport::Flush();
        wxKeyEvent other(wxEVT_KEY_UP);
        other.m_keyCode = 'A';
        Send(from, other);
        EXPECT_EQ(FocusIn(m_frame), pane->m_title->GetHandle());
        wxKeyEvent tab(wxEVT_KEY_UP);
        tab.m_keyCode = WXK_TAB;
        Send(from, tab);
        testsupport::Flush();
        EXPECT_EQ(FocusIn(m_frame), pane->m_todayButton->GetHandle()) << from->GetName().utf8_string();
    }
}

// The search's status list shows every status whole, without scrolling:
// its height once left 已推迟 cut in half and 已完成 below the fold.
TEST_F(PlanPane, TheStatusListShowsEveryRowWhole)
{
    for (int language : {kLangChinese, kLangEnglish}) {
        SCOPED_TRACE(language == kLangChinese ? "Chinese" : "English");
        GlobalConfig::SetLanguage(language);
        PlanPanel* pane = Build();
        // The tree view lays out its rows at idle time after the frame.
        ListRows rows;
        EXPECT_TRUE(testsupport::WaitUntil([&] {
            rows = RowsOf(pane->m_status);
            return rows.shown.height > 0 && !rows.rows.empty() && rows.rows.back().height > 0;
        }));
        ASSERT_EQ(rows.rows.size(), 7u);
        for (size_t n = 0; n < rows.rows.size(); ++n)
            EXPECT_TRUE(rows.shown.Contains(rows.rows[n]))
                << pane->m_status->GetString(n) << ": rows " << rows.rows[n].y << "+"
                << rows.rows[n].height << " of " << rows.shown.y << "+" << rows.shown.height;
        // Nor does the taller list push the search button off the pane.
        const wxRect button(pane->m_queryButton->GetScreenPosition(),
                            pane->m_queryButton->GetSize());
        EXPECT_TRUE(wxRect(pane->GetScreenPosition(), pane->GetSize()).Contains(button));
        m_frame->Destroy();
        m_frame = nullptr;
        testsupport::Flush();
    }
    GlobalConfig::SetLanguage(kLangChinese);
}

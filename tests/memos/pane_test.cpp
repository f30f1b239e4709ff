// The memo pane against a real encrypted database: the form, the list from
// today on, the search with what the user typed, a calendar day and today,
// the commands from the buttons, the list and the pop-up menu, and what each
// leaves in the table.
#include <wx/calctrl.h>

#include "memos/NotebookPane.h"
#include "tests/memos/MemoFixture.h"
#include "tests/support/CalendarProbe.h"
#include "tests/support/PaneWindows.h"
#include "treelist/wxTreeListCtrl"

using testsupport::Dialogs;
using testsupport::FocusIn;
using namespace memotest;

namespace {

using MenuItems = std::vector<std::pair<wxString, bool>>;

wxString DayFromToday(int days)
{
    return stored::FormatDay(wxDateTime::Today() + wxDateSpan::Days(days));
}

class MemoPane : public MemoFixture {
protected:
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        MemoFixture::TearDown();
    }

    // The pane as the main window makes it, in a frame of the given size.
    NotebookPane* Build(const wxSize& size = wxSize(1100, 700))
    {
        return m_pane = testsupport::ShowPane<NotebookPane>(&m_frame, "memos", size);
    }

    // A memo as the editor stores it.
    wxString AddMemo(const wxString& title, const wxString& day, int hour = 9, int minute = 0,
                     const wxString& category = L"学习", const wxString& text = L"正文")
    {
        MemoRecord m;
        m.title = title;
        m.beginDay = stored::ParseDay(day);
        m.createTime = {hour, minute};
        m.category = category;
        m.desc = text;
        m.descText = text;
        return Insert(m);
    }

    wxTreeListCtrl* Tree() { return m_pane->m_tree; }

    std::vector<wxTreeItemId> Rows() { return testsupport::ListRows(Tree()); }

    // The titles in the list, in its order: "甲,乙".
    std::string Titles() { return testsupport::ListedTexts(Tree(), NotebookPane::ColumnTitle); }

    wxTreeItemId RowOf(const wxString& title)
    {
        return testsupport::RowWithText(Tree(), NotebookPane::ColumnTitle, title);
    }

    wxString SelectedTitle()
    {
        return testsupport::SelectedText(Tree(), NotebookPane::ColumnTitle);
    }

    void Select(const wxString& title) { Tree()->SelectItem(RowOf(title)); }

    // Enabled state of 修改 and 删除.
    std::vector<bool> SelectionButtons()
    {
        return {m_pane->m_modifyButton->IsEnabled(), m_pane->m_deleteButton->IsEnabled()};
    }

    MenuItems RightClick(const wxTreeItemId& item, int choose = 0)
    {
        return testsupport::RightClick(m_pane, Tree(), item, choose);
    }

    // The search fields as the user fills them; "" leaves a day empty.
    void Search(const wxString& title, const wxString& category, const wxString& text,
                const char* from = "", const char* to = "")
    {
        m_pane->m_titleSearchText->SetValue(title);
        m_pane->m_categorySearchCombo->SetValue(category);
        m_pane->m_descTextSearchText->SetValue(text);
        m_pane->m_fromDatePicker->SetValue(*from ? stored::ParseDay(from) : wxInvalidDateTime);
        m_pane->m_toDatePicker->SetValue(*to ? stored::ParseDay(to) : wxInvalidDateTime);
        Click(m_pane->m_queryButton);
    }

    // Answers the next editor run with `drive`, which gets the editor.
    static void DriveEditor(std::function<void(NotebookDialog&)> drive)
    {
        testsupport::DriveEditor(drive);
    }

    wxFrame* m_frame = nullptr;
    NotebookPane* m_pane = nullptr;
};

const std::vector<bool> kBothOn = {true, true};
const std::vector<bool> kBothOff = {false, false};

const MenuItems kMenuWithoutMemo = {{L"新建", true},
                                    {L"修改", false},
                                    {L"删除", false},
                                    {L"查询今天的任务", true},
                                    {L"查询", true}};
const MenuItems kMenuOnMemo = {
    {L"新建", true}, {L"修改", true}, {L"删除", true}, {L"查询今天的任务", true}, {L"查询", true}};

} // namespace

TEST_F(MemoPane, FormStartsEmptyAndKeepsTheSearchSideWide)
{
    NotebookPane* pane = Build(wxSize(1200, 700));

    const wxDateTime today = wxDateTime::Today();
    EXPECT_EQ(pane->m_todayLabel->GetLabel(),
              wxString::Format(L"今天是%d年%d月%d日", today.GetYear(), int(today.GetMonth()) + 1,
                               int(today.GetDay())));
    EXPECT_EQ(pane->m_calendar->GetDate().GetDateOnly(), today);
    EXPECT_FALSE(pane->m_fromDatePicker->GetValue().IsValid());
    EXPECT_FALSE(pane->m_toDatePicker->GetValue().IsValid());
    // The empty choice, then the six default categories.
    EXPECT_EQ(pane->m_categorySearchCombo->GetStrings(),
              wxArrayString(wxSplit(L",心情,健康,娱乐,运动,学习,资料", ',')));
    EXPECT_EQ(pane->m_categorySearchCombo->GetValue(), "");
    for (wxTextCtrl* field : {pane->m_titleSearchText, pane->m_descTextSearchText}) {
        field->SetValue(wxString('x', 200));
        field->AppendText("y");
        EXPECT_EQ(field->GetValue(), wxString('x', 200));
    }

    // The visible columns and the hidden ones that carry the number and key.
    const wxString titles[] = {L"序号", L"pk", L"日期", L"时间", L"标题", L"分类", L"描述摘要"};
    const int widths[] = {0, 0, 100, 100, 300, 100, 400};
    ASSERT_EQ(Tree()->GetColumnCount(), int(NotebookPane::ColumnCount));
    for (int c = 0; c < NotebookPane::ColumnCount; ++c) {
        EXPECT_EQ(Tree()->GetColumnText(c), titles[c]);
        EXPECT_EQ(Tree()->GetColumnWidth(c), widths[c]);
    }
    EXPECT_EQ(Tree()->GetMainColumn(), int(NotebookPane::ColumnRow));

    // An empty list: nothing to modify or delete, and the pop-up menu says
    // the same.
    EXPECT_EQ(Titles(), "");
    EXPECT_EQ(SelectionButtons(), kBothOff);
    EXPECT_TRUE(pane->m_newButton->IsEnabled());
    EXPECT_EQ(RightClick(wxTreeItemId()), kMenuWithoutMemo);
    // The commands themselves do nothing without a memo.
    Click(pane->m_modifyButton);
    Click(pane->m_deleteButton);
    EXPECT_TRUE(Dialogs::Seen().empty());

    const auto searchSide = [&] {
        testsupport::Flush();
        return pane->m_splitter->GetClientSize().x - pane->m_splitter->GetSashPosition();
    };
    const int atStart = searchSide();
    EXPECT_NEAR(atStart, UI_NotebookPane::kSearchSideWidth, 10);
    // Wider and narrower: the search side keeps its width.
    for (int width : {1400, 1000}) {
        testsupport::ResizeAndSettle(m_frame, wxSize(width, 700));
        EXPECT_EQ(searchSide(), atStart) << width;
    }
}

TEST_F(MemoPane, ListsMemosFromTodayOnByDayAndTime)
{
    AddMemo(L"明天", DayFromToday(1), 8, 0);
    AddMemo(L"昨天", DayFromToday(-1), 23, 59, L"心情");
    AddMemo(L"今晚", DayFromToday(0), 21, 5, L"健康", wxString(L'长', 150) + "\n" + wxString(L'字', 60));
    const wxString morning = AddMemo(L"今早", DayFromToday(0), 7, 30, L"运动");
    // Written by other means: no time, and every searched column NULL.
    Execute("insert into TMemo(beginday) values('" + DayFromToday(2) + "')");
    Build();

    EXPECT_EQ(Titles(), "今早,今晚,明天,");
    EXPECT_EQ(SelectedTitle(), wxString(L"今早"));
    EXPECT_EQ(SelectionButtons(), kBothOn);
    EXPECT_EQ(RightClick(RowOf(L"今晚")), kMenuOnMemo);

    // What the cells hold.
    const std::vector<wxTreeItemId> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    const wxString summary = wxString(L'长', 150) + " " + wxString(L'字', 49);
    const struct {
        size_t row;
        int column;
        wxString text;
    } cells[] = {
        {0, NotebookPane::ColumnRow, "1"},
        {0, NotebookPane::ColumnKey, morning},
        {0, NotebookPane::ColumnDay, DayFromToday(0)},
        {0, NotebookPane::ColumnTime, "07:30"},
        {0, NotebookPane::ColumnCategory, L"运动"},
        {0, NotebookPane::ColumnSummary, L"正文"},
        // The body's first 200 characters, on one line.
        {1, NotebookPane::ColumnRow, "2"},
        {1, NotebookPane::ColumnTime, "21:05"},
        {1, NotebookPane::ColumnSummary, summary},
        {3, NotebookPane::ColumnRow, "4"},
        {3, NotebookPane::ColumnTime, ""},
        {3, NotebookPane::ColumnCategory, ""},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Tree()->GetItemText(rows[cell.row], cell.column), cell.text)
            << cell.row << " " << cell.column;
    // Every second row shaded.
    for (size_t n = 0; n < rows.size(); ++n)
        EXPECT_EQ(Tree()->GetItemBackgroundColour(rows[n]) == NotebookPane::ShadeColour(), n % 2 == 1)
            << n;

    // 查询 with nothing filled in lifts every bound.
    Click(m_pane->m_queryButton);
    EXPECT_EQ(Titles(), "昨天,今早,今晚,明天,");
    EXPECT_TRUE(Dialogs::Seen().empty());
}

TEST_F(MemoPane, SearchBindsWhatTheUserTyped)
{
    AddMemo(L"O'Brien 来访", "2024-03-01", 9, 0, L"资料", L"他说 it's fine");
    AddMemo(L"完成 50%", "2024-03-02", 9, 0, L"学习", L"进度 50% 了");
    AddMemo(L"5000 元", "2024-03-03", 9, 0, L"旅行", L"车票 5000 元");
    AddMemo(L"a_b", "2024-03-04", 9, 0, L"Study", L"下划线");
    AddMemo(L"AXB", "2024-03-05", 9, 0, L"旅行计划", L"");
    Execute("insert into TMemo(beginday) values('2024-03-06')");
    NotebookPane* pane = Build();
    EXPECT_EQ(Titles(), "");

    const struct {
        const wchar_t* title;
        const wchar_t* category;  // typed into the field
        const wchar_t* text;
        const char* from;
        const char* to;
        const char* titles;
    } cases[] = {
        {L"", L"", L"", "", "", "O'Brien 来访,完成 50%,5000 元,a_b,AXB,"},
        {L"'", L"", L"", "", "", "O'Brien 来访"},
        {L"'; drop table TMemo; --", L"", L"", "", "", ""},
        {L"", L"", L"it's", "", "", "O'Brien 来访"},
        {L"50%", L"", L"", "", "", "完成 50%,5000 元"},  // '%' stays a wildcard
        {L"", L"", L"50%", "", "", "完成 50%,5000 元"},
        {L"a_b", L"", L"", "", "", "a_b,AXB"},  // so does '_', without regard to case
        // A category typed, not chosen, counts; a default one is found in
        // either language.
        {L"", L"旅行", L"", "", "", "5000 元,AXB"},
        {L"", L"学习", L"", "", "", "完成 50%,a_b"},
        {L"5", L"旅", L"元", "", "", "5000 元"},
        // Date bounds: from only, to only, both, and the wrong way round.
        {L"", L"", L"", "2024-03-04", "", "a_b,AXB,"},
        {L"", L"", L"", "", "2024-03-02", "O'Brien 来访,完成 50%"},
        {L"", L"", L"", "2024-03-02", "2024-03-04", "完成 50%,5000 元,a_b"},
        {L"", L"", L"", "2024-03-04", "2024-03-02", ""},
    };
    for (const auto& c : cases) {
        Search(c.title, c.category, c.text, c.from, c.to);
        EXPECT_EQ(Titles(), c.titles) << wxString(c.title).utf8_string() << " | "
                                      << wxString(c.category).utf8_string() << " | "
                                      << wxString(c.text).utf8_string() << " | " << c.from
                                      << " " << c.to;
        // What the user typed stays in the fields.
        EXPECT_EQ(pane->m_categorySearchCombo->GetValue(), wxString(c.category));
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
    EXPECT_EQ(Keys().size(), 6u);

    // A category chosen from the list, whose choices now hold the stored
    // ones as well.
    const wxArrayString choices = pane->m_categorySearchCombo->GetStrings();
    EXPECT_EQ(choices, wxArrayString(wxSplit(L",心情,健康,娱乐,运动,学习,资料,旅行,旅行计划", ',')));
    Search(L"", L"", L"");
    testsupport::Choose(pane->m_categorySearchCombo, choices.Index(L"旅行计划"));
    Click(pane->m_queryButton);
    EXPECT_EQ(Titles(), "AXB");
    EXPECT_EQ(pane->m_categorySearchCombo->GetValue(), wxString(L"旅行计划"));
}

// The category box against texts of any length: a pasted one is cut to the
// search fields' limit, a longer stored one chosen from the list stays whole
// (testsupport::CheckCategoryBoxLimit).
TEST_F(MemoPane, TheCategoryBoxTakesTheSearchLimitAndAChosenCategoryWhole)
{
    const size_t limit = UI_NotebookPane::kSearchTextLimit;
    const wxString stored(L'长', limit + 50);
    AddMemo(L"长分类", "2024-03-01", 9, 0, stored);
    AddMemo(L"短分类", "2024-03-02", 9, 0, L"长");
    NotebookPane* pane = Build();
    testsupport::CheckCategoryBoxLimit(pane->m_categorySearchCombo, pane->m_queryButton, limit, stored,
                                       [&] { return Titles(); }, "长分类");
}

// The search started while a day is still being typed in a date field (from
// the pop-up menu, say, which leaves the focus in the field) searches by the
// day typed.
TEST_F(MemoPane, ADayStillBeingTypedBoundsTheSearch)
{
    AddMemo(L"三月一日", "2024-03-01");
    AddMemo(L"三月五日", "2024-03-05");
    Build();
    m_pane->m_fromDatePicker->GetTextCtrl()->SetValue("2024-3-2");
    m_pane->m_toDatePicker->GetTextCtrl()->SetValue("2024-3-9");
    Click(m_pane->m_queryButton);
    EXPECT_EQ(Titles(), "三月五日");
}

TEST_F(MemoPane, ACalendarDayAndTodayListTheirDayOnly)
{
    AddMemo(L"今天一", DayFromToday(0), 8);
    AddMemo(L"后天", DayFromToday(2), 9);
    AddMemo(L"今天二", DayFromToday(0), 7, 0, L"心情");
    AddMemo(L"大后天", DayFromToday(3));
    NotebookPane* pane = Build();
    EXPECT_EQ(Titles(), "今天二,今天一,后天,大后天");

    Search(L"今天", L"心情", L"");
    EXPECT_EQ(Titles(), "今天二");

    // A day ignores the search fields, which keep their texts.
    const wxDateTime later = wxDateTime::Today() + wxDateSpan::Days(2);
    pane->m_calendar->SetDate(later);
    wxCalendarEvent picked(pane->m_calendar, later, wxEVT_CALENDAR_SEL_CHANGED);
    Send(pane->m_calendar, picked);
    EXPECT_EQ(Titles(), "后天");
    EXPECT_EQ(pane->m_titleSearchText->GetValue(), wxString(L"今天"));
    EXPECT_EQ(pane->m_categorySearchCombo->GetValue(), wxString(L"心情"));

    Click(pane->m_todayButton);
    EXPECT_EQ(Titles(), "今天二,今天一");
    EXPECT_EQ(pane->m_calendar->GetDate().GetDateOnly(), wxDateTime::Today());
    EXPECT_EQ(pane->m_titleSearchText->GetValue(), wxString(L"今天"));

    // The pop-up menu's 查询 takes the fields again, its today item is 今天.
    RightClick(RowOf(L"今天一"), NotebookPane::ID_MENU_QUERY);
    EXPECT_EQ(Titles(), "今天二");
    pane->m_calendar->SetDate(later);
    RightClick(RowOf(L"今天二"), NotebookPane::ID_MENU_TODAY);
    EXPECT_EQ(Titles(), "今天二,今天一");
    EXPECT_EQ(pane->m_calendar->GetDate().GetDateOnly(), wxDateTime::Today());
}

// Under English the day calendar still begins its weeks on Monday (GTK's own
// calendar took the week, and the month and weekday names, from the C
// library's locale: Sunday first and Chinese names after a switch).
TEST_F(MemoPane, TheCalendarWeekBeginsOnMondayUnderEitherLanguage)
{
    for (int lang : {int(kLangEnglish), int(kLangChinese)}) {
        GlobalConfig::SetLanguage(lang);
        NotebookPane* pane = Build();
        const std::vector<int> heads = testsupport::WeekdayHeads(pane->m_calendar);
        GlobalConfig::SetLanguage(kLangChinese);
        EXPECT_EQ(heads, testsupport::MondayFirst()) << lang;
        m_frame->Destroy();
        m_frame = nullptr;
    }
}

TEST_F(MemoPane, DeleteAsksWithTheTitleAndTakesOneRow)
{
    AddMemo(L"甲", DayFromToday(0), 8);
    const wxString second = AddMemo(L"乙", DayFromToday(0), 9);
    const wxString third = AddMemo(L"丙", DayFromToday(1));
    const wxString fourth = AddMemo(L"丁", DayFromToday(2));
    NotebookPane* pane = Build();
    ASSERT_EQ(Titles(), "甲,乙,丙,丁");

    // No keeps the memo.
    Dialogs::Answer(wxID_NO);
    Click(pane->m_deleteButton);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"确实删除'甲'? ")});
    EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));
    EXPECT_EQ(Keys().size(), 4u);
    EXPECT_EQ(Titles(), "甲,乙,丙,丁");

    // Yes removes it from the table and its row from the list; the row
    // below takes the selection, the others keep their numbers and shading
    // until the next reload.
    Dialogs::Answer(wxID_YES);
    Click(pane->m_deleteButton);
    EXPECT_EQ(Keys(), (std::vector<wxString>{second, third, fourth}));
    EXPECT_EQ(Titles(), "乙,丙,丁");
    EXPECT_EQ(SelectedTitle(), wxString(L"乙"));
    EXPECT_EQ(SelectionButtons(), kBothOn);
    EXPECT_EQ(Tree()->GetItemText(RowOf(L"乙"), NotebookPane::ColumnRow), "2");
    EXPECT_EQ(Tree()->GetItemBackgroundColour(RowOf(L"乙")), NotebookPane::ShadeColour());

    // The pop-up menu's 删除 is the same command; after the last row
    // nothing is selected.
    Dialogs::Answer(wxID_YES);
    RightClick(RowOf(L"丁"), NotebookPane::ID_MENU_DELETE);
    EXPECT_EQ(Dialogs::Messages().back(), wxString(L"确实删除'丁'? "));
    EXPECT_EQ(Keys(), (std::vector<wxString>{second, third}));
    EXPECT_EQ(Titles(), "乙,丙");
    EXPECT_EQ(SelectedTitle(), "");
    EXPECT_EQ(SelectionButtons(), kBothOff);

    // A delete that cannot reach the table keeps the row.
    Select(L"丙");
    BreakDatabase();
    Dialogs::Answer(wxID_YES);
    Dialogs::Answer(wxID_OK);
    Click(pane->m_deleteButton);
    EXPECT_TRUE(Dialogs::Messages().back().Contains("razuzaza.db")) << Dialogs::Messages().back();
    EXPECT_EQ(Titles(), "乙,丙");
    MendDatabase();
    EXPECT_EQ(Keys().size(), 2u);
}

TEST_F(MemoPane, NewAndEditGoThroughTheEditorAndTheListFollows)
{
    NotebookPane* pane = Build();

    // 新建: the memo saved in the editor is listed at once, with a category
    // typed there offered by the search from then on.
    DriveEditor([](NotebookDialog& d) {
        EXPECT_EQ(d.GetName(), "wn_notebook");
        EXPECT_EQ(d.m_isEdit, 0);
        d.m_titleText->SetValue(L"读书笔记");
        d.m_categoryCombo->SetValue(L"读书");
        Click(d.m_saveAndCloseButton);
    });
    Click(pane->m_newButton);
    ASSERT_EQ(Keys().size(), 1u);
    const wxString notes = Keys()[0];
    EXPECT_EQ(Titles(), "读书笔记");
    EXPECT_EQ(pane->m_categorySearchCombo->GetStrings().Last(), wxString(L"读书"));
    // The editor lived for its run only.
    testsupport::Flush();
    EXPECT_EQ(wxWindow::FindWindowByName("wn_notebook"), nullptr);

    // A memo dated before today is stored but not listed under the
    // start-up search; the pop-up menu's 新建 is the same command.
    DriveEditor([](NotebookDialog& d) {
        d.m_titleText->SetValue(L"补记");
        Pick(d.m_begindayDate, wxDateTime::Today() - wxDateSpan::Days(3));
        Click(d.m_saveAndCloseButton);
    });
    RightClick(RowOf(L"读书笔记"), NotebookPane::ID_MENU_NEW);
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(Titles(), "读书笔记");

    // 修改, a double click and the pop-up menu open the selected memo.
    DriveEditor([](NotebookDialog& d) {
        EXPECT_EQ(d.m_isEdit, 1);
        EXPECT_EQ(d.m_titleText->GetValue(), wxString(L"读书笔记"));
        d.m_titleText->SetValue(L"读书笔记（一）");
        Click(d.m_saveAndCloseButton);
    });
    Click(pane->m_modifyButton);
    EXPECT_EQ(Row(notes)["title"], wxString(L"读书笔记（一）"));
    EXPECT_EQ(Titles(), "读书笔记（一）");
    const std::map<std::string, wxString> stored = Row(notes);
    DriveEditor([](NotebookDialog& d) {
        EXPECT_EQ(d.m_titleText->GetValue(), wxString(L"读书笔记（一）"));
        Click(d.m_closeButton);
    });
    testsupport::SendTreeEvent(Tree(), wxEVT_TREE_ITEM_ACTIVATED, RowOf(L"读书笔记（一）"));
    DriveEditor([](NotebookDialog& d) {
        EXPECT_EQ(d.m_titleText->GetValue(), wxString(L"读书笔记（一）"));
        Click(d.m_closeButton);
    });
    RightClick(RowOf(L"读书笔记（一）"), NotebookPane::ID_MENU_MODIFY);
    // Closing without a change writes nothing.
    EXPECT_EQ(Row(notes), stored);
    EXPECT_TRUE(Dialogs::Messages().empty());
    EXPECT_EQ(Dialogs::Pending(), 0u);

    // The main window reloads every pane after a restore.
    Execute("update TMemo set title = '恢复的' where pk = " + notes);
    pane->RefreshList();
    EXPECT_EQ(Titles(), "恢复的");
}

TEST_F(MemoPane, AListThatCannotBeReadIsEmptyAndSaysWhy)
{
    AddMemo(L"甲", DayFromToday(0), 8, 0, L"旅行");
    NotebookPane* pane = Build();
    const wxArrayString choices = pane->m_categorySearchCombo->GetStrings();
    BreakDatabase();

    Dialogs::Answer(wxID_OK);
    Click(pane->m_queryButton);
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(Dialogs::Messages()[0].Contains("razuzaza.db")) << Dialogs::Messages()[0];
    EXPECT_EQ(Titles(), "");
    EXPECT_EQ(SelectionButtons(), kBothOff);
    // The category choices stay as they were.
    EXPECT_EQ(pane->m_categorySearchCombo->GetStrings(), choices);

    MendDatabase();
    Click(pane->m_queryButton);
    EXPECT_EQ(Titles(), "甲");
}

TEST_F(MemoPane, TabReleasedInTheCalendarGoesToToday)
{
    NotebookPane* pane = Build();
    pane->m_titleSearchText->SetFocus();
    testsupport::Flush();
    wxKeyEvent other(wxEVT_KEY_UP);
    other.m_keyCode = 'A';
    other.SetId(pane->m_calendar->GetId());
    Send(pane->m_calendar, other);
    EXPECT_EQ(FocusIn(m_frame), pane->m_titleSearchText->GetHandle());
    wxKeyEvent tab(wxEVT_KEY_UP);
    tab.m_keyCode = WXK_TAB;
    tab.SetId(pane->m_calendar->GetId());
    Send(pane->m_calendar, tab);
    testsupport::Flush();
    EXPECT_EQ(FocusIn(m_frame), pane->m_todayButton->GetHandle());
}

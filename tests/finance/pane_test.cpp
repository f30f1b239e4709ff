// The income and expense pane against a real encrypted database: the
// current month at first, the search, the list and its totals, and the
// commands from the buttons, the list and the pop-up menu.
#include "tests/finance/PaneFixture.h"

using testsupport::Click;
using testsupport::Dialogs;
using namespace financetest;

namespace {

using Buttons = std::vector<bool>;
const Buttons kOn = {true, true};
const Buttons kOff = {false, false};

const wxString kZero = L"       0.00 ";

class FinancePaneTest : public PaneFixture {};

} // namespace

TEST_F(FinancePaneTest, ListsTheCurrentMonthAtFirst)
{
    AddEntry(MonthDay(-1), L"支出", L"电费", "1", L"上月末");
    AddEntry(LastDayOfMonth(), L"支出", L"水费", "2", L"月末");
    AddEntry(MonthDay(0), L"收入", L"工资", "3", L"月初");
    AddEntry(LastDayOfMonth(1), L"支出", L"旅行", "4", L"下月初");
    FinancePane* pane = Build();

    EXPECT_EQ(Listed(), "月初,月末");
    EXPECT_EQ(FinanceTable::FormatDay(pane->m_fromDatePicker->GetValue()), MonthDay(0));
    EXPECT_EQ(FinanceTable::FormatDay(pane->m_toDatePicker->GetValue()), LastDayOfMonth());
    EXPECT_EQ(SelectedDesc(), wxString(L"月初"));
    EXPECT_EQ(SelectionButtons(), kOn);
    EXPECT_EQ(Totals(), (std::vector<wxString>{L"       3.00 ", L"       2.00 ", L"       1.00 "}));

    // The search fields: every type, the defaults then the stored categories.
    ASSERT_EQ(pane->m_typeChoice->GetCount(), 3u);
    EXPECT_EQ(pane->m_typeChoice->GetString(0), "");
    EXPECT_EQ(pane->m_typeChoice->GetSelection(), 0);
    ASSERT_EQ(pane->m_categoryCombo->GetCount(), 12u);
    EXPECT_EQ(pane->m_categoryCombo->GetString(0), wxString(L"电费"));
    EXPECT_EQ(pane->m_categoryCombo->GetString(9), wxString(L"其他"));
    EXPECT_EQ(pane->m_categoryCombo->GetString(10), wxString(L"工资"));
    EXPECT_EQ(pane->m_categoryCombo->GetValue(), "");

    // The list: seven columns, the serial number and the key hidden.
    EXPECT_EQ(Tree()->GetColumnCount(), 7);
    EXPECT_EQ(Tree()->GetMainColumn(), 0);
    const int widths[] = {0, 0, 90, 50, 150, 200, 500};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Tree()->GetColumnWidth(c), widths[c]) << c;
    EXPECT_TRUE(Dialogs::Seen().empty());

    // The search side after a resize; the sash is placed at the first idle
    // time only, so a later one leaves a moved sash alone.
    const auto searchSide = [&] {
        testsupport::Flush();
        return pane->m_splitter->GetClientSize().x - pane->m_splitter->GetSashPosition();
    };
    testsupport::ResizeAndSettle(m_frame, wxSize(1000, 700));
    EXPECT_EQ(searchSide(), FinancePane::kSearchSideWidthOnResize);
    pane->m_splitter->SetSashPosition(300);
    testsupport::Flush();
    EXPECT_EQ(pane->m_splitter->GetSashPosition(), 300);
}

TEST_F(FinancePaneTest, TheSearchFieldsAreNeverSqueezedUnderTheirCaptions)
{
    // The English captions are longer than the Chinese ones; a long stored
    // category must not widen the search side either.
    AddEntry(MonthDay(0), L"支出", wxString('x', 80), "1", L"长分类");
    for (int lang : {kLangChinese, kLangEnglish}) {
        SCOPED_TRACE(lang);
        GlobalConfig::SetLanguage(lang);
        FinancePane* pane = Build();
        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            testsupport::Flush();
            EXPECT_GE(pane->m_rightPanel->GetSize().x, pane->m_rightPanel->GetBestSize().x);
            for (wxWindow* field : std::initializer_list<wxWindow*>{
                     pane->m_fromDatePicker, pane->m_toDatePicker, pane->m_typeChoice, pane->m_categoryCombo})
                EXPECT_GE(field->GetSize().x, UI_FinancePane::kSearchFieldWidth);
            const int side = pane->m_splitter->GetClientSize().x - pane->m_splitter->GetSashPosition();
            EXPECT_LT(side, 400);
            if (lang == kLangChinese && std::string(when) == "resized") {
                EXPECT_EQ(side, FinancePane::kSearchSideWidthOnResize);
            }
        };
        check("first shown");
        testsupport::ResizeAndSettle(m_frame, wxSize(1000, 700));
        check("resized");
        m_frame->Destroy();
        m_frame = nullptr;
        testsupport::Flush();
    }
}

TEST_F(FinancePaneTest, RowsShowTheirEntriesAndTheTotalsAreExactToTheFen)
{
    // Income 0.30 against expenses 0.10 and 0.20: summed as floating point
    // the balance showed "-0.00".
    const wxString first = AddEntry(MonthDay(0), L"收入", L"工资", "0.30", L"甲");
    AddEntry(MonthDay(1), L"支出", L"电费", "0.10", L"乙");
    AddEntry(MonthDay(1), L"支出", L"水费", "0.20", L"丙");
    Build();
    EXPECT_EQ(Listed(), "甲,乙,丙");
    EXPECT_EQ(Totals(), (std::vector<wxString>{L"       0.30 ", L"       0.30 ", kZero}));

    const std::vector<wxTreeItemId> rows = Rows();
    const struct {
        int column;
        wxString text;
    } cells[] = {
        {FinancePane::ColumnRow, "1"},
        {FinancePane::ColumnKey, first},
        {FinancePane::ColumnDay, MonthDay(0)},
        {FinancePane::ColumnType, L"收入"},
        {FinancePane::ColumnCategory, L"工资"},
        {FinancePane::ColumnAmount, L"      0.30"},
        {FinancePane::ColumnDesc, L"甲"},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Tree()->GetItemText(rows[0], cell.column), cell.text) << cell.column;
    EXPECT_EQ(Tree()->GetItemText(rows[2], FinancePane::ColumnRow), "3");
    // Every second row shaded.
    EXPECT_FALSE(Tree()->GetItemBackgroundColour(rows[0]) == FinancePane::ShadedRowColour());
    EXPECT_EQ(Tree()->GetItemBackgroundColour(rows[1]), FinancePane::ShadedRowColour());
    EXPECT_FALSE(Tree()->GetItemBackgroundColour(rows[2]) == FinancePane::ShadedRowColour());
}

TEST_F(FinancePaneTest, EitherLanguagesIncomeCountsAsIncome)
{
    AddEntry(MonthDay(0), L"收入", L"", "100", L"中文收入");
    AddEntry(MonthDay(0), L"Income", L"", "20.5", L"英文收入");
    AddEntry(MonthDay(0), L"Expense", L"", "7", L"英文支出");
    AddEntry(MonthDay(0), L"借出", L"", "1", L"其他类型");
    AddEntry(MonthDay(0), L"支出", L"", "", L"空金额");
    AddEntry(MonthDay(0), L"支出", L"", ".", L"点");
    for (int lang : {kLangChinese, kLangEnglish}) {
        SCOPED_TRACE(lang);
        GlobalConfig::SetLanguage(lang);
        FinancePane* pane = Build();
        EXPECT_EQ(Totals(), (std::vector<wxString>{L"     120.50 ", L"       8.00 ", L"     112.50 "}));
        EXPECT_EQ(Tree()->GetItemText(Row(L"空金额"), FinancePane::ColumnAmount), "      0.00");

        // The type filter finds both languages' entries.
        Query("", "", 1);
        EXPECT_EQ(Listed(), "中文收入,英文收入");
        Query("", "", 2);
        EXPECT_EQ(Listed(), "英文支出,空金额,点");
        EXPECT_EQ(Totals(), (std::vector<wxString>{kZero, L"       7.00 ", L"      -7.00 "}));
        EXPECT_EQ(pane->m_typeChoice->GetString(1), FinanceTable::Types().Displayed(0));
        m_frame->Destroy();
        m_frame = nullptr;
        testsupport::Flush();
    }
}

// Stored amounts too large for any entry are shown and summed at one cap,
// whether the number fits a double or not.
TEST_F(FinancePaneTest, AmountsBeyondAnyEntryAreCappedAlike)
{
    AddEntry(MonthDay(0), L"收入", L"", "1e400", L"无穷");
    AddEntry(MonthDay(0), L"收入", L"", "99999999999999999999", L"二十位");
    AddEntry(MonthDay(0), L"支出", L"", "-1e400", L"负无穷");
    Build();
    const struct {
        const wchar_t* desc;
        const char* shown;
    } rows[] = {
        {L"无穷", "10000000000000.00"},
        {L"二十位", "10000000000000.00"},
        {L"负无穷", "-10000000000000.00"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Tree()->GetItemText(Row(row.desc), FinancePane::ColumnAmount), row.shown);
    EXPECT_EQ(Totals(), (std::vector<wxString>{L" 20000000000000.00 ", L" -10000000000000.00 ",
                                               L" 30000000000000.00 "}));
}

TEST_F(FinancePaneTest, SearchBindsWhatTheUserTyped)
{
    AddEntry("2024-03-01", L"支出", L"电费", "1", L"电费");
    AddEntry("2024-03-02", L"支出", L"O'Brien's", "2", L"撇号");
    AddEntry("2024-03-03", L"收入", L"50% off", "3", L"百分号");
    AddEntry("2024-03-04", L"支出", L"水费", "4", L"水费");
    FinancePane* pane = Build();
    EXPECT_EQ(Listed(), "");

    const struct {
        const char* from;
        const char* to;
        int type;
        const wchar_t* category;
        const char* listed;
    } cases[] = {
        // Both pickers cleared: everything, oldest first.
        {"", "", 0, L"", "电费,撇号,百分号,水费"},
        {"", "", 0, L"'", "撇号"},
        {"", "", 0, L"O'Brien's", "撇号"},
        {"", "", 0, L"'; delete from TFinance; --", ""},
        {"", "", 0, L"费", "电费,水费"},
        {"", "", 0, L"50%", "百分号"},
        {"", "", 1, L"", "百分号"},
        {"", "", 2, L"'", "撇号"},
        {"2024-03-02", "", 0, L"", "撇号,百分号,水费"},
        {"", "2024-03-02", 0, L"", "电费,撇号"},
        {"2024-03-02", "2024-03-03", 0, L"", "撇号,百分号"},
    };
    for (const auto& c : cases) {
        Query(c.from, c.to, c.type, c.category);
        EXPECT_EQ(Listed(), c.listed) << c.from << " " << c.to << " " << c.type << " "
                                      << wxString(c.category).utf8_string();
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
    EXPECT_EQ(Keys().size(), 4u);

    // A category from the list is chosen again after the search.
    Query("", "", 0, L"水费");
    EXPECT_EQ(pane->m_categoryCombo->GetStringSelection(), wxString(L"水费"));
    EXPECT_EQ(Listed(), "水费");

    // A start after the end: nothing listed, nothing to modify, all zero.
    Query("2024-03-04", "2024-03-01");
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(SelectionButtons(), kOff);
    EXPECT_EQ(Totals(), (std::vector<wxString>{kZero, kZero, kZero}));
}

// The category box against texts of any length: a pasted one is cut to the
// search fields' limit, a longer stored one chosen from the list stays whole
// (testsupport::CheckCategoryBoxLimit).
TEST_F(FinancePaneTest, TheCategoryBoxTakesTheSearchLimitAndAChosenCategoryWhole)
{
    const size_t limit = UI_FinancePane::kSearchTextLimit;
    const wxString stored(L'长', limit + 50);
    AddEntry(MonthDay(0), L"支出", stored, "1", L"长分类");
    AddEntry(MonthDay(1), L"支出", L"长", "2", L"短分类");
    FinancePane* pane = Build();
    testsupport::CheckCategoryBoxLimit(pane->m_categoryCombo, pane->m_queryButton, limit, stored,
                                       [&] { return Listed(); }, "长分类");
}

// A search started while a day is still being typed in a date field (by a
// mnemonic, which leaves the focus in the field) searches by the day typed.
TEST_F(FinancePaneTest, ADayStillBeingTypedBoundsTheSearch)
{
    AddEntry("2024-03-01", L"支出", L"电费", "1", L"一日");
    AddEntry("2024-03-05", L"支出", L"水费", "2", L"五日");
    FinancePane* pane = Build();
    pane->m_fromDatePicker->GetTextCtrl()->SetValue("2024-3-2");
    pane->m_toDatePicker->GetTextCtrl()->SetValue("2024-3-9");
    Click(pane->m_queryButton);
    EXPECT_EQ(Listed(), "五日");
}

TEST_F(FinancePaneTest, TotalsOfAHundredThousandEntriesOfOneFen)
{
    EXPECT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000) "
            "insert into TFinance(whichday,type,category,value,desc) "
            "select ?, case when i % 2 then ? else ? end, '', '0.01', '' from n");
        st.Bind(1, MonthDay(0));
        st.Bind(2, wxString(L"收入"));
        st.Bind(3, wxString(L"Income"));
        st.ExecuteUpdate();
    }));
    FinancePane* pane = Build();
    EXPECT_EQ(Rows().size(), 100000u);
    EXPECT_EQ(Totals(), (std::vector<wxString>{L"    1000.00 ", kZero, L"    1000.00 "}));
    EXPECT_EQ(pane->Totals().income, 100000);
}

TEST_F(FinancePaneTest, DeletingARowRecomputesTheTotals)
{
    const wxString first = AddEntry(MonthDay(0), L"收入", L"工资", "1000", L"工资");
    AddEntry(MonthDay(1), L"支出", L"电费", "99.99", L"电费");
    AddEntry(MonthDay(2), L"支出", L"水费", "0.01", L"水费");
    Build();
    EXPECT_EQ(Totals(), (std::vector<wxString>{L"    1000.00 ", L"     100.00 ", L"     900.00 "}));

    // 否: nothing happens.
    Tree()->SelectItem(Row(L"电费"));
    Dialogs::Answer(wxID_NO);
    Click(m_pane->m_deleteButton);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"确实删除'" + MonthDay(1) + L" 支出 电费      99.99'? "});
    EXPECT_EQ(Dialogs::Seen().back().title, wxString(L"禄麦助理提醒您"));
    EXPECT_EQ(Listed(), "工资,电费,水费");

    // 是: the row goes from the table and the list, and the totals follow;
    // the other rows keep their numbers and shading.
    Dialogs::Answer(wxID_YES);
    Click(m_pane->m_deleteButton);
    EXPECT_EQ(Listed(), "工资,水费");
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(Totals(), (std::vector<wxString>{L"    1000.00 ", L"       0.01 ", L"     999.99 "}));
    EXPECT_EQ(Tree()->GetItemText(Row(L"水费"), FinancePane::ColumnRow), "3");
    EXPECT_FALSE(Tree()->GetItemBackgroundColour(Row(L"水费")) == FinancePane::ShadedRowColour());

    // The database failing: reported, the row and the totals stay.
    Tree()->SelectItem(Row(L"水费"));
    BreakDatabase();
    Dialogs::Answer(wxID_YES);
    Dialogs::Answer(wxID_OK);
    Click(m_pane->m_deleteButton);
    MendDatabase();
    EXPECT_EQ(Listed(), "工资,水费");
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(Totals()[1], L"       0.01 ");

    // From the pop-up menu.
    Dialogs::Answer(wxID_YES);
    RightClick(Row(L"水费"), FinancePane::ID_MENU_DELETE);
    EXPECT_EQ(Listed(), "工资");
    EXPECT_EQ(Totals(), (std::vector<wxString>{L"    1000.00 ", kZero, L"    1000.00 "}));
    EXPECT_EQ(Keys(), std::vector<wxString>{first});
}

TEST_F(FinancePaneTest, ThePopUpMenuFollowsTheSelection)
{
    AddEntry(MonthDay(0), L"支出", L"电费", "1", L"电费");
    Build();
    using Items = std::vector<std::pair<wxString, bool>>;
    const Items onEntry = {{L"新建", true}, {L"修改", true}, {L"删除", true}, {L"查询", true}};
    const Items onNothing = {{L"新建", true}, {L"修改", false}, {L"删除", false}, {L"查询", true}};
    EXPECT_EQ(RightClick(Row(L"电费")), onEntry);
    EXPECT_EQ(SelectionButtons(), kOn);
    EXPECT_EQ(RightClick(wxTreeItemId()), onNothing);
    EXPECT_EQ(SelectionButtons(), kOff);

    // 查询 from the menu lists the search fields' range.
    m_pane->m_fromDatePicker->SetValue(wxInvalidDateTime);
    AddEntry("2000-01-01", L"支出", L"", "1", L"早年");
    RightClick(wxTreeItemId(), FinancePane::ID_MENU_QUERY);
    EXPECT_EQ(Listed(), "早年,电费");
}

TEST_F(FinancePaneTest, TheEditorAddsAndChangesEntriesAndTheListFollows)
{
    AddEntry(MonthDay(0), L"支出", L"电费", "1", L"电费");
    Build();

    // 新建: a new entry saved and closed; the list and totals reload with
    // the filters last applied, whatever the fields show now.
    m_pane->m_categoryCombo->SetValue(L"这次没有查询");
    DriveEditor([](FinanceDialog& d) {
        EXPECT_EQ(d.m_isEdit, 0);
        d.m_amountText->SetValue("20");
        d.m_descText->SetValue(L"新的");
        Click(d.m_saveAndCloseButton);
    });
    Click(m_pane->m_newButton);
    EXPECT_EQ(Listed(), "电费,新的");
    EXPECT_EQ(Totals()[1], L"      21.00 ");
    EXPECT_EQ(SelectedDesc(), wxString(L"电费"));
    EXPECT_EQ(m_pane->m_categoryCombo->GetValue(), wxString(L"这次没有查询"));

    // 修改, a double click and the menu open the selected entry.
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        {"button", [&] { Click(m_pane->m_modifyButton); }},
        {"activation", [&] { SendTree(wxEVT_TREE_ITEM_ACTIVATED, Row(L"新的")); }},
        {"menu", [&] { RightClick(Row(L"新的"), FinancePane::ID_MENU_MODIFY); }},
    };
    int amount = 30;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Tree()->SelectItem(Row(L"新的"));
        const wxString text = wxString::Format("%d", amount++);
        DriveEditor([&](FinanceDialog& d) {
            EXPECT_EQ(d.m_isEdit, 1);
            EXPECT_EQ(d.m_descText->GetValue(), wxString(L"新的"));
            d.m_amountText->SetValue(text);
            Click(d.m_saveAndCloseButton);
        });
        way.open();
        EXPECT_EQ(Tree()->GetItemText(Row(L"新的"), FinancePane::ColumnAmount), "     " + text + ".00");
    }
    EXPECT_EQ(Keys().size(), 2u);
    EXPECT_EQ(Dialogs::Pending(), 0u);

    // Nothing selected: 修改 does nothing.
    RightClick(wxTreeItemId());
    Click(m_pane->m_modifyButton);
    EXPECT_EQ(Dialogs::Pending(), 0u);
}

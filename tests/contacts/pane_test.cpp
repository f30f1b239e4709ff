// The contact pane against a real encrypted database, driven through its
// controls: the list, the seven search fields, and the commands new, edit
// and delete from the buttons, the list and the pop-up menu.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowPane.h"
#include "contacts/FellowTable.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PaneWindows.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"
#include "treelist/wxTreeListCtrl"

using testsupport::Click;
using testsupport::Dialogs;

namespace {

using Buttons = std::vector<bool>;
const Buttons kOn = {true, true};
const Buttons kOff = {false, false};
using Items = std::vector<std::pair<wxString, bool>>;

class ContactPaneTest : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }

    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

    // The pane as the main window makes it, in a frame of the given size.
    FellowPane* Build(const wxSize& size = wxSize(1200, 700))
    {
        return m_pane = testsupport::ShowPane<FellowPane>(&m_frame, "contacts", size);
    }

    int LogRows(const wxString& pk)
    {
        return Count("select count(*) from TFellowContact where fellowpk = '" + pk + "'");
    }

    wxString AddContact(const FellowRecord& f)
    {
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction(
            [&](wxSQLite3Database& db) { pk = FellowTable::Insert(db, f, wxDateTime::Today()); }));
        return pk;
    }

    wxString AddContact(const wxString& name, const wxString& category = wxString())
    {
        FellowRecord f;
        f.name = name;
        f.category = category;
        return AddContact(f);
    }

    void AddLog(const wxString& fellowPk, int entries)
    {
        for (int n = 0; n < entries; ++n) {
            FellowContactRecord e;
            e.fellowPk = fellowPk;
            e.contactDay = wxDateTime::Today();
            e.contactType = L"电话";
            EXPECT_TRUE(RunDatabaseAction(
                [&](wxSQLite3Database& db) { FellowTable::InsertContact(db, e); }));
        }
    }

    wxTreeListCtrl* Tree() { return m_pane->m_tree; }

    std::vector<wxTreeItemId> Rows() { return testsupport::ListRows(Tree()); }

    // The names of the listed rows, in list order: "a,b,c".
    std::string Listed() { return testsupport::ListedTexts(Tree(), FellowPane::ColumnName); }

    wxTreeItemId Row(const wxString& name)
    {
        return testsupport::RowWithText(Tree(), FellowPane::ColumnName, name);
    }

    wxString SelectedName() { return testsupport::SelectedText(Tree(), FellowPane::ColumnName); }

    // Enabled state of 修改 and 删除.
    Buttons SelectionButtons()
    {
        return {m_pane->m_modifyButton->IsEnabled(), m_pane->m_deleteButton->IsEnabled()};
    }

    wxArrayString CategoryItems() { return m_pane->m_categorySearchCombo->GetStrings(); }

    Items RightClick(const wxTreeItemId& item, int choose = 0)
    {
        return testsupport::RightClick(m_pane, Tree(), item, choose);
    }

    // Answers the next editor run with `drive`, which gets the editor.
    static void DriveEditor(std::function<void(FellowDialog&)> drive)
    {
        testsupport::DriveEditor(drive);
    }

    testsupport::ProgramFolder m_folder;
    wxFrame* m_frame = nullptr;
    FellowPane* m_pane = nullptr;
};

} // namespace

// Each search label stands level with its field, the taller category box
// included (they sat at the top of their rows, a few pixels too high).
TEST_F(ContactPaneTest, SearchLabelsStandLevelWithTheirFields)
{
    FellowPane* pane = Build();
    testsupport::Flush();
    const struct {
        wxWindow* label;
        wxWindow* field;
    } rows[] = {
        {pane->m_nameLabel, pane->m_nameSearchText},
        {pane->m_mobileLabel, pane->m_mobileSearchText},
        {pane->m_categoryLabel, pane->m_categorySearchCombo},
        {pane->m_emailLabel, pane->m_emailSearchText},
        {pane->m_corporationLabel, pane->m_corporationSearchText},
        {pane->m_headshipLabel, pane->m_headshipSearchText},
        {pane->m_homeaddrLabel, pane->m_homeaddrSearchText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label->GetLabel().utf8_string());
        const wxRect label = row.label->GetRect();
        const wxRect field = row.field->GetRect();
        EXPECT_NEAR(label.y + label.height / 2, field.y + field.height / 2, 2);
    }
}

TEST_F(ContactPaneTest, ListsEveryContactByName)
{
    FellowPane* pane = Build();
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(SelectionButtons(), kOff);
    EXPECT_EQ(CategoryItems(), FellowTable::CategoryDefaults().Displayed());
    EXPECT_EQ(pane->m_categorySearchCombo->GetValue(), "");

    FellowRecord zhang;
    zhang.name = L"张三";
    zhang.category = L"球友";
    zhang.mobile = "13900001111";
    zhang.email = "zhang@example.com";
    zhang.homeaddr = L"北京路 1 号";
    const wxString zhangKey = AddContact(zhang);
    AddContact(L"王五", L"同事");
    AddContact("Bob", "Colleague");  // saved under the English UI
    // Written by another program: every listed column NULL, the name too.
    // It is listed all the same, first, with no name.
    Execute("insert into TFellow(pk) values(99)");
    Click(pane->m_queryButton);

    EXPECT_EQ(Listed(), ",Bob,张三,王五");
    EXPECT_EQ(testsupport::SelectedText(Tree(), FellowPane::ColumnKey), "99");
    EXPECT_EQ(SelectionButtons(), kOn);
    const std::vector<wxTreeItemId> rows = Rows();
    const struct {
        int column;
        wxString text;
    } cells[] = {
        {FellowPane::ColumnRow, "3"},
        {FellowPane::ColumnKey, zhangKey},
        {FellowPane::ColumnName, L"张三"},
        {FellowPane::ColumnCategory, L"球友"},
        {FellowPane::ColumnMobile, "13900001111"},
        {FellowPane::ColumnEmail, "zhang@example.com"},
        {FellowPane::ColumnHomeaddr, L"北京路 1 号"},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Tree()->GetItemText(rows[2], cell.column), cell.text) << cell.column;
    for (size_t n = 0; n < rows.size(); ++n) {
        EXPECT_EQ(Tree()->GetItemText(rows[n], FellowPane::ColumnRow),
                  wxString::Format("%d", int(n + 1)));
        EXPECT_EQ(Tree()->GetItemBackgroundColour(rows[n]) == FellowPane::ShadeColour(), n % 2 == 1)
            << n;
    }
    EXPECT_EQ(Tree()->GetItemText(Tree()->GetRootItem(), FellowPane::ColumnCategory),
              wxString(L"我的人脉"));
    const int widths[] = {0, 0, 100, 100, 150, 150, 350};
    for (int c = 0; c < FellowPane::ColumnCount; ++c)
        EXPECT_EQ(Tree()->GetColumnWidth(c), widths[c]) << c;

    // The stored categories follow the defaults, a default in either
    // language only once.
    wxArrayString categories = FellowTable::CategoryDefaults().Displayed();
    categories.Add(L"球友");
    EXPECT_EQ(CategoryItems(), categories);
    EXPECT_TRUE(Dialogs::Seen().empty());

    // The database failing: reported once, nothing listed, nothing to
    // change; the category choices stay.
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    Click(pane->m_queryButton);
    MendDatabase();
    EXPECT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(SelectionButtons(), kOff);
    EXPECT_EQ(CategoryItems(), categories);

    // The search side keeps its width when the pane grows.  The sash is
    // placed from the pane's width by the size handler and from the
    // splitter's, inside its raised border, by the first idle time: which of
    // the two came last depends on when the window manager settled the
    // frame, so the border's width is allowed.
    const auto searchSide = [&] {
        testsupport::Flush();
        return pane->GetSize().x - pane->m_splitter->GetSashPosition();
    };
    const int border = pane->GetSize().x - pane->m_splitter->GetClientSize().x;
    EXPECT_NEAR(searchSide(), UI_FellowPane::kSearchSideWidth, border);
    testsupport::ResizeAndSettle(m_frame, wxSize(1300, 700));
    EXPECT_NEAR(searchSide(), UI_FellowPane::kSearchSideWidth, border);
}


// The category box against texts of any length: a pasted one is cut to the
// search fields' limit, a longer stored one chosen from the list stays whole
// (testsupport::CheckCategoryBoxLimit).
TEST_F(ContactPaneTest, TheCategoryBoxTakesTheSearchLimitAndAChosenCategoryWhole)
{
    const size_t limit = UI_FellowPane::kSearchTextLimit;
    const wxString stored(L'长', limit + 50);
    AddContact(L"长分类", stored);
    AddContact(L"短分类", L"长");
    FellowPane* pane = Build();
    testsupport::CheckCategoryBoxLimit(pane->m_categorySearchCombo, pane->m_queryButton, limit, stored,
                                       [&] { return Listed(); }, "长分类");
}

TEST_F(ContactPaneTest, SearchFieldsBindWhatTheUserTyped)
{
    FellowRecord a;
    a.name = L"张三";
    a.mobile = "13900001111";
    a.bkphone = "5555";  // not the mobile: not searched
    a.email = "zhang@example.com";
    a.category = L"同事";
    a.corporation = L"大华公司";
    a.headship = L"经理";
    a.homeaddr = L"北京路 1 号";
    a.corpaddr = "Main St";  // not the home address: not searched
    AddContact(a);
    FellowRecord b;
    b.name = "O'Neil 100%";
    b.mobile = "021-5555";
    b.email = "oneil@example.org";
    b.category = "Colleague";  // a default, saved under the English UI
    b.corporation = "ACME";
    b.headship = "CEO";
    b.homeaddr = "Main St";
    AddContact(b);
    AddContact(L"1000 俱乐部", L"朋友");
    Execute("insert into TFellow(name) values('Anon')");
    FellowPane* pane = Build();

    const auto query = [&](wxTextEntry* field, const wxString& text) {
        for (wxTextEntry* f : std::initializer_list<wxTextEntry*>{
                 pane->m_nameSearchText, pane->m_mobileSearchText, pane->m_categorySearchCombo,
                 pane->m_emailSearchText, pane->m_corporationSearchText,
                 pane->m_headshipSearchText, pane->m_homeaddrSearchText})
            f->ChangeValue(wxString());
        field->ChangeValue(text);
        Click(pane->m_queryButton);
    };
    const struct {
        wxTextEntry* field;
        const wchar_t* text;
        const char* listed;
    } cases[] = {
        {pane->m_nameSearchText, L"", "1000 俱乐部,Anon,O'Neil 100%,张三"},
        {pane->m_nameSearchText, L"三", "张三"},
        {pane->m_mobileSearchText, L"5555", "O'Neil 100%"},
        {pane->m_categorySearchCombo, L"朋", "1000 俱乐部"},  // typed, partial
        {pane->m_categorySearchCombo, L"同事", "O'Neil 100%,张三"},  // either language
        {pane->m_emailSearchText, L"example", "O'Neil 100%,张三"},
        {pane->m_corporationSearchText, L"大华", "张三"},
        {pane->m_headshipSearchText, L"CEO", "O'Neil 100%"},
        {pane->m_homeaddrSearchText, L"Main", "O'Neil 100%"},
        {pane->m_nameSearchText, L"'", "O'Neil 100%"},
        {pane->m_nameSearchText, L"O'Neil", "O'Neil 100%"},
        {pane->m_nameSearchText, L"'; delete from TFellow; --", ""},
        {pane->m_nameSearchText, L"100%", "1000 俱乐部,O'Neil 100%"},  // '%' stays a wildcard
        {pane->m_nameSearchText, L"%", "1000 俱乐部,Anon,O'Neil 100%,张三"},
    };
    for (const auto& c : cases) {
        query(c.field, c.text);
        EXPECT_EQ(Listed(), c.listed) << wxString(c.text).utf8_string();
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
    EXPECT_EQ(Count("select count(*) from TFellow"), 4);

    // Two fields together: both must match.
    pane->m_nameSearchText->ChangeValue(L"张");
    pane->m_homeaddrSearchText->ChangeValue(L"Main");
    Click(pane->m_queryButton);
    EXPECT_EQ(Listed(), "");

    // A category chosen from the list is chosen again after the search; a
    // typed part stays in the field, as the search in force.
    query(pane->m_categorySearchCombo, wxString());
    pane->m_categorySearchCombo->SetSelection(pane->m_categorySearchCombo->FindString(L"朋友"));
    Click(pane->m_queryButton);
    EXPECT_EQ(Listed(), "1000 俱乐部");
    EXPECT_EQ(pane->m_categorySearchCombo->GetStringSelection(), wxString(L"朋友"));
    query(pane->m_categorySearchCombo, L"同");
    EXPECT_EQ(Listed(), "张三");
    EXPECT_EQ(pane->m_categorySearchCombo->GetValue(), wxString(L"同"));
}

TEST_F(ContactPaneTest, DeleteTakesTheContactsWholeLogOrNothing)
{
    const wxString first = AddContact(L"甲");
    const wxString second = AddContact(L"乙");
    const wxString third = AddContact(L"丙");
    AddLog(first, 2);
    AddLog(second, 3);
    AddLog(third, 1);
    Build();
    ASSERT_EQ(Listed(), "丙,乙,甲");

    // 否: nothing happens.
    Tree()->SelectItem(Row(L"乙"));
    Dialogs::Answer(wxID_NO);
    Click(m_pane->m_deleteButton);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"确实删除'乙'? "});
    EXPECT_EQ(Dialogs::Seen().back().title, wxString(L"禄麦助理提醒您"));
    EXPECT_EQ(Listed(), "丙,乙,甲");
    EXPECT_EQ(LogRows(second), 3);

    // 是: the contact and all of its log go; the other rows keep their
    // numbers and shading, and the buttons follow what is selected now.
    Dialogs::Answer(wxID_YES);
    Click(m_pane->m_deleteButton);
    EXPECT_EQ(Listed(), "丙,甲");
    EXPECT_EQ(Count("select count(*) from TFellow where pk = " + second), 0);
    EXPECT_EQ(LogRows(second), 0);
    EXPECT_EQ(LogRows(first), 2);
    EXPECT_EQ(LogRows(third), 1);
    EXPECT_EQ(Tree()->GetItemText(Row(L"甲"), FellowPane::ColumnRow), "3");
    EXPECT_FALSE(Tree()->GetItemBackgroundColour(Row(L"甲")) == FellowPane::ShadeColour());
    const bool selected = Tree()->GetSelection().IsOk();
    EXPECT_EQ(SelectionButtons(), (Buttons{selected, selected}));

    Tree()->SelectItem(Row(L"甲"));
    // The log's delete failing after the contact's: neither goes, the
    // error is reported and the row stays.
    Execute("create trigger keep_log before delete on TFellowContact "
            "begin select raise(abort, 'the log stays'); end");
    Dialogs::Answer(wxID_YES);
    Dialogs::Answer(wxID_OK);
    Click(m_pane->m_deleteButton);
    ASSERT_EQ(Dialogs::Messages().size(), 4u);
    EXPECT_NE(Dialogs::Messages().back().Find("the log stays"), wxNOT_FOUND);
    EXPECT_EQ(Listed(), "丙,甲");
    EXPECT_EQ(Count("select count(*) from TFellow where pk = " + first), 1);
    EXPECT_EQ(LogRows(first), 2);
    Execute("drop trigger keep_log");

    // From the pop-up menu; the last row gone, nothing is left to change.
    Dialogs::Answer(wxID_YES);
    RightClick(Row(L"甲"), FellowPane::ID_MENU_DELETE);
    Dialogs::Answer(wxID_YES);
    RightClick(Row(L"丙"), FellowPane::ID_MENU_DELETE);
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(Count("select count(*) from TFellow"), 0);
    EXPECT_EQ(Count("select count(*) from TFellowContact"), 0);
    EXPECT_EQ(SelectionButtons(), kOff);
}

TEST_F(ContactPaneTest, ThePopUpMenuFollowsTheSelection)
{
    AddContact(L"甲");
    Build();
    const Items onContact = {{L"新建", true}, {L"修改", true}, {L"删除", true}, {L"查询", true}};
    const Items onNothing = {{L"新建", true}, {L"修改", false}, {L"删除", false}, {L"查询", true}};
    EXPECT_EQ(RightClick(Row(L"甲")), onContact);
    EXPECT_EQ(SelectionButtons(), kOn);
    EXPECT_EQ(RightClick(wxTreeItemId()), onNothing);
    EXPECT_EQ(SelectionButtons(), kOff);

    // 查询 from the menu takes the search fields over.
    AddContact(L"乙");
    m_pane->m_nameSearchText->ChangeValue(L"乙");
    RightClick(wxTreeItemId(), FellowPane::ID_MENU_QUERY);
    EXPECT_EQ(Listed(), "乙");
}

TEST_F(ContactPaneTest, TheEditorAddsAndChangesContactsAndTheListFollows)
{
    AddContact(L"甲");
    Build();
    const auto editorsLeft = [] {
        testsupport::Flush();
        return wxWindow::FindWindowByName(wxS("wn_fellow")) != nullptr;
    };

    // 新建: saved and closed; the list reloads with the search last applied,
    // not what the fields show now, and the first row is selected.
    m_pane->m_nameSearchText->ChangeValue(L"这次没有查询");
    DriveEditor([](FellowDialog& d) {
        EXPECT_EQ(d.m_isEdit, 0);
        d.m_nameText->SetValue(L"乙");
        Click(d.m_saveAndCloseButton);
    });
    Click(m_pane->m_newButton);
    EXPECT_EQ(Listed(), "乙,甲");
    EXPECT_EQ(SelectedName(), wxString(L"乙"));
    EXPECT_FALSE(editorsLeft());

    // 修改, a double click and the menu open the selected contact.
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        {"button", [&] { Click(m_pane->m_modifyButton); }},
        {"activation", [&] { testsupport::SendTreeEvent(Tree(), wxEVT_TREE_ITEM_ACTIVATED, Row(L"甲")); }},
        {"menu", [&] { RightClick(Row(L"甲"), FellowPane::ID_MENU_MODIFY); }},
    };
    int number = 1;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Tree()->SelectItem(Row(L"甲"));
        const wxString mobile = wxString::Format("1390000000%d", number++);
        DriveEditor([&](FellowDialog& d) {
            EXPECT_EQ(d.m_isEdit, 1);
            EXPECT_EQ(d.m_nameText->GetValue(), wxString(L"甲"));
            d.m_mobileText->SetValue(mobile);
            Click(d.m_saveAndCloseButton);
        });
        way.open();
        EXPECT_EQ(Tree()->GetItemText(Row(L"甲"), FellowPane::ColumnMobile), mobile);
        EXPECT_FALSE(editorsLeft());
    }
    EXPECT_EQ(Count("select count(*) from TFellow"), 2);

    // Closed without saving, from the menu's 新建: the list is read again
    // all the same (a row added meanwhile shows).
    AddContact(L"丙");
    DriveEditor([](FellowDialog& d) { Click(d.m_closeButton); });
    RightClick(wxTreeItemId(), FellowPane::ID_MENU_NEW);
    EXPECT_EQ(Listed(), "丙,乙,甲");
    EXPECT_EQ(Dialogs::Pending(), 0u);

    // Nothing selected: 修改 does nothing.
    RightClick(wxTreeItemId());
    Click(m_pane->m_modifyButton);
    EXPECT_EQ(Dialogs::Pending(), 0u);
    EXPECT_TRUE(Dialogs::Messages().empty());
}

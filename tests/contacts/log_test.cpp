// The contact editor's log page and the entry editor, driven through their
// controls, list events and pop-up menu against a real encrypted database:
// the log listed earliest first, entries added, edited and deleted, the type
// list, and entry saves that fail or find their row gone.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowTouchDialog.h"
#include "tests/support/CalendarProbe.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PaneWindows.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"
#include "treelist/wxTreeListCtrl"

using testsupport::Click;
using testsupport::Dialogs;
using testsupport::Pick;

namespace {

wxDateTime Day(int y, int m, int d)
{
    return wxDateTime(wxDateTime::wxDateTime_t(d), wxDateTime::Month(m - 1), y);
}

wxString TodayText()
{
    return wxDateTime::Today().Format("%Y-%m-%d");
}

using Menu = std::vector<std::pair<wxString, bool>>;
const Menu kMenuWithEntry = {{L"新建", true}, {L"修改", true}, {L"删除", true}};
const Menu kMenuWithoutEntry = {{L"新建", true}, {L"修改", false}, {L"删除", false}};

class ContactLog : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }

    void TearDown() override
    {
        if (m_editor)
            m_editor->Destroy();
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

    wxString AddContact(const wxString& name)
    {
        FellowRecord f;
        f.name = name;
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction(
            [&](wxSQLite3Database& db) { pk = FellowTable::Insert(db, f, wxDateTime::Today()); }));
        return pk;
    }

    // An entry as it may lie in the table: the day as given, "NULL" for NULL.
    wxString AddEntry(const wxString& fellowPk, const wxString& day, const wxString& type,
                      const wxString& desc)
    {
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement(
                "insert into TFellowContact(fellowpk,contactday,contacttype,contactdesc) "
                "values(?,?,?,?)");
            st.Bind(1, fellowPk);
            if (day == "NULL")
                st.BindNull(2);
            else
                st.Bind(2, day);
            st.Bind(3, type);
            st.Bind(4, desc);
            st.ExecuteUpdate();
            pk = db.GetLastRowId().ToString();
        }));
        return pk;
    }

    // The stored log of a contact, "day|type|desc" earliest first.
    std::vector<wxString> Stored(const wxString& fellowPk)
    {
        std::vector<FellowContactRow> rows;
        EXPECT_TRUE(RunDatabaseAction(
            [&](wxSQLite3Database& db) { FellowTable::ListContacts(db, fellowPk, &rows); }));
        std::vector<wxString> texts;
        for (const FellowContactRow& r : rows)
            texts.push_back(r.contactDay + "|" + r.contactType + "|" + r.contactDesc);
        return texts;
    }

    int CountEntries() { return Count("select count(*) from TFellowContact"); }

    // The contact editor on its log page, shown (not modal) so that its
    // pop-up menu can open.
    FellowDialog* Open(const wxString& pk)
    {
        m_editor = new FellowDialog(nullptr, 1, pk);
        m_editor->Show();
        m_editor->m_notebook->SetSelection(UI_FellowDialog::kContactLogPage);
        testsupport::Flush();
        return m_editor;
    }

    wxTreeListCtrl* List() { return m_editor->m_contactList; }

    std::vector<wxTreeItemId> Rows() { return testsupport::ListRows(List()); }

    // The list as the user reads it, with its hidden number: "n|day|type|desc",
    // and "*" after a shaded row.
    std::vector<wxString> Listed()
    {
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : Rows()) {
            wxString text;
            for (int c : {FellowDialog::ContactColumnRow, FellowDialog::ContactColumnDay,
                          FellowDialog::ContactColumnType, FellowDialog::ContactColumnDesc})
                text += (text.empty() ? "" : "|") + List()->GetItemText(item, c);
            if (List()->GetItemBackgroundColour(item) == wxColour(240, 240, 240))
                text += "*";
            texts.push_back(text);
        }
        return texts;
    }

    wxString SelectedDesc()
    {
        const wxTreeItemId item = List()->GetSelection();
        return item.IsOk() ? List()->GetItemText(item, FellowDialog::ContactColumnDesc)
                           : wxString("(none)");
    }

    std::vector<bool> Buttons()
    {
        return {m_editor->m_newButton->IsEnabled(), m_editor->m_modifyButton->IsEnabled(),
                m_editor->m_deleteButton->IsEnabled()};
    }

    void SendTree(wxEventType type, const wxTreeItemId& item)
    {
        testsupport::SendTreeEvent(List(), type, item);
    }

    // A right click on `item` (null: below the rows), choosing `choose` from
    // the menu (0: nothing); returns what the menu offered.
    Menu RightClick(const wxTreeItemId& item, int choose = 0)
    {
        return testsupport::RightClick(m_editor, List(), item, choose);
    }

    // Answers the next entry editor run with `drive`; a run `drive` leaves
    // open is ended as by the close box.
    static void DriveEntry(std::function<void(FellowTouchDialog&)> drive)
    {
        Dialogs::Drive([drive](wxDialog& d) {
            auto* editor = dynamic_cast<FellowTouchDialog*>(&d);
            ASSERT_NE(editor, nullptr) << "not the entry editor: " << d.GetName().utf8_string();
            drive(*editor);
            if (editor->IsModal())
                editor->Close();
        });
    }

    // Entry editors left among the contact editor's children.
    size_t EntryEditorsLeft()
    {
        testsupport::Flush();
        size_t n = 0;
        for (wxWindow* child : m_editor->GetChildren())
            if (dynamic_cast<FellowTouchDialog*>(child))
                ++n;
        return n;
    }

    testsupport::ProgramFolder m_folder;
    FellowDialog* m_editor = nullptr;
};

} // namespace

TEST_F(ContactLog, ListsTheContactsOwnEntriesEarliestFirst)
{
    const wxString none = AddContact(L"没有记录");
    FellowDialog* d = Open(none);
    EXPECT_EQ(d->m_notebook->GetPageCount(), 3u);
    EXPECT_EQ(List()->GetColumnCount(), 5);
    EXPECT_EQ(List()->GetColumnWidth(FellowDialog::ContactColumnKey), 0);
    EXPECT_EQ(List()->GetColumnWidth(FellowDialog::ContactColumnDay), 100);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(RightClick(wxTreeItemId()), kMenuWithoutEntry);
    m_editor->Destroy();
    m_editor = nullptr;

    const wxString me = AddContact(L"老王");
    const wxString other = AddContact(L"别人");
    AddEntry(me, "2021-03-01", L"电话", L"三月");
    AddEntry(other, "2020-01-01", L"面谈", L"别人的");
    AddEntry(me, "2020-01-05", L"面谈", L"一月 甲");
    AddEntry(me, "2022-07-07", L"散步", L"七月");
    AddEntry(me, "2020-01-05", L"网络", L"一月 乙");
    Open(me);
    // Entries of one day in the order they were made; every other row shaded.
    EXPECT_EQ(Listed(), (std::vector<wxString>{L"1|2020-01-05|面谈|一月 甲",
                                               L"2|2020-01-05|网络|一月 乙*",
                                               L"3|2021-03-01|电话|三月",
                                               L"4|2022-07-07|散步|七月*"}));
    EXPECT_EQ(SelectedDesc(), wxString(L"一月 甲"));
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true}));

    // A click below the rows clears the selection: nothing to edit or delete.
    EXPECT_EQ(RightClick(wxTreeItemId()), kMenuWithoutEntry);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(RightClick(Rows()[2]), kMenuWithEntry);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true}));
}

TEST_F(ContactLog, EntriesAreAddedEditedAndDeletedFromButtonsMenuAndDoubleClick)
{
    const wxString me = AddContact(L"老王");
    AddEntry(me, "2021-03-01", L"电话", L"三月");
    FellowDialog* d = Open(me);

    // 新建: a new entry of this contact, on today with no type.
    DriveEntry([&](FellowTouchDialog& e) {
        EXPECT_EQ(e.GetName(), "wn_fellowtouch");
        EXPECT_EQ(e.GetParent(), d);
        EXPECT_EQ(e.m_isEdit, 0);
        EXPECT_TRUE(e.m_contactdayDate->GetValue().IsSameDate(wxDateTime::Today()));
        EXPECT_EQ(e.m_contacttypeCombo->GetValue(), "");
        EXPECT_EQ(e.m_contactdescText->GetValue(), "");
        EXPECT_FALSE(e.m_modified);
        Pick(e.m_contactdayDate, Day(2020, 6, 1));
        e.m_contacttypeCombo->SetValue(L"吃饭");
        e.m_contactdescText->SetValue(L"六月\n第二行");
        Click(e.m_saveAndCloseButton);
    });
    Click(d->m_newButton);
    EXPECT_EQ(Stored(me), (std::vector<wxString>{L"2020-06-01|吃饭|六月\n第二行",
                                                 L"2021-03-01|电话|三月"}));
    EXPECT_EQ(Listed(), (std::vector<wxString>{L"1|2020-06-01|吃饭|六月\n第二行",
                                               L"2|2021-03-01|电话|三月*"}));
    EXPECT_EQ(EntryEditorsLeft(), 0u);

    // A double click edits the row clicked, showing what the list holds.
    DriveEntry([&](FellowTouchDialog& e) {
        EXPECT_EQ(e.m_isEdit, 1);
        EXPECT_TRUE(e.m_contactdayDate->GetValue().IsSameDate(Day(2021, 3, 1)));
        EXPECT_EQ(e.m_contacttypeCombo->GetValue(), wxString(L"电话"));
        EXPECT_EQ(e.m_contactdescText->GetValue(), wxString(L"三月"));
        EXPECT_FALSE(e.m_modified);
        e.m_contactdescText->SetValue(L"三月，改了");
        Click(e.m_saveAndCloseButton);
    });
    List()->SelectItem(Rows()[1]);
    SendTree(wxEVT_TREE_ITEM_ACTIVATED, Rows()[1]);
    EXPECT_EQ(Stored(me)[1], wxString(L"2021-03-01|电话|三月，改了"));
    EXPECT_EQ(CountEntries(), 2);
    EXPECT_EQ(EntryEditorsLeft(), 0u);

    // 修改 from the menu; closed unchanged it asks nothing, and the reload
    // selects the earliest entry again.
    DriveEntry([&](FellowTouchDialog& e) {
        EXPECT_EQ(e.m_contactdescText->GetValue(), wxString(L"三月，改了"));
        Click(e.m_closeButton);
        EXPECT_FALSE(e.IsModal());
    });
    EXPECT_EQ(RightClick(Rows()[1], UI_FellowDialog::kModifyContactId), kMenuWithEntry);
    testsupport::Flush();
    EXPECT_EQ(SelectedDesc(), wxString(L"六月\n第二行"));
    EXPECT_TRUE(Dialogs::Messages().empty());

    // 新建 from the menu too.
    DriveEntry([&](FellowTouchDialog& e) {
        e.m_contactdescText->SetValue(L"今天");
        Click(e.m_saveAndCloseButton);
    });
    RightClick(Rows()[0], UI_FellowDialog::kNewContactId);
    testsupport::Flush();
    EXPECT_EQ(Stored(me).back(), TodayText() + L"||今天");
    EXPECT_EQ(EntryEditorsLeft(), 0u);

    // 删除 asks with the entry's day; only Yes deletes, and only that row
    // leaves the list, the others keeping their numbers and shading.
    ASSERT_EQ(Rows().size(), 3u);
    List()->SelectItem(Rows()[1]);
    Dialogs::Answer(wxID_NO);
    Click(d->m_deleteButton);
    EXPECT_EQ(Dialogs::Messages().back(), wxString(L"确实删除'2021-03-01'? "));
    EXPECT_EQ(CountEntries(), 3);
    Dialogs::Answer(wxID_YES);
    Click(d->m_deleteButton);
    EXPECT_EQ(Stored(me), (std::vector<wxString>{L"2020-06-01|吃饭|六月\n第二行",
                                                 TodayText() + L"||今天"}));
    EXPECT_EQ(Listed(), (std::vector<wxString>{L"1|2020-06-01|吃饭|六月\n第二行",
                                               L"3|" + TodayText() + L"||今天"}));

    // From the menu.
    Dialogs::Answer(wxID_YES);
    RightClick(Rows()[0], UI_FellowDialog::kDeleteContactId);
    testsupport::Flush();
    EXPECT_EQ(Dialogs::Messages().back(), wxString(L"确实删除'2020-06-01'? "));
    EXPECT_EQ(Stored(me), std::vector<wxString>{TodayText() + L"||今天"});
    EXPECT_EQ(Listed(), std::vector<wxString>{L"3|" + TodayText() + L"||今天"});
}

TEST_F(ContactLog, TypesTypedAppearInLaterDialogsAndDefaultsAreNeverDoubled)
{
    const wxString me = AddContact(L"老王");
    AddEntry(me, "2020-01-01", L"面谈", "");
    AddEntry(me, "2020-01-02", "Phone", "");  // a default, saved under English
    AddEntry(me, "2020-01-03", "", "");
    AddEntry(me, "2020-01-04", L"散步", "");
    AddEntry(me, "2020-01-05", L"散步", "");
    Open(me);

    const auto types = [](FellowTouchDialog& e) {
        std::vector<wxString> items;
        for (const wxString& s : e.m_contacttypeCombo->GetStrings())
            items.push_back(s);
        return items;
    };
    DriveEntry([&](FellowTouchDialog& e) {
        EXPECT_EQ(types(e), (std::vector<wxString>{L"面谈", L"电话", L"网络", L"散步"}));
        e.m_contacttypeCombo->SetValue(L"爬山");
        Click(e.m_saveAndCloseButton);
    });
    Click(m_editor->m_newButton);
    DriveEntry([&](FellowTouchDialog& e) {
        EXPECT_EQ(types(e), (std::vector<wxString>{L"面谈", L"电话", L"网络", L"散步", L"爬山"}));
    });
    Click(m_editor->m_newButton);

    // Under English the defaults are English, and their Chinese forms are
    // not listed again.
    GlobalConfig::SetLanguage(kLangEnglish);
    DriveEntry([&](FellowTouchDialog& e) {
        EXPECT_EQ(types(e), (std::vector<wxString>{"Meeting", "Phone", "Online", L"散步", L"爬山"}));
    });
    Click(m_editor->m_newButton);
    GlobalConfig::SetLanguage(kLangChinese);
}

TEST_F(ContactLog, EntryEditorSavesOneRowAndSaveAndNewStartsAnother)
{
    const wxString me = AddContact(L"老王");
    auto* e = new FellowTouchDialog(nullptr, me, 0, "");
    e->m_contactdescText->SetValue(L"第一次");
    Click(e->m_saveButton);
    EXPECT_FALSE(e->m_modified);
    Pick(e->m_contactdayDate, Day(2019, 9, 9));
    e->m_contactdescText->SetValue(L"第二次");
    Click(e->m_saveButton);
    EXPECT_EQ(Stored(me), std::vector<wxString>{L"2019-09-09||第二次"});

    // Save-and-new saves, then starts a new entry on today with the first
    // type; the next save inserts, the one after updates that new entry.
    e->m_contactdescText->SetValue(L"第三次");
    Click(e->m_saveAndNewButton);
    EXPECT_FALSE(e->m_modified);
    EXPECT_EQ(e->m_isEdit, 0);
    EXPECT_TRUE(e->m_contactdayDate->GetValue().IsSameDate(wxDateTime::Today()));
    EXPECT_EQ(e->m_contacttypeCombo->GetValue(), wxString(L"面谈"));
    EXPECT_EQ(e->m_contactdescText->GetValue(), "");
    Click(e->m_saveButton);
    e->m_contactdescText->SetValue(L"新的");
    Click(e->m_saveButton);
    EXPECT_EQ(Stored(me), (std::vector<wxString>{L"2019-09-09||第三次",
                                                 TodayText() + L"|面谈|新的"}));

    // The description takes 4000 characters.
    e->m_contactdescText->SetValue(wxString('a', 3990) + "END");
    e->m_contactdescText->SetInsertionPoint(10);
    e->m_contactdescText->WriteText(wxString('b', 50));
    testsupport::Flush();
    EXPECT_EQ(e->m_contactdescText->GetValue().length(), 4000u);
    EXPECT_TRUE(e->m_contactdescText->GetValue().EndsWith("END"));
    EXPECT_EQ(e->GetMinSize(), wxSize(450, 520));
    e->Destroy();
}

// A day typed into the entry's date field and not yet left (a button's
// mnemonic leaves the focus there) is the day saved, and a change to ask about.
TEST_F(ContactLog, ADayStillBeingTypedIsSavedAndAskedAbout)
{
    const wxString me = AddContact(L"老李");
    auto* e = new FellowTouchDialog(nullptr, me, 0, "");
    e->m_contactdescText->SetValue(L"见面");
    e->m_contactdayDate->GetTextCtrl()->SetValue("2019-9-10");
    Click(e->m_saveButton);
    EXPECT_EQ(Stored(me), std::vector<wxString>{L"2019-09-10||见面"});

    e->m_contactdayDate->GetTextCtrl()->SetValue("2019-9-11");
    Dialogs::Answer(wxID_YES);
    e->Close();
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
    EXPECT_EQ(Stored(me), std::vector<wxString>{L"2019-09-11||见面"});
    e->Destroy();
}

TEST_F(ContactLog, AFailedEntrySaveKeepsItsDialogOpenWithTheText)
{
    const wxString me = AddContact(L"老王");
    Open(me);
    DriveEntry([&](FellowTouchDialog& e) {
        e.m_contactdescText->SetValue(L"存不进去");
        BreakDatabase();
        Dialogs::Answer(wxID_OK);
        Click(e.m_saveAndCloseButton);
        EXPECT_TRUE(e.IsModal());
        EXPECT_TRUE(e.m_modified);

        // Yes at the question, the save failing again: still open.
        Dialogs::Answer(wxID_YES);
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(e.Close());
        EXPECT_TRUE(e.IsModal());

        // Save-and-new keeps the text too.
        Dialogs::Answer(wxID_OK);
        Click(e.m_saveAndNewButton);
        EXPECT_EQ(e.m_contactdescText->GetValue(), wxString(L"存不进去"));
        EXPECT_TRUE(e.m_modified);

        MendDatabase();
        Click(e.m_saveAndCloseButton);
        EXPECT_FALSE(e.IsModal());
    });
    Click(m_editor->m_newButton);
    EXPECT_EQ(Stored(me), std::vector<wxString>{TodayText() + L"||存不进去"});
    EXPECT_EQ(Listed(), std::vector<wxString>{L"1|" + TodayText() + L"||存不进去"});
}

TEST_F(ContactLog, AnEntryGoneOrWithoutAStoredDayIsHandledSafely)
{
    const wxString me = AddContact(L"老王");
    const wxString gone = AddEntry(me, "2020-02-02", L"电话", L"会被删");
    AddEntry(me, "NULL", L"网络", L"没有日期");
    AddEntry(me, "2020-13-45", L"网络", L"日期坏了");
    Open(me);

    // Deleted behind the editor's back: the save says so and inserts nothing.
    DriveEntry([&](FellowTouchDialog& e) {
        Execute("delete from TFellowContact where pk=" + gone);
        e.m_contactdescText->SetValue(L"改了");
        Dialogs::Answer(wxID_OK);
        Click(e.m_saveAndCloseButton);
        EXPECT_TRUE(e.IsModal());
        EXPECT_TRUE(e.m_modified);
        EXPECT_EQ(Dialogs::Messages().back(),
                  wxString(L"这条联系记录已从数据库中删除，更改没有保存。"));
        Dialogs::Answer(wxID_NO);
        Click(e.m_closeButton);
    });
    // NULL sorts first.
    ASSERT_EQ(Listed().size(), 3u);
    List()->SelectItem(Rows()[1]);
    SendTree(wxEVT_TREE_ITEM_ACTIVATED, Rows()[1]);
    EXPECT_EQ(CountEntries(), 2);

    // A day that is no date opens on today rather than reaching the picker.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        DriveEntry([&](FellowTouchDialog& e) {
            EXPECT_TRUE(e.m_contactdayDate->GetValue().IsSameDate(wxDateTime::Today()));
            EXPECT_FALSE(e.m_modified);
        });
        List()->SelectItem(Rows()[row]);
        Click(m_editor->m_modifyButton);
    }

    // The entry's read failing: reported, and a save refuses rather than
    // write fields that never showed the entry over it.
    const wxString kept = AddEntry(me, "2021-01-01", L"电话", L"保留");
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    auto* e = new FellowTouchDialog(m_editor, me, 1, kept);
    MendDatabase();
    EXPECT_FALSE(e->IsLoaded());
    EXPECT_FALSE(e->RecordGone());
    e->m_contactdescText->SetValue(L"覆盖");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(e->Save());
    EXPECT_TRUE(e->m_modified);
    EXPECT_EQ(Dialogs::Messages().back(), wxString(L"这条联系记录没有从数据库中读出，不能保存。"));
    EXPECT_EQ(Stored(me).back(), wxString(L"2021-01-01|电话|保留"));
    e->Destroy();
}

// The contact deleted (by another program on the file) while a new entry
// of it is being written: the save says so, keeps the text and inserts
// nothing, as contact numbers are used again and the entry would pass to
// the next new contact.
TEST_F(ContactLog, AnEntryOfAContactGoneIsNotInserted)
{
    const wxString me = AddContact(L"会被删");
    Open(me);
    DriveEntry([&](FellowTouchDialog& e) {
        Execute("delete from TFellow where pk=" + me);
        e.m_contactdescText->SetValue(L"没人要的记录");
        for (wxButton* button : {e.m_saveAndCloseButton, e.m_saveButton, e.m_saveAndNewButton}) {
            SCOPED_TRACE(button->GetLabel().utf8_string());
            Dialogs::Answer(wxID_OK);
            Click(button);
            ASSERT_TRUE(e.IsModal());
            EXPECT_TRUE(e.m_modified);
            EXPECT_EQ(e.m_isEdit, 0);
            EXPECT_EQ(e.m_contactdescText->GetValue(), wxString(L"没人要的记录"));
            EXPECT_EQ(Dialogs::Messages().back(),
                      wxString(L"这个联系人已从数据库中删除，联系记录没有保存。"));
        }
        Dialogs::Answer(wxID_NO);
        Click(e.m_closeButton);
    });
    Click(m_editor->m_newButton);
    EXPECT_EQ(CountEntries(), 0);
    EXPECT_EQ(Dialogs::Messages().size(), 4u);

    // The next contact takes the number and starts with no log.
    EXPECT_EQ(AddContact(L"新人"), me);
    EXPECT_TRUE(Stored(me).empty());
}

TEST_F(ContactLog, AContactNotReadHasNoLogPage)
{
    const wxString me = AddContact(L"老王");
    AddEntry(me, "2020-02-02", L"电话", L"有记录");
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    m_editor = new FellowDialog(nullptr, 1, me);
    MendDatabase();
    EXPECT_EQ(m_editor->m_notebook->GetPageCount(), 2u);
    m_editor->Destroy();

    Execute("delete from TFellow where pk=" + me);
    m_editor = new FellowDialog(nullptr, 1, me);
    EXPECT_TRUE(m_editor->RecordGone());
    EXPECT_EQ(m_editor->m_notebook->GetPageCount(), 2u);
}

// An entry edit writes only what the user changed.  A type and description
// stored as bytes that are no UTF-8 (another program's write) read as other
// texts: a change of the day, or of the type, must not write them back over
// the stored bytes.  A NULL day shows as today and stays NULL until the user
// picks a day, today included.  A save that failed stored nothing, and the
// next one writes the change.
TEST_F(ContactLog, AnEntryEditWritesOnlyWhatTheUserChanged)
{
    const wxString me = AddContact(L"老王");
    const wxString odd = AddEntry(me, "2020-02-02", L"电话", L"原来");
    Execute("update TFellowContact set contacttype = cast(X'E794B5C0AF' as text), "
            "contactdesc = cast(X'41C0AF42' as text) where pk = " + odd);
    const wxString undated = AddEntry(me, "NULL", L"网络", L"没有日期");
    const auto stored = [&](const char* column, const wxString& pk) {
        wxString text;
        RunSql([&](wxSQLite3Database& db) {
            wxSQLite3ResultSet rs = db.ExecuteQuery(
                wxString::Format("select case when %s isnull then 'NULL' else hex(%s) end "
                                 "from TFellowContact where pk = %s",
                                 column, column, pk));
            if (rs.NextRow())
                text = rs.GetAsString(0);
        });
        return text;
    };
    Open(me);
    // Opens the entry listed with the key `pk`, for `drive`.
    const auto edit = [&](const wxString& pk, std::function<void(FellowTouchDialog&)> drive) {
        DriveEntry([drive](FellowTouchDialog& e) {
            drive(e);
            if (e.IsModal())
                Click(e.m_saveAndCloseButton);
        });
        const wxTreeItemId row =
            testsupport::RowWithText(List(), FellowDialog::ContactColumnKey, pk);
        List()->SelectItem(row);
        SendTree(wxEVT_TREE_ITEM_ACTIVATED, row);
    };

    edit(odd, [](FellowTouchDialog& e) { Pick(e.m_contactdayDate, Day(2021, 5, 6)); });
    EXPECT_EQ(Stored(me).back().BeforeFirst('|'), "2021-05-06");
    EXPECT_EQ(stored("contacttype", odd), "E794B5C0AF");
    EXPECT_EQ(stored("contactdesc", odd), "41C0AF42");

    edit(odd, [](FellowTouchDialog& e) { e.m_contacttypeCombo->SetValue(L"面谈"); });
    EXPECT_EQ(Stored(me).back().BeforeLast('|'), wxString(L"2021-05-06|面谈"));
    EXPECT_EQ(stored("contactdesc", odd), "41C0AF42");

    // The description alone: the day shown is today, and stays unwritten.
    edit(undated, [](FellowTouchDialog& e) {
        EXPECT_TRUE(e.m_contactdayDate->GetValue().IsSameDate(wxDateTime::Today()));
        e.m_contactdescText->SetValue(L"还是没有日期");
    });
    EXPECT_EQ(stored("contactday", undated), "NULL");
    EXPECT_EQ(Stored(me).front(), wxString(L"|网络|还是没有日期"));
    // Today picked, the day already shown: today is the day picked.
    edit(undated, [](FellowTouchDialog& e) {
        testsupport::PickFromDropDown(e.m_contactdayDate, wxDateTime::Today());
    });
    EXPECT_EQ(Stored(me).back(), TodayText() + L"|网络|还是没有日期");

    // The update refused: reported, and the next save writes the change,
    // though the field has not changed since.
    Execute("create trigger refuse before update on TFellowContact "
            "begin select raise(abort, 'refused'); end");
    edit(odd, [&](FellowTouchDialog& e) {
        e.m_contactdescText->SetValue(L"改了");
        Dialogs::Answer(wxID_OK);
        Click(e.m_saveButton);
        EXPECT_NE(Dialogs::Messages().back().Find("refused"), wxNOT_FOUND);
        EXPECT_TRUE(e.m_modified);
        Execute("drop trigger refuse");
        Click(e.m_saveAndCloseButton);
        EXPECT_FALSE(e.IsModal());
    });
    EXPECT_EQ(Stored(me)[0], wxString(L"2021-05-06|面谈|改了"));
}

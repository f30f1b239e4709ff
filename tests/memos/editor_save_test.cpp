// The memo editor against a real encrypted database: a rich body stored and
// read back whole, save and save-and-new, saves that fail, a large memo with
// pictures, and the texts that must never pass through the translation
// lookup.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <wx/ffile.h>
#include <wx/filename.h>

#include "tests/memos/MemoFixture.h"

using testsupport::Dialogs;
using namespace memotest;

namespace {

class MemoSave : public MemoFixture {
public:
    // The editor's modal run driven by `drive`; returns whether the editor
    // was still in its run when `drive` was done (and ends it then).
    bool StillOpenAfter(NotebookDialog* d, const std::function<void()>& drive)
    {
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog& dialog) {
            drive();
            stillOpen = dialog.IsModal();
            if (stillOpen)
                dialog.EndModal(99);
        });
        d->ShowModal();
        return stillOpen;
    }
};

const char* const kRichBody =
    "普通 B{加粗}\n"
    "[centre] 居中\n"
    "图 P{40x30 #%08x} 见 L{https://example.com/a?b=1|链接}";

} // namespace

TEST_F(MemoSave, ARichMemoIsStoredAndReadBackWhole)
{
    const wxImage picture = NoisePicture(40, 30, 7);
    NotebookDialog* d = Open();
    d->m_titleText->SetValue(L"周末");
    d->m_categoryCombo->SetValue(L"旅行");
    Pick(d->m_begindayDate, stored::ParseDay("2024-03-09"));
    SpinTo(d->m_hourSpin, 0);
    SpinTo(d->m_minuteSpin, 7);
    WriteRichBody(d->m_descEditor, picture);
    const wxString body = DescribeBody(d->m_descEditor);
    ASSERT_TRUE(body.StartsWith(L"普通 B{加粗}\n[centre] 居中\n图 P{40x30 #")) << body;
    Dialogs::Drive([&](wxDialog&) { Click(d->m_saveAndCloseButton); });
    EXPECT_EQ(d->ShowModal(), 0);

    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(d->m_pk, keys[0]);
    auto row = Row(keys[0]);
    EXPECT_EQ(row["title"], wxString(L"周末"));
    EXPECT_EQ(row["category"], wxString(L"旅行"));
    EXPECT_EQ(row["beginday"], "2024-03-09");
    EXPECT_EQ(row["createtime"], "00:07:00");
    EXPECT_TRUE(row["desc"].StartsWith("<?xml")) << row["desc"].Left(80);
    // The plain text leaves the picture out.
    EXPECT_EQ(row["desc_text"], wxString(L"普通 加粗\n居中\n图  见 链接"));

    // A new editor reads the same memo back from the database.
    NotebookDialog* e = Open(1, keys[0]);
    EXPECT_EQ(e->m_titleText->GetValue(), wxString(L"周末"));
    EXPECT_EQ(e->m_categoryCombo->GetValue(), wxString(L"旅行"));
    EXPECT_EQ(stored::FormatDay(e->m_begindayDate->GetValue()), "2024-03-09");
    EXPECT_EQ(ShownMinutes(e), 7);
    EXPECT_EQ(DescribeBody(e->m_descEditor), body);
    // The category now in use is offered after the defaults.
    EXPECT_EQ(e->m_categoryCombo->GetStrings().Last(), wxString(L"旅行"));

    // Opened and closed without a change: no question, and the row stays.
    Dialogs::Drive([&](wxDialog&) { Click(e->m_closeButton); });
    EXPECT_EQ(e->ShowModal(), 1);
    EXPECT_TRUE(Dialogs::Messages().empty());
    EXPECT_EQ(Row(keys[0]), row);
}

TEST_F(MemoSave, SavingTwiceKeepsOneRowAndSaveAndNewStartsAFreshMemo)
{
    NotebookDialog* d = Open();
    d->m_titleText->SetValue(L"第一稿");
    Click(d->m_saveButton);
    d->m_titleText->SetValue(L"第二稿");
    Click(d->m_saveButton);
    std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Row(keys[0])["title"], wxString(L"第二稿"));
    EXPECT_FALSE(d->m_modified);

    d->m_categoryCombo->SetValue(L"心情");
    d->m_descEditor->WriteText(L"正文");
    Pick(d->m_begindayDate, stored::ParseDay("2020-01-01"));
    const wxArrayString categories = d->m_categoryCombo->GetStrings();
    const wxDateTime before = wxDateTime::Now();
    Click(d->m_saveAndNewButton);
    const wxDateTime after = wxDateTime::Now();
    // The memo was saved first ...
    EXPECT_EQ(Keys(), keys);
    EXPECT_EQ(Row(keys[0])["desc_text"], wxString(L"正文"));
    EXPECT_EQ(Row(keys[0])["beginday"], "2020-01-01");
    // ... then a blank one starts, today at the current time.
    EXPECT_EQ(d->m_titleText->GetValue(), "");
    EXPECT_EQ(d->m_descEditor->GetValue(), "");
    EXPECT_EQ(DescribeBody(d->m_descEditor), "");
    EXPECT_EQ(d->m_categoryCombo->GetValue(), "");
    EXPECT_EQ(d->m_categoryCombo->GetStrings(), categories);
    const wxString day = stored::FormatDay(d->m_begindayDate->GetValue());
    EXPECT_TRUE(day == stored::FormatDay(before) || day == stored::FormatDay(after));
    EXPECT_TRUE(ShownMinutes(d) == Minutes(before) || ShownMinutes(d) == Minutes(after));
    EXPECT_FALSE(d->m_modified);
    // Undo cannot bring the saved memo's text back into the new one.
    EXPECT_FALSE(d->m_descEditor->CanUndo());

    // The next save adds a second row and leaves the first as it was.
    const auto first = Row(keys[0]);
    d->m_titleText->SetValue(L"另一篇");
    Click(d->m_saveButton);
    keys = Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(Row(keys[0]), first);
    EXPECT_EQ(Row(keys[1])["title"], wxString(L"另一篇"));
    EXPECT_EQ(d->m_pk, keys[1]);

    // On a stored memo save-and-new updates it, then inserts the next one.
    const auto second = Row(keys[1]);
    NotebookDialog* e = Open(1, keys[0]);
    e->m_titleText->SetValue(L"改过的第一篇");
    Click(e->m_saveAndNewButton);
    e->m_titleText->SetValue(L"第三篇");
    Click(e->m_saveButton);
    EXPECT_EQ(Keys().size(), 3u);
    EXPECT_EQ(Row(keys[0])["title"], wxString(L"改过的第一篇"));
    EXPECT_EQ(Row(keys[1]), second);
}

// What another program writes to the memo while the editor is open is kept
// by the editor's save, but for the fields the user changed: a save writes
// those alone.
TEST_F(MemoSave, ASaveWritesOnlyTheFieldsTheUserChanged)
{
    struct Case {
        const char* what;
        std::function<void(NotebookDialog*)> change;
        std::map<std::string, wxString> written;  // the columns the save writes
    };
    const Case cases[] = {
        {"title", [](NotebookDialog* d) { d->m_titleText->SetValue(L"用户的标题"); },
         {{"title", L"用户的标题"}}},
        {"category", [](NotebookDialog* d) { d->m_categoryCombo->SetValue(L"用户的分类"); },
         {{"category", L"用户的分类"}}},
        {"body",
         [](NotebookDialog* d) {
             d->m_descEditor->SetInsertionPointEnd();
             d->m_descEditor->WriteText(L"，用户补上");
         },
         {{"desc_text", L"原文，用户补上"}}},
        {"day", [](NotebookDialog* d) { Pick(d->m_begindayDate, stored::ParseDay("2024-05-01")); },
         {{"beginday", "2024-05-01"}}},
        {"time", [](NotebookDialog* d) { SpinTo(d->m_hourSpin, 21); },
         {{"createtime", "21:05:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString pk = InsertPlain(L"原来", L"原文");
        NotebookDialog* d = Open(1, pk);
        Execute("update TMemo set title = '别处的标题', category = '别处的分类', "
                "beginday = '2023-01-01', createtime = '10:10:00', desc = '别处的正文', "
                "desc_text = '别处的正文' where pk = " + pk);
        auto expected = Row(pk);
        c.change(d);
        Click(d->m_saveButton);
        EXPECT_FALSE(d->m_modified);
        for (const auto& column : c.written)
            expected[column.first] = column.second;
        if (c.written.count("desc_text")) {
            const wxString document = Row(pk)["desc"];
            EXPECT_TRUE(document.StartsWith("<?xml")) << document;
            expected["desc"] = document;
        }
        EXPECT_EQ(Row(pk), expected);
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

// An editor that is not in a modal run (never shown, or shown modeless) is
// hidden instead: ending a run that is not there asserts.
TEST_F(MemoSave, SaveAndCloseOutsideAModalRunHidesTheEditor)
{
    NotebookDialog* d = Open();
    d->Show();
    d->m_titleText->SetValue(L"不在模态中");
    Click(d->m_saveAndCloseButton);
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(d->GetReturnCode(), 0);
    EXPECT_EQ(Keys().size(), 1u);
}

// A day typed into the date field in a form of its own ("2024-3-9") is
// taken when the user leaves the field; a button pressed by its mnemonic
// (Alt+S, Alt+A) leaves the focus where it is.  The save takes the typed day
// all the same, and the close asks about it.
TEST_F(MemoSave, ADayStillBeingTypedIsSavedAndAskedAbout)
{
    const wxString stored = InsertPlain(L"日记", L"正文");
    NotebookDialog* d = Open(1, stored);
    d->m_begindayDate->GetTextCtrl()->SetValue("2024-3-9");
    Click(d->m_saveButton);
    EXPECT_EQ(Row(stored)["beginday"], "2024-03-09");
    EXPECT_FALSE(d->m_modified);

    NotebookDialog* e = Open(1, stored);
    e->m_begindayDate->GetTextCtrl()->SetValue("2024-3-10");
    Dialogs::Drive([&](wxDialog&) {
        Dialogs::Answer(wxID_YES);
        Click(e->m_closeButton);
    });
    EXPECT_EQ(e->ShowModal(), 0);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
    EXPECT_EQ(Row(stored)["beginday"], "2024-03-10");
}

TEST_F(MemoSave, AFailedSaveKeepsTheDialogOpenWithTheEdits)
{
    struct Failure {
        const char* what;
        bool stored;  // the editor edits a stored memo, else a new one
        std::function<void(MemoSave*, const wxString& pk)> cause;
        std::function<void(MemoSave*)> mend;
        const wchar_t* message;  // nullptr: the database's own message
    };
    const Failure failures[] = {
        {"new memo, table read-only", false,
         [](MemoSave* t, const wxString&) {
             t->Execute("create trigger readonly before insert on TMemo "
                        "begin select raise(abort, 'read-only'); end");
         },
         [](MemoSave* t) { t->Execute("drop trigger readonly"); }, nullptr},
        {"stored memo, table read-only", true,
         [](MemoSave* t, const wxString&) {
             t->Execute("create trigger readonly before update on TMemo "
                        "begin select raise(abort, 'read-only'); end");
         },
         [](MemoSave* t) { t->Execute("drop trigger readonly"); }, nullptr},
        {"stored memo, database gone", true, [](MemoSave* t, const wxString&) { t->BreakDatabase(); },
         [](MemoSave* t) { t->MendDatabase(); }, nullptr},
        {"stored memo deleted meanwhile", true,
         [](MemoSave* t, const wxString& pk) { t->Execute("delete from TMemo where pk = " + pk); },
         nullptr, L"这篇记事已从数据库中删除，更改没有保存。"},
    };
    enum Action { SaveButton, SaveAndClose, SaveAndNew, CloseYes };
    for (const Failure& f : failures) {
        for (Action action : {SaveButton, SaveAndClose, SaveAndNew, CloseYes}) {
            SCOPED_TRACE(std::string(f.what) + ", action " + std::to_string(action));
            Dialogs::Reset();
            Execute("delete from TMemo");
            const wxString pk = f.stored ? InsertPlain(L"原来", L"原文") : wxString();
            NotebookDialog* d = Open(f.stored ? 1 : 0, pk);
            d->m_titleText->SetValue(L"改动");
            if (!f.stored)
                d->m_descEditor->WriteText(L"原文");
            d->m_descEditor->SelectAll();
            d->m_descEditor->ApplyBoldToSelection();
            const auto before = f.stored ? Row(pk) : std::map<std::string, wxString>();
            f.cause(this, pk);

            bool stillOpen = true;
            switch (action) {
            case SaveButton:
                Dialogs::Answer(wxID_OK);
                Click(d->m_saveButton);
                break;
            case SaveAndNew:
                Dialogs::Answer(wxID_OK);
                Click(d->m_saveAndNewButton);
                break;
            case SaveAndClose:
                stillOpen = StillOpenAfter(d, [&] {
                    Dialogs::Answer(wxID_OK);
                    Click(d->m_saveAndCloseButton);
                });
                break;
            case CloseYes:
                stillOpen = StillOpenAfter(d, [&] {
                    Dialogs::Answer(wxID_YES);
                    Dialogs::Answer(wxID_OK);
                    Click(d->m_closeButton);
                });
                break;
            }
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(Dialogs::Pending(), 0u);
            const std::vector<wxString> messages = Dialogs::Messages();
            ASSERT_FALSE(messages.empty());
            if (f.message) {
                EXPECT_EQ(messages.back(), wxString(f.message));
            }
            // The edits are still there, still unsaved.
            EXPECT_TRUE(d->m_modified);
            EXPECT_EQ(d->m_titleText->GetValue(), wxString(L"改动"));
            EXPECT_TRUE(DescribeBody(d->m_descEditor).StartsWith("B{")) << DescribeBody(d->m_descEditor);
            EXPECT_EQ(d->m_isEdit, f.stored ? 1 : 0);
            if (f.mend) {
                f.mend(this);
                EXPECT_EQ((f.stored ? Row(pk) : std::map<std::string, wxString>()), before);
                EXPECT_EQ(Keys().size(), f.stored ? 1u : 0u);
                // Once the database takes it again, the same edits are saved.
                Click(d->m_saveButton);
                EXPECT_FALSE(d->m_modified);
                ASSERT_EQ(Keys().size(), 1u);
                EXPECT_EQ(Row(Keys()[0])["title"], wxString(L"改动"));
            }
        }
    }
}

TEST_F(MemoSave, AOneMegabyteMemoWithPicturesSavesAndLoads)
{
    NotebookDialog* d = Open();
    d->m_titleText->SetValue(L"大记事");
    wxString paragraph;
    while (paragraph.length() < 1000)
        paragraph += L"今天的会议讨论了下一季度的计划和预算，大家各抒己见。";
    for (int i = 0; i < 100; ++i) {
        d->m_descEditor->WriteText(paragraph);
        d->m_descEditor->Newline();
        if (i % 20 == 0)
            d->m_descEditor->WriteImage(NoisePicture(120, 90, i), wxBITMAP_TYPE_PNG);
    }
    const wxString body = DescribeBody(d->m_descEditor);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point saveStart = Clock::now();
    Click(d->m_saveButton);
    const double saveMs = std::chrono::duration<double, std::milli>(Clock::now() - saveStart).count();
    ASSERT_FALSE(d->m_modified);
    const wxString desc = Row(d->m_pk)["desc"];
    EXPECT_GT(desc.utf8_str().length(), 1000000u);

    const Clock::time_point loadStart = Clock::now();
    NotebookDialog* e = Open(1, d->m_pk);
    const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
    EXPECT_EQ(DescribeBody(e->m_descEditor), body);
    EXPECT_EQ(e->m_descEditor->GetValue(), d->m_descEditor->GetValue());
    std::printf("memo of %zu bytes with 5 pictures: save %.0f ms, load %.0f ms\n",
                desc.utf8_str().length(), saveMs, loadMs);
}

// A catalog that translates what must never be translated: the window name,
// the XML declaration and the statements.  The editor must not notice.
TEST_F(MemoSave, NamesStatementsAndTheDocumentPrefixAreNotTranslated)
{
    const wxString po = wxString::FromUTF8(
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgid \"记事\"\nmsgstr \"Memo\"\n\n"
        "msgid \"wn_notebook\"\nmsgstr \"wn_translated\"\n\n"
        "msgid \"<?xml\"\nmsgstr \"<?XML\"\n\n");
    wxString statements;
    for (const char* sql : {MemoTable::LoadStatement, MemoTable::InsertStatement,
                            MemoTable::CategoryStatement})
        statements += wxString::Format("msgid \"%s\"\nmsgstr \"select broken from Nowhere\"\n\n", sql);
    const wxString poFile = m_folder.File("test.po");
    m_folder.WriteFile("test.po", po + statements);
    const wxString mo = m_folder.File("lang/en/messages.mo");
    ASSERT_EQ(std::system(("msgfmt -o '" + mo + "' '" + poFile + "'").utf8_str()), 0);
    wxString ini = m_folder.ReadFile("razuzaza.ini");
    ASSERT_EQ(ini.Replace("lang=43", "lang=56"), 1u);
    m_folder.WriteFile("razuzaza.ini", ini);
    GlobalConfig::ReleaseGlobals();
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    ASSERT_EQ(wxGetTranslation(L"记事"), "Memo");

    NotebookDialog* d = Open();
    EXPECT_EQ(d->GetName(), "wn_notebook");
    EXPECT_EQ(d->GetTitle(), "Memo");
    d->m_descEditor->BeginBold();
    d->m_descEditor->WriteText("bold");
    d->m_descEditor->EndBold();
    Click(d->m_saveButton);
    d->m_titleText->SetValue("again");
    Click(d->m_saveButton);
    ASSERT_EQ(Keys().size(), 1u);
    NotebookDialog* e = Open(1, Keys()[0]);
    EXPECT_EQ(e->m_titleText->GetValue(), "again");
    EXPECT_EQ(DescribeBody(e->m_descEditor), "B{bold}");
    EXPECT_TRUE(Dialogs::Messages().empty());
}

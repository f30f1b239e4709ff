// The memo editor's form and what it loads: a new memo's defaults, the
// category list, stored rows of every shape (plain text, broken documents,
// days and times that are no stored values, rows that are gone or cannot
// be read), what counts as a change, and the close question.
#include <functional>

#include <wx/toolbar.h>

#include "tests/memos/MemoFixture.h"
#include "tests/support/CalendarProbe.h"
#include "tests/support/EditorCloseChecks.h"

using testsupport::Dialogs;
using namespace memotest;

namespace {

class MemoEditor : public MemoFixture {};

wxString DayText(const DatePicker* picker)
{
    return stored::FormatDay(picker->GetValue());
}

wxArrayString Items(const wxComboBox* combo)
{
    return combo->GetStrings();
}

// Gives the body's first paragraph a property, undoably, as the control's
// own commands do.
void SetNoteProperty(wxRichTextCtrl* editor)
{
    wxRichTextProperties properties;
    properties.SetProperty(wxS("note"), wxS("seen"));
    editor->SetProperties(wxRichTextRange(0, 1), properties,
                          wxRICHTEXT_SETPROPERTIES_WITH_UNDO
                              | wxRICHTEXT_SETPROPERTIES_PARAGRAPHS_ONLY);
}

} // namespace

TEST_F(MemoEditor, CloseRequestFollowsTheEditorProtocol)
{
    testsupport::CheckEditorCloseProtocol<NotebookDialog>(
        [](wxWindow* parent) { return new NotebookDialog(parent, 0, ""); }, "wn_notebook",
        wxString(L"记事"));
}

// Escape acts as 关闭 does, typed in a field or in the body (which takes
// most keys for itself).
TEST_F(MemoEditor, EscapeClosesAsTheCloseButtonDoes)
{
    using Field = std::function<wxWindow*(NotebookDialog&)>;
    for (const Field& field : {Field([](NotebookDialog& d) { return d.m_titleText; }),
                               Field([](NotebookDialog& d) { return d.m_descEditor; })})
        testsupport::CheckEditorCloseProtocol<NotebookDialog>(
            [](wxWindow* parent) { return new NotebookDialog(parent, 0, ""); }, "wn_notebook",
            wxString(L"记事"), testsupport::EscapeIn(field));
}

TEST_F(MemoEditor, ANewMemoOpensOnTodayAtTheCurrentTime)
{
    InsertPlain(L"旧", L"");
    Execute(L"update TMemo set category = '旅行'");
    const wxDateTime before = wxDateTime::Now();
    NotebookDialog* d = Open();
    const wxDateTime after = wxDateTime::Now();

    EXPECT_EQ(d->GetName(), "wn_notebook");
    EXPECT_EQ(d->GetTitle(), wxString(L"记事"));
    EXPECT_TRUE(d->HasFlag(wxRESIZE_BORDER) && d->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_GE(d->GetSize().x, 450);
    EXPECT_GE(d->GetSize().y, 500);
    EXPECT_EQ(d->m_titleText->GetValue(), "");
    EXPECT_EQ(d->m_categoryCombo->GetValue(), "");
    EXPECT_EQ(d->m_descEditor->GetValue(), "");
    EXPECT_TRUE(DayText(d->m_begindayDate) == stored::FormatDay(before)
                || DayText(d->m_begindayDate) == stored::FormatDay(after));
    EXPECT_TRUE(ShownMinutes(d) == Minutes(before) || ShownMinutes(d) == Minutes(after));
    EXPECT_EQ(d->m_hourSpin->GetMin(), 0);
    EXPECT_EQ(d->m_hourSpin->GetMax(), 23);
    EXPECT_EQ(d->m_minuteSpin->GetMax(), 59);
    // The defaults, then the categories in use.
    wxArrayString categories = MemoTable::CategoryDefaults().Displayed();
    categories.Add(L"旅行");
    EXPECT_EQ(Items(d->m_categoryCombo), categories);
    EXPECT_EQ(d->m_toolBar->GetToolsCount(), 17u + 5u);  // and five separators
    EXPECT_EQ(d->GetDefaultItem(), d->m_saveAndCloseButton);
    EXPECT_FALSE(d->m_modified);
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(MemoEditor, AStoredBodyThatIsPlainTextOpensAsItsText)
{
    // Anything but a text starting with the XML declaration is plain text,
    // Chinese included, whatever wrote it.
    const wchar_t* const bodies[] = {
        L"第一行\n第二行：“引号”",
        L" <?xml version=\"1.0\"?><richtext/>",
        L"",
    };
    for (const wchar_t* body : bodies) {
        SCOPED_TRACE(wxString(body).utf8_str().data());
        NotebookDialog* d = Open(1, InsertPlain(L"纯文本", body));
        EXPECT_TRUE(d->IsLoaded());
        EXPECT_EQ(d->m_titleText->GetValue(), wxString(L"纯文本"));
        EXPECT_EQ(d->m_descEditor->GetValue(), wxString(body));
        EXPECT_EQ(d->m_categoryCombo->GetValue(), wxString(L"学习"));
        EXPECT_EQ(DayText(d->m_begindayDate), "2024-03-06");
        EXPECT_EQ(ShownMinutes(d), 9 * 60 + 5);
        EXPECT_FALSE(d->m_modified);
        // Undo has nothing to take back: not the loading of the text.
        EXPECT_FALSE(d->m_descEditor->CanUndo());
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

// A day or time of day the fields cannot show opens as now and, like one
// stored with its seconds, is written back as stored while the user leaves
// it alone.
TEST_F(MemoEditor, DaysAndTimesTheFieldsCannotShowOpenAsNowAndAreKeptUntilChanged)
{
    struct Case {
        const char* beginday;    // SQL literal
        const char* createtime;  // SQL literal
        const char* storedDay;   // the column's text, "NULL" for NULL
        const char* storedTime;
        bool shownAsNow;
    };
    const Case cases[] = {
        {"NULL", "NULL", "NULL", "NULL", true},
        {"'2024-02-30'", "'24:61:00'", "2024-02-30", "24:61:00", true},
        {"'abc'", "''", "abc", "", true},
        {"'2024-03-06'", "'09:05:30'", "2024-03-06", "09:05:30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.beginday) + " " + c.createtime);
        const wxString pk = InsertPlain(L"坏日期", L"x");
        Execute(wxString::Format("update TMemo set beginday=%s, createtime=%s where pk=%s",
                                 c.beginday, c.createtime, pk));
        const wxDateTime before = wxDateTime::Now();
        NotebookDialog* d = Open(1, pk);
        const wxDateTime after = wxDateTime::Now();
        if (c.shownAsNow) {
            EXPECT_TRUE(DayText(d->m_begindayDate) == stored::FormatDay(before)
                        || DayText(d->m_begindayDate) == stored::FormatDay(after));
            EXPECT_TRUE(ShownMinutes(d) == Minutes(before) || ShownMinutes(d) == Minutes(after));
        } else {
            EXPECT_EQ(DayText(d->m_begindayDate), c.storedDay);
            EXPECT_EQ(ShownMinutes(d), 9 * 60 + 5);
        }

        // Another field changed: the day and time stay as stored.
        d->m_titleText->SetValue(L"新标题");
        Click(d->m_saveButton);
        EXPECT_EQ(Row(pk)["title"], wxString(L"新标题"));
        EXPECT_EQ(Row(pk)["beginday"], c.storedDay);
        EXPECT_EQ(Row(pk)["createtime"], c.storedTime);

        // Set by the user: written as the fields show them.
        Pick(d->m_begindayDate, stored::ParseDay("2024-05-01"));
        const int minute = (d->m_minuteSpin->GetValue() + 1) % 60;
        SpinTo(d->m_minuteSpin, minute);
        Click(d->m_saveButton);
        EXPECT_EQ(Row(pk)["beginday"], "2024-05-01");
        EXPECT_EQ(Row(pk)["createtime"],
                  wxString::Format("%02d:%02d:00", d->m_hourSpin->GetValue(), minute));
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

// A memo with no day stored opens on today.  Today picked in the date
// field's drop-down, as the user picks any day, is the user's choice and
// is stored, though the field showed it already.
TEST_F(MemoEditor, TheDayShownForNoneIsStoredOncePicked)
{
    for (const char* day : {"NULL", "'abc'"}) {
        SCOPED_TRACE(day);
        const wxString pk = InsertPlain(L"无日期", L"x");
        Execute(wxString::Format("update TMemo set beginday=%s where pk=%s", day, pk));
        const wxString stored = Row(pk)["beginday"];
        NotebookDialog* d = Open(1, pk);
        d->Show();
        const wxDateTime today = d->m_begindayDate->GetValue();
        d->m_titleText->SetValue(L"只改标题");
        Click(d->m_saveButton);
        EXPECT_EQ(Row(pk)["beginday"], stored);

        testsupport::PickFromDropDown(d->m_begindayDate, today);
        EXPECT_TRUE(d->m_modified);
        Click(d->m_saveButton);
        EXPECT_EQ(Row(pk)["beginday"], stored::FormatDay(today));
        EXPECT_FALSE(d->m_modified);
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(MemoEditor, AMemoThatCouldNotBeReadIsNeverSavedOver)
{
    const wxString pk = InsertPlain(L"原标题", L"原文");
    const auto stored = Row(pk);

    // The database cannot be opened while the editor loads.
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    NotebookDialog* unreadable = Open(1, pk);
    EXPECT_EQ(Dialogs::Messages().size(), 1u);
    MendDatabase();

    EXPECT_FALSE(unreadable->RecordGone());

    // The memo is gone by the time the editor loads it: the editor says
    // nothing itself, the pane tells the user instead of running it.
    const wxString gone = InsertPlain(L"将被删除", L"");
    Execute("delete from TMemo where pk = " + gone);
    NotebookDialog* missing = Open(1, gone);
    EXPECT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(missing->RecordGone());

    for (NotebookDialog* d : {unreadable, missing}) {
        EXPECT_FALSE(d->IsLoaded());
        d->m_titleText->SetValue(L"空白的表单");
        EXPECT_TRUE(d->m_modified);
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveButton);
        EXPECT_EQ(Dialogs::Messages().back(), wxString(L"这篇记事没有从数据库中读出，不能保存。"));
        EXPECT_TRUE(d->m_modified);
    }
    EXPECT_EQ(Row(pk), stored);
    EXPECT_EQ(Keys(), std::vector<wxString>{pk});
}

// A stored document the editor cannot read (here one with a picture, cut
// short after the picture's data) opens as its plain text.  Saves leave
// the stored body as it is, byte for byte, while the user edits other
// fields; once the user edits the body, the body shown is what is saved.
TEST_F(MemoEditor, ADamagedDocumentIsKeptUntilTheBodyIsEdited)
{
    NotebookDialog* writer = Open();
    writer->m_descEditor->WriteText(L"图 ");
    writer->m_descEditor->WriteImage(NoisePicture(16, 12, 3), wxBITMAP_TYPE_PNG);
    writer->m_descEditor->WriteText(L" 之后");
    Click(writer->m_saveButton);
    const wxString pk = writer->m_pk;
    const wxString whole = Row(pk)["desc"];
    const int image = whole.Find("</image>");
    ASSERT_NE(image, wxNOT_FOUND) << whole;
    const wxString damaged = whole.Left(image + 8);
    ASSERT_TRUE(damaged.Contains("<data")) << damaged;
    RunSql([&](wxSQLite3Database& db) {
        wxSQLite3Statement st =
            db.PrepareStatement("update TMemo set desc = ?, desc_text = ? where pk = ?");
        st.Bind(1, damaged);
        st.Bind(2, wxString(L"留下的纯文本"));
        st.Bind(3, pk);
        st.ExecuteUpdate();
    });
    const auto body = [&] {
        wxString bytes;
        RunSql([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement(
                "select hex(desc) || ' ' || hex(desc_text) from TMemo where pk = ?");
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow())
                bytes = rs.GetAsString(0);
        });
        return bytes;
    };
    const wxString stored = body();

    Dialogs::Answer(wxID_OK);
    NotebookDialog* d = Open(1, pk);
    EXPECT_EQ(Dialogs::Messages(),
              std::vector<wxString>{L"这篇记事的正文格式已损坏，现在只显示它的纯文本。不修改就不会保存它。"});
    EXPECT_EQ(d->m_descEditor->GetValue(), wxString(L"留下的纯文本"));
    EXPECT_FALSE(d->m_modified);

    // Saved unchanged, and saved with every other field changed.
    Click(d->m_saveButton);
    d->m_titleText->SetValue(L"新标题");
    d->m_categoryCombo->SetValue(L"新分类");
    SpinTo(d->m_minuteSpin, (d->m_minuteSpin->GetValue() + 1) % 60);
    Pick(d->m_begindayDate, stored::ParseDay("2024-05-01"));
    Click(d->m_saveButton);
    EXPECT_FALSE(d->m_modified);
    EXPECT_EQ(Row(pk)["title"], wxString(L"新标题"));
    EXPECT_EQ(Row(pk)["category"], wxString(L"新分类"));
    EXPECT_EQ(Row(pk)["beginday"], "2024-05-01");
    EXPECT_EQ(body(), stored);
    d->m_titleText->SetValue(L"再改标题");
    Click(d->m_saveAndNewButton);
    EXPECT_EQ(body(), stored);
    EXPECT_EQ(Keys(), std::vector<wxString>{pk});

    // The body edited: it replaces the damaged one.
    Dialogs::Answer(wxID_OK);
    NotebookDialog* e = Open(1, pk);
    e->m_descEditor->SetInsertionPointEnd();
    e->m_descEditor->WriteText(L"，补上");
    Click(e->m_saveButton);
    EXPECT_TRUE(Row(pk)["desc"].StartsWith("<?xml"));
    EXPECT_EQ(Row(pk)["desc_text"], wxString(L"留下的纯文本，补上"));
    EXPECT_EQ(Row(pk)["title"], wxString(L"再改标题"));
    Dialogs::Reset();
    EXPECT_EQ(DescribeBody(Open(1, pk)->m_descEditor), wxString(L"留下的纯文本，补上"));
    EXPECT_TRUE(Dialogs::Messages().empty());
}

// Every change counts; one to the body, formatting included, is also what
// makes a save write the body (the stored plain text becomes a document).
TEST_F(MemoEditor, EveryKindOfChangeCountsFormattingIncluded)
{
    struct Case {
        const char* what;
        bool body;
        std::function<void(NotebookDialog*)> change;
    };
    const Case cases[] = {
        {"title typed", false, [](NotebookDialog* d) { d->m_titleText->AppendText("x"); }},
        {"body typed", true, [](NotebookDialog* d) { d->m_descEditor->WriteText("x"); }},
        {"category chosen", false,
         [](NotebookDialog* d) { testsupport::Choose(d->m_categoryCombo, 2); }},
        {"category typed", false,
         [](NotebookDialog* d) { d->m_categoryCombo->SetValue(L"新分类"); }},
        {"date picked", false,
         [](NotebookDialog* d) { Pick(d->m_begindayDate, stored::ParseDay("2024-01-01")); }},
        {"spin arrows", false,
         [](NotebookDialog* d) {
             wxSpinEvent spun(wxEVT_SPINCTRL, d->m_hourSpin->GetId());
             Send(d->m_hourSpin, spun);
         }},
        {"spin text", false,
         [](NotebookDialog* d) {
             wxCommandEvent text(wxEVT_TEXT, d->m_minuteSpin->GetId());
             Send(d->m_minuteSpin, text);
         }},
        {"bold", true,
         [](NotebookDialog* d) {
             d->m_descEditor->SetSelection(0, 2);
             d->m_descEditor->ApplyBoldToSelection();
         }},
        {"centred", true,
         [](NotebookDialog* d) {
             d->m_descEditor->SetSelection(0, 2);
             d->m_descEditor->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_CENTRE);
         }},
        {"indented", true,
         [](NotebookDialog* d) {
             wxRichTextAttr indent;
             indent.SetLeftIndent(100, 0);
             indent.SetFlags(wxTEXT_ATTR_LEFT_INDENT);
             d->m_descEditor->SetStyle(wxRichTextRange(0, 1), indent);
         }},
        {"picture", true,
         [](NotebookDialog* d) { d->m_descEditor->WriteImage(NoisePicture(8, 8, 1), wxBITMAP_TYPE_PNG); }},
        // Named properties on the body's objects: no text, no style, only
        // the control's properties event.
        {"properties", true, [](NotebookDialog* d) { SetNoteProperty(d->m_descEditor); }},
        {"bold undone", true,
         [](NotebookDialog* d) {
             d->m_descEditor->SetSelection(0, 2);
             d->m_descEditor->ApplyBoldToSelection();
             d->m_modified = false;
             d->m_descEditor->Undo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString pk = InsertPlain(L"标题", L"第一段\n第二段");
        NotebookDialog* d = Open(1, pk);
        ASSERT_FALSE(d->m_modified);
        c.change(d);
        EXPECT_TRUE(d->m_modified);
        Click(d->m_saveButton);
        EXPECT_EQ(Row(pk)["desc"].StartsWith("<?xml"), c.body);
    }
}

TEST_F(MemoEditor, AFormattingOnlyChangeIsAskedAboutOnClose)
{
    struct Case {
        int answer;
        bool closes;
        int result;
        const char* storedFirstLine;
    };
    const Case cases[] = {
        {wxID_YES, true, 0, "B{加粗}"},
        {wxID_NO, true, 1, "加粗"},
        {wxID_CANCEL, false, 0, "加粗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Dialogs::Reset();
        const wxString pk = InsertPlain(L"格式", L"加粗");
        NotebookDialog* d = Open(1, pk);
        d->m_descEditor->SelectAll();
        d->m_descEditor->ApplyBoldToSelection();

        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog& dialog) {
            dialog.Close(false);
            stillOpen = dialog.IsModal();
            if (stillOpen)
                dialog.EndModal(99);
        });
        Dialogs::Answer(c.answer);
        const int result = d->ShowModal();
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
        EXPECT_EQ(stillOpen, !c.closes);
        if (c.closes) {
            EXPECT_EQ(result, c.result);
        } else {
            EXPECT_TRUE(d->m_modified);
            EXPECT_EQ(DescribeBody(d->m_descEditor), "B{加粗}");
        }
        Dialogs::Reset();
        EXPECT_EQ(DescribeBody(Open(1, pk)->m_descEditor), wxString::FromUTF8(c.storedFirstLine));
    }
}

TEST_F(MemoEditor, APropertiesOnlyChangeIsAskedAboutAndStored)
{
    const wxString pk = InsertPlain(L"属性", L"正文");
    NotebookDialog* d = Open(1, pk);
    SetNoteProperty(d->m_descEditor);

    Dialogs::Drive([](wxDialog& dialog) { dialog.Close(false); });
    Dialogs::Answer(wxID_YES);
    EXPECT_EQ(d->ShowModal(), 0);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
    EXPECT_TRUE(Row(pk)["desc"].Contains(wxS("\"note\""))) << Row(pk)["desc"];
}

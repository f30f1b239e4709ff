// The memo editor's formatting toolbar driven through its tools: each
// command on a selection and at the caret with the state the toggle tools
// show, the font and paragraph dialogs, pictures, links and the space key.
#include <functional>

#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/ffile.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/richtext/richtextfontpage.h>
#include <wx/richtext/richtextindentspage.h>
#include <wx/textdlg.h>

#include "tests/memos/MemoFixture.h"
#include "tests/support/RecordingBrowser.h"

using testsupport::Dialogs;
using testsupport::RecordingBrowser;
using namespace memotest;

namespace {

using UI = UI_NotebookDialog;

const wchar_t* const kTwoParagraphs = L"一二三四\n五六七八";

// The toggle tools shown pressed, by name.
wxString Pressed(NotebookDialog* d)
{
    d->m_toolBar->UpdateWindowUI();
    const struct {
        int id;
        const char* name;
    } tools[] = {{UI::ID_BOLD, "bold"},          {UI::ID_ITALIC, "italic"},
                 {UI::ID_UNDERLINE, "underline"}, {UI::ID_ALIGN_LEFT, "left"},
                 {UI::ID_ALIGN_CENTRE, "centre"}, {UI::ID_ALIGN_RIGHT, "right"}};
    wxString pressed;
    for (const auto& tool : tools)
        if (d->m_toolBar->GetToolState(tool.id))
            pressed += (pressed.empty() ? "" : " ") + wxString(tool.name);
    return pressed;
}

bool Enabled(NotebookDialog* d, int id)
{
    d->m_toolBar->UpdateWindowUI();
    return d->m_toolBar->GetToolEnabled(id);
}

// A click on a tool as the toolbar reports it: a check tool changes its
// state first.  A disabled tool cannot be clicked.
void ClickTool(NotebookDialog* d, int id)
{
    wxToolBar* bar = d->m_toolBar;
    if (!Enabled(d, id)) {
        ADD_FAILURE() << "tool " << id << " is disabled";
        return;
    }
    bool down = false;
    if (bar->FindById(id)->CanBeToggled()) {
        down = !bar->GetToolState(id);
        bar->ToggleTool(id, down);
    }
    bar->OnLeftClick(id, down);
}

void PressKey(wxWindow* target, wxUniChar c, int modifiers = wxMOD_NONE)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = c < 128 ? static_cast<int>(c.GetValue()) : WXK_NONE;
    key.m_uniChar = c;
    key.SetShiftDown(modifiers & wxMOD_SHIFT);
    key.SetControlDown(modifiers & wxMOD_CONTROL);
    key.SetAltDown(modifiers & wxMOD_ALT);
    key.SetMetaDown(modifiers & wxMOD_META);
    Send(target, key);
}

// The user's actions in the body, one after the other.
class Script {
public:
    explicit Script(NotebookDialog* d) : m_d(d) {}
    Script& Select(long from, long to)
    {
        m_d->m_descEditor->SetSelection(from, to);
        return *this;
    }
    Script& At(long position)
    {
        m_d->m_descEditor->SelectNone();
        m_d->m_descEditor->SetInsertionPoint(position);
        return *this;
    }
    Script& Tool(int id)
    {
        ClickTool(m_d, id);
        return *this;
    }
    Script& Type(const wxString& text)
    {
        for (wxUniChar c : text)
            PressKey(m_d->m_descEditor, c);
        return *this;
    }
    // The paragraph's left indent, as the paragraph dialog would set it.
    Script& LeftIndent(long position, int indent)
    {
        wxRichTextAttr attr;
        attr.SetLeftIndent(indent, 0);
        attr.SetFlags(wxTEXT_ATTR_LEFT_INDENT);
        m_d->m_descEditor->SetStyle(wxRichTextRange(position, position + 1), attr);
        return *this;
    }

private:
    NotebookDialog* m_d;
};

class MemoCommands : public MemoFixture {
public:
    NotebookDialog* OpenBody(const wxString& body)
    {
        NotebookDialog* d = Open(1, InsertPlain(L"格式", body));
        EXPECT_TRUE(d->IsLoaded());
        return d;
    }

    wxString ClipboardText()
    {
        wxTextDataObject text;
        if (wxTheClipboard->Open()) {
            wxTheClipboard->GetData(text);
            wxTheClipboard->Close();
        }
        return text.GetText();
    }

    void PutOnClipboard(const wxString& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }

    static wxString Absolute(const wxString& name)
    {
        wxFileName file(name);
        file.MakeAbsolute();
        return file.GetFullPath();
    }

    wxString WriteFile(const wxString& name, const std::string& bytes)
    {
        wxFFile file(name, "wb");
        EXPECT_TRUE(file.IsOpened());
        file.Write(bytes.data(), bytes.size());
        file.Close();
        return Absolute(name);
    }
};

// The type in which the body holds the picture at `position`.
wxBitmapType PictureType(NotebookDialog* d, long position)
{
    auto* image =
        dynamic_cast<wxRichTextImage*>(d->m_descEditor->GetBuffer().GetLeafObjectAtPosition(position));
    return image ? image->GetImageBlock().GetImageType() : wxBITMAP_TYPE_INVALID;
}

struct Case {
    const char* what;
    std::function<void(Script&)> act;
    const char* body;     // DescribeBody afterwards (UTF-8)
    // The toggle tools pressed after the last command.  A paragraph never
    // given an alignment counts as aligned left.
    const char* pressed;
};

} // namespace

TEST_F(MemoCommands, EachToolActsOnTheSelectionOrAtTheCaretAndTheToggleToolsFollow)
{
    // Positions: 一 0, 二 1, 三 2, 四 3, end of paragraph 4, 五 5 ... 八 8.
    const Case cases[] = {
        {"bold, selection", [](Script& s) { s.Select(0, 2).Tool(UI::ID_BOLD); },
         "B{一二}三四\n五六七八", "bold left"},
        {"bold, caret: what is typed next", [](Script& s) { s.At(2).Tool(UI::ID_BOLD).Type("x"); },
         "一二B{x}三四\n五六七八", "bold left"},
        {"bold again takes it off",
         [](Script& s) { s.Select(0, 2).Tool(UI::ID_BOLD).Select(0, 2).Tool(UI::ID_BOLD); },
         "一二三四\n五六七八", "left"},
        {"bold over a partly bold selection",
         [](Script& s) { s.Select(0, 1).Tool(UI::ID_BOLD).Select(0, 3).Tool(UI::ID_BOLD); },
         "B{一二三}四\n五六七八", "bold left"},
        {"italic, selection", [](Script& s) { s.Select(1, 3).Tool(UI::ID_ITALIC); },
         "一I{二三}四\n五六七八", "italic left"},
        {"italic, caret at a paragraph's end",
         [](Script& s) { s.At(4).Tool(UI::ID_ITALIC).Type("x"); }, "一二三四I{x}\n五六七八",
         "italic left"},
        {"underline, selection", [](Script& s) { s.Select(5, 7).Tool(UI::ID_UNDERLINE); },
         "一二三四\nU{五六}七八", "underline left"},
        {"underline, caret", [](Script& s) { s.At(9).Tool(UI::ID_UNDERLINE).Type("x"); },
         "一二三四\n五六七八U{x}", "underline left"},
        {"bold and italic together",
         [](Script& s) { s.Select(0, 2).Tool(UI::ID_BOLD).Tool(UI::ID_ITALIC); },
         "BI{一二}三四\n五六七八", "bold italic left"},
        {"centre, selection inside a paragraph",
         [](Script& s) { s.Select(1, 2).Tool(UI::ID_ALIGN_CENTRE); },
         "[centre] 一二三四\n五六七八", "centre"},
        {"centre, selection over two paragraphs",
         [](Script& s) { s.Select(2, 7).Tool(UI::ID_ALIGN_CENTRE); },
         "[centre] 一二三四\n[centre] 五六七八", "centre"},
        {"right, caret", [](Script& s) { s.At(6).Tool(UI::ID_ALIGN_RIGHT); },
         "一二三四\n[right] 五六七八", "right"},
        {"right, caret at a paragraph's start", [](Script& s) { s.At(5).Tool(UI::ID_ALIGN_RIGHT); },
         "一二三四\n[right] 五六七八", "right"},
        {"left after centre",
         [](Script& s) { s.Select(0, 9).Tool(UI::ID_ALIGN_CENTRE).Tool(UI::ID_ALIGN_LEFT); },
         "[left] 一二三四\n[left] 五六七八", "left"},
        {"the caret moves into a centred paragraph",
         [](Script& s) { s.At(1).Tool(UI::ID_ALIGN_CENTRE).At(6).At(2); },
         "[centre] 一二三四\n五六七八", "centre"},
        {"indent more, caret", [](Script& s) { s.At(6).Tool(UI::ID_INDENT_MORE); },
         "一二三四\n[indent 100] 五六七八", "left"},
        {"indent more, caret at a paragraph's start",
         [](Script& s) { s.At(5).Tool(UI::ID_INDENT_MORE); },
         "一二三四\n[indent 100] 五六七八", "left"},
        {"indent more, caret at the end of the text",
         [](Script& s) { s.At(9).Tool(UI::ID_INDENT_MORE); },
         "一二三四\n[indent 100] 五六七八", "left"},
        {"indent more on an empty line",
         [](Script& s) { s.At(9).Type("\r").Tool(UI::ID_INDENT_MORE).Type("x"); },
         "一二三四\n五六七八\n[indent 100] x", "left"},
        {"indent more has no limit",
         [](Script& s) {
             s.Select(2, 7);
             for (int i = 0; i < 12; ++i)
                 s.Tool(UI::ID_INDENT_MORE);
         },
         "[indent 1200] 一二三四\n[indent 1200] 五六七八", "left"},
        {"indent less from 250",
         [](Script& s) { s.LeftIndent(1, 250).At(1).Tool(UI::ID_INDENT_LESS); },
         "[indent 150] 一二三四\n五六七八", "left"},
        {"indent less from 50 stops at 0",
         [](Script& s) { s.LeftIndent(1, 50).At(1).Tool(UI::ID_INDENT_LESS); },
         "一二三四\n五六七八", "left"},
        {"indent less at 0", [](Script& s) { s.At(1).Tool(UI::ID_INDENT_LESS); },
         "一二三四\n五六七八", "left"},
        {"indent less, selection over two paragraphs",
         [](Script& s) {
             s.Select(0, 9).Tool(UI::ID_INDENT_MORE).Tool(UI::ID_INDENT_MORE).Tool(
                 UI::ID_INDENT_LESS);
         },
         "[indent 100] 一二三四\n[indent 100] 五六七八", "left"},
        // The caret stands on bold text: only the indent moves, the rest of
        // the selection stays plain.
        {"indent less keeps mixed formatting",
         [](Script& s) {
             s.Select(2, 4).Tool(UI::ID_BOLD).LeftIndent(0, 200).Select(0, 3).Tool(
                 UI::ID_INDENT_LESS);
         },
         "[indent 100] 一二B{三四}\n五六七八", "left"},
        {"indent more keeps mixed formatting",
         [](Script& s) {
             s.Select(2, 4).Tool(UI::ID_BOLD).Select(0, 3).Tool(UI::ID_INDENT_MORE);
         },
         "[indent 100] 一二B{三四}\n五六七八", "left"},
        {"undo a format", [](Script& s) { s.Select(0, 2).Tool(UI::ID_BOLD).Tool(wxID_UNDO); },
         "一二三四\n五六七八", "left"},
        {"redo it", [](Script& s) { s.Select(0, 2).Tool(UI::ID_BOLD).Tool(wxID_UNDO).Tool(wxID_REDO); },
         "B{一二}三四\n五六七八", "bold left"},
        {"undo typing at the caret", [](Script& s) { s.At(3).Type("x").Tool(wxID_UNDO); },
         "一二三四\n五六七八", "left"},
        {"copy and paste at the caret, formatting kept",
         [](Script& s) {
             s.Select(0, 2).Tool(UI::ID_BOLD).Select(0, 2).Tool(wxID_COPY).At(9).Tool(wxID_PASTE);
         },
         "B{一二}三四\n五六七八B{一二}", "bold left"},
        {"cut a selection, paste it at the caret",
         [](Script& s) { s.Select(0, 2).Tool(wxID_CUT).At(5).Tool(wxID_PASTE); },
         "三四\n五六一二七八", "left"},
        {"paste over a selection",
         [](Script& s) { s.Select(5, 7).Tool(wxID_COPY).Select(0, 2).Tool(wxID_PASTE); },
         "五六三四\n五六七八", "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotebookDialog* d = OpenBody(kTwoParagraphs);
        Script script(d);
        c.act(script);
        EXPECT_EQ(DescribeBody(d->m_descEditor), wxString::FromUTF8(c.body));
        EXPECT_EQ(Pressed(d), c.pressed);
    }
}

TEST_F(MemoCommands, TheClipboardAndUndoToolsServeTheBodyWhereverTheFocusIs)
{
    NotebookDialog* d = OpenBody(kTwoParagraphs);
    d->Show();
    testsupport::Flush();
    d->m_titleText->SetFocus();
    d->m_titleText->SelectAll();

    // Nothing in the body to undo, copy or cut yet; the title's selection
    // does not count.
    EXPECT_FALSE(Enabled(d, wxID_UNDO));
    EXPECT_FALSE(Enabled(d, wxID_REDO));
    EXPECT_FALSE(Enabled(d, wxID_COPY));
    EXPECT_FALSE(Enabled(d, wxID_CUT));

    d->m_descEditor->SetSelection(5, 7);
    d->m_titleText->SetFocus();
    EXPECT_TRUE(Enabled(d, wxID_COPY));
    EXPECT_TRUE(Enabled(d, wxID_CUT));
    ClickTool(d, wxID_COPY);
    EXPECT_EQ(ClipboardText(), wxString(L"五六"));
    EXPECT_TRUE(Enabled(d, wxID_PASTE));

    ClickTool(d, wxID_CUT);
    EXPECT_EQ(d->m_descEditor->GetValue(), wxString(L"一二三四\n七八"));
    EXPECT_EQ(d->m_titleText->GetValue(), wxString(L"格式"));
    EXPECT_TRUE(Enabled(d, wxID_UNDO));
    ClickTool(d, wxID_UNDO);
    EXPECT_EQ(d->m_descEditor->GetValue(), wxString(L"一二三四\n五六七八"));
    EXPECT_TRUE(Enabled(d, wxID_REDO));
    ClickTool(d, wxID_REDO);
    EXPECT_EQ(d->m_descEditor->GetValue(), wxString(L"一二三四\n七八"));

    d->m_descEditor->SetInsertionPoint(0);
    ClickTool(d, wxID_PASTE);
    EXPECT_EQ(d->m_descEditor->GetValue(), wxString(L"五六一二三四\n七八"));
    EXPECT_EQ(d->m_titleText->GetValue(), wxString(L"格式"));
    d->Hide();
}

TEST_F(MemoCommands, TheFontDialogFormatsTheSelectionOnly)
{
    NotebookDialog* d = OpenBody(kTwoParagraphs);
    // Without a selection there is nothing for the font dialog to format.
    d->m_descEditor->SetInsertionPoint(1);
    EXPECT_FALSE(Enabled(d, UI::ID_FONT));

    struct FontCase {
        int ending;
        const char* body;
    };
    const FontCase cases[] = {{wxID_OK, "一B{二三}四\n五六七八"}, {wxID_CANCEL, "一二三四\n五六七八"}};
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.ending);
        NotebookDialog* e = OpenBody(kTwoParagraphs);
        e->m_descEditor->SetSelection(1, 3);
        Dialogs::Drive([&](wxDialog& dialog) {
            auto& formatting = dynamic_cast<wxRichTextFormattingDialog&>(dialog);
            wxBookCtrlBase* pages = formatting.GetBookCtrl();
            ASSERT_EQ(pages->GetPageCount(), 1u);
            auto* font = dynamic_cast<wxRichTextFontPage*>(pages->GetPage(0));
            ASSERT_TRUE(font);
            // "(none)", "Regular", "Bold".
            testsupport::Choose(font->m_weightCtrl, 2);
            wxCommandEvent button(wxEVT_BUTTON, c.ending);
            Send(dialog.FindWindow(c.ending), button);
        });
        ClickTool(e, UI::ID_FONT);
        EXPECT_EQ(Dialogs::Seen().back().title, wxGetTranslation("Formatting"));
        EXPECT_EQ(DescribeBody(e->m_descEditor), wxString::FromUTF8(c.body));
        EXPECT_EQ(e->m_modified, c.ending == wxID_OK);
    }
}

TEST_F(MemoCommands, TheParagraphDialogFormatsTheWholeBodyWithoutASelection)
{
    struct ParagraphCase {
        int ending;
        bool select;
        const char* body;
    };
    const ParagraphCase cases[] = {
        {wxID_OK, false, "[right] 一二三四\n[right] 五六七八"},
        {wxID_OK, true, "一二三四\n[right] 五六七八"},
        {wxID_CANCEL, false, "一二三四\n五六七八"},
    };
    for (const ParagraphCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ending << (c.select ? " selection" : " caret"));
        NotebookDialog* d = OpenBody(kTwoParagraphs);
        if (c.select)
            d->m_descEditor->SetSelection(6, 7);
        else
            d->m_descEditor->SetInsertionPoint(6);
        EXPECT_TRUE(Enabled(d, UI::ID_PARAGRAPH));
        Dialogs::Drive([&](wxDialog& dialog) {
            auto& formatting = dynamic_cast<wxRichTextFormattingDialog&>(dialog);
            wxBookCtrlBase* pages = formatting.GetBookCtrl();
            // Indents and spacing, tabs, bullets.
            ASSERT_EQ(pages->GetPageCount(), 3u);
            wxRichTextIndentsSpacingPage* indents = nullptr;
            for (size_t i = 0; i < pages->GetPageCount() && !indents; ++i)
                indents = dynamic_cast<wxRichTextIndentsSpacingPage*>(pages->GetPage(i));
            ASSERT_TRUE(indents);
            testsupport::Select(indents->m_alignmentRight);
            wxCommandEvent button(wxEVT_BUTTON, c.ending);
            Send(dialog.FindWindow(c.ending), button);
        });
        ClickTool(d, UI::ID_PARAGRAPH);
        EXPECT_EQ(DescribeBody(d->m_descEditor), wxString::FromUTF8(c.body));
    }
}

TEST_F(MemoCommands, APictureFromAPathGoesInAsPngAndIsSaved)
{
    const wxImage picture = NoisePicture(24, 16, 3);
    ASSERT_TRUE(picture.SaveFile("photo.jpg", wxBITMAP_TYPE_JPEG));
    wxImage asRead;
    ASSERT_TRUE(asRead.LoadFile("photo.jpg"));

    NotebookDialog* d = OpenBody(L"图前图后");
    d->m_descEditor->SetInsertionPoint(2);
    EXPECT_TRUE(d->InsertPicture(Absolute("photo.jpg")));
    NotebookDialog* reference = Open();
    reference->m_descEditor->WriteImage(asRead, wxBITMAP_TYPE_PNG);
    const wxString shown = DescribeBody(reference->m_descEditor);
    EXPECT_EQ(DescribeBody(d->m_descEditor), wxString(L"图前") + shown + L"图后");
    EXPECT_EQ(PictureType(d, 2), wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(d->m_modified);
    EXPECT_TRUE(Dialogs::Messages().empty());

    // Saved and read back, still as PNG.
    Click(d->m_saveButton);
    NotebookDialog* reopened = Open(1, d->m_pk);
    EXPECT_EQ(DescribeBody(reopened->m_descEditor), DescribeBody(d->m_descEditor));
    EXPECT_EQ(PictureType(reopened, 2), wxBITMAP_TYPE_PNG);
}

TEST_F(MemoCommands, APictureThatCannotBeReadGivesOneMessageAndChangesNothing)
{
    ASSERT_TRUE(NoisePicture(20, 20, 5).SaveFile("whole.png", wxBITMAP_TYPE_PNG));
    wxFFile whole("whole.png", "rb");
    std::string bytes(static_cast<size_t>(whole.Length()), '\0');
    whole.Read(&bytes[0], bytes.size());
    const wxString paths[] = {
        WriteFile(L"说明.txt", "not a picture\n"),
        WriteFile("cut.png", bytes.substr(0, bytes.size() / 2)),
        WriteFile("empty.jpg", ""),
        Absolute(L"不存在.png"),
    };
    for (const wxString& path : paths) {
        SCOPED_TRACE(path.utf8_str().data());
        Dialogs::Reset();
        NotebookDialog* d = OpenBody(L"正文");
        d->m_descEditor->SetInsertionPoint(1);
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(d->InsertPicture(path));
        // The one message, the program's own: the loader's log box would
        // fail the test as a log error.
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"打不开图像文件：") + path});
        EXPECT_EQ(Dialogs::Seen().back().title, wxString(L"禄麦助理提醒您"));
        EXPECT_EQ(DescribeBody(d->m_descEditor), wxString(L"正文"));
        EXPECT_FALSE(d->m_modified);
    }
}

TEST_F(MemoCommands, ThePictureToolAsksForAFileAndACancelInsertsNothing)
{
    NotebookDialog* d = OpenBody(L"正文");
    Dialogs::Skip(wxID_CANCEL);
    ClickTool(d, UI::ID_INSERT_IMAGE);
    ASSERT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(Dialogs::Seen()[0].message, wxString(L"选择图像文件"));
    EXPECT_EQ(DescribeBody(d->m_descEditor), wxString(L"正文"));
    EXPECT_FALSE(d->m_modified);
}

TEST_F(MemoCommands, ALinkIsInsertedAsTypedThroughTheTextEntryDialog)
{
    NotebookDialog* d = OpenBody(L"见");
    d->m_descEditor->SetInsertionPoint(1);
    Dialogs::Drive([](wxDialog& dialog) {
        auto& entry = dynamic_cast<wxTextEntryDialog&>(dialog);
        entry.SetValue("abc");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        Send(dialog.FindWindow(wxID_OK), ok);
    });
    ClickTool(d, UI::ID_INSERT_LINK);
    EXPECT_EQ(Dialogs::Seen().back().title, wxString(L"插入链接"));
    EXPECT_EQ(DescribeBody(d->m_descEditor), "见L{abc|abc}");
    EXPECT_TRUE(d->m_modified);

    // Blue and underlined; what is typed after it is neither a link nor
    // styled like one.
    wxRichTextAttr style;
    ASSERT_TRUE(d->m_descEditor->GetStyle(2, style));
    EXPECT_EQ(style.GetTextColour(), *wxBLUE);
    EXPECT_TRUE(style.GetFontUnderlined());
    Script(d).Type("x");
    EXPECT_EQ(DescribeBody(d->m_descEditor), "见L{abc|abc}x");
    ASSERT_TRUE(d->m_descEditor->GetStyle(4, style));
    EXPECT_NE(style.GetTextColour(), *wxBLUE);

    // Cancelled, or nothing typed: nothing is inserted.
    for (int ending : {wxID_CANCEL, wxID_OK}) {
        Dialogs::Drive([ending](wxDialog& dialog) {
            wxCommandEvent button(wxEVT_BUTTON, ending);
            Send(dialog.FindWindow(ending), button);
        });
        ClickTool(d, UI::ID_INSERT_LINK);
    }
    EXPECT_EQ(DescribeBody(d->m_descEditor), "见L{abc|abc}x");

    // Stored and read back as typed.
    Click(d->m_saveButton);
    EXPECT_EQ(DescribeBody(Open(1, d->m_pk)->m_descEditor), "见L{abc|abc}x");
}

TEST_F(MemoCommands, AClickOnALinkOpensOnlyWebAndMailAddresses)
{
    struct LinkCase {
        const char* link;
        const char* opened;  // empty: not opened
    };
    const LinkCase cases[] = {
        {"abc", "http://abc"},
        {"https://example.com/a?b=1", "https://example.com/a?b=1"},
        {"mailto:a@example.com", "mailto:a@example.com"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/etc/passwd", "http:///etc/passwd"},
    };
    RecordingBrowser browser;
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.link);
        browser.opened.clear();
        NotebookDialog* d = Open();
        d->InsertLink(c.link);
        d->Show();
        testsupport::Flush();

        // A click in the middle of the link's first character.
        wxRect rect;
        ASSERT_TRUE(d->m_descEditor->GetCaretPositionForIndex(0, rect));
        const wxPoint point =
            d->m_descEditor->GetPhysicalPoint(wxPoint(rect.x + 3, rect.y + rect.height / 2));
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent mouse(type);
            mouse.SetPosition(point);
            mouse.SetLeftDown(type == wxEVT_LEFT_DOWN);
            Send(d->m_descEditor, mouse);
        }
        d->Hide();
        if (*c.opened)
            EXPECT_EQ(browser.opened, std::vector<wxString>{c.opened});
        else
            EXPECT_TRUE(browser.opened.empty());
        EXPECT_EQ(DescribeBody(d->m_descEditor), "L{" + wxString(c.link) + "|" + c.link + "}");
    }
}

TEST_F(MemoCommands, ALinkThatNoBrowserOpensIsReported)
{
    RecordingBrowser browser;
    browser.starts = false;
    NotebookDialog* d = Open();
    Dialogs::Answer(wxID_OK);
    d->OpenLink("www.example.com");
    EXPECT_EQ(browser.opened, std::vector<wxString>{"http://www.example.com"});
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"打不开链接：www.example.com"});
}

TEST_F(MemoCommands, APlainSpaceIsTheIdeographicSpace)
{
    struct SpaceCase {
        int modifiers;
        const wchar_t* typed;
    };
    const SpaceCase cases[] = {
        {wxMOD_NONE, L"a\x3000" L"b"},
        {wxMOD_SHIFT, L"a b"},
        {wxMOD_CONTROL, L"ab"},
        {wxMOD_ALT, L"ab"},
    };
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(c.modifiers);
        NotebookDialog* d = Open();
        PressKey(d->m_descEditor, 'a');
        PressKey(d->m_descEditor, ' ', c.modifiers);
        PressKey(d->m_descEditor, 'b');
        EXPECT_EQ(d->m_descEditor->GetValue(), wxString(c.typed));
    }

    // Over a selection it replaces the selection, and one undo brings the
    // selection back.
    NotebookDialog* e = OpenBody(kTwoParagraphs);
    e->m_descEditor->SetSelection(1, 3);
    PressKey(e->m_descEditor, ' ');
    PressKey(e->m_descEditor, 'y');
    EXPECT_EQ(e->m_descEditor->GetValue(), wxString(L"一\x3000y四\n五六七八"));
    ClickTool(e, wxID_UNDO);
    ClickTool(e, wxID_UNDO);
    EXPECT_EQ(e->m_descEditor->GetValue(), wxString(kTwoParagraphs));

    // A space that arrives by paste stays the ordinary one.
    PutOnClipboard("c d");
    NotebookDialog* d = Open();
    ClickTool(d, wxID_PASTE);
    EXPECT_EQ(d->m_descEditor->GetValue(), "c d");
}

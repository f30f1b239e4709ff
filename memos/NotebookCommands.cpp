// The memo editor's formatting toolbar, pictures, links and the space key of
// the body.  Every command acts on the body, whichever control has the
// keyboard focus.
#include "memos/NotebookDialog.h"

#include <algorithm>

#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/textdlg.h>

#include "app/Browser.h"
#include "app/Messages.h"
#include "memos/LinkTarget.h"

void NotebookDialog::OnUndo(wxCommandEvent&)
{
    m_descEditor->Undo();
}

void NotebookDialog::OnUpdateUndo(wxUpdateUIEvent& event)
{
    m_descEditor->OnUpdateUndo(event);
}

void NotebookDialog::OnRedo(wxCommandEvent&)
{
    m_descEditor->Redo();
}

void NotebookDialog::OnUpdateRedo(wxUpdateUIEvent& event)
{
    m_descEditor->OnUpdateRedo(event);
}

void NotebookDialog::OnCopy(wxCommandEvent&)
{
    m_descEditor->Copy();
}

void NotebookDialog::OnUpdateCopy(wxUpdateUIEvent& event)
{
    m_descEditor->OnUpdateCopy(event);
}

void NotebookDialog::OnCut(wxCommandEvent&)
{
    m_descEditor->Cut();
}

void NotebookDialog::OnUpdateCut(wxUpdateUIEvent& event)
{
    m_descEditor->OnUpdateCut(event);
}

void NotebookDialog::OnPaste(wxCommandEvent&)
{
    m_descEditor->Paste();
}

void NotebookDialog::OnUpdatePaste(wxUpdateUIEvent& event)
{
    m_descEditor->OnUpdatePaste(event);
}

void NotebookDialog::OnBold(wxCommandEvent&)
{
    m_descEditor->ApplyBoldToSelection();
}

void NotebookDialog::OnUpdateBold(wxUpdateUIEvent& event)
{
    event.Check(m_descEditor->IsSelectionBold());
}

void NotebookDialog::OnItalic(wxCommandEvent&)
{
    m_descEditor->ApplyItalicToSelection();
}

void NotebookDialog::OnUpdateItalic(wxUpdateUIEvent& event)
{
    event.Check(m_descEditor->IsSelectionItalics());
}

void NotebookDialog::OnUnderline(wxCommandEvent&)
{
    m_descEditor->ApplyUnderlineToSelection();
}

void NotebookDialog::OnUpdateUnderline(wxUpdateUIEvent& event)
{
    event.Check(m_descEditor->IsSelectionUnderlined());
}

void NotebookDialog::OnAlignLeft(wxCommandEvent&)
{
    m_descEditor->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_LEFT);
}

void NotebookDialog::OnUpdateAlignLeft(wxUpdateUIEvent& event)
{
    event.Check(m_descEditor->IsSelectionAligned(wxTEXT_ALIGNMENT_LEFT));
}

void NotebookDialog::OnAlignCentre(wxCommandEvent&)
{
    m_descEditor->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_CENTRE);
}

void NotebookDialog::OnUpdateAlignCentre(wxUpdateUIEvent& event)
{
    event.Check(m_descEditor->IsSelectionAligned(wxTEXT_ALIGNMENT_CENTRE));
}

void NotebookDialog::OnAlignRight(wxCommandEvent&)
{
    m_descEditor->ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_RIGHT);
}

void NotebookDialog::OnUpdateAlignRight(wxUpdateUIEvent& event)
{
    event.Check(m_descEditor->IsSelectionAligned(wxTEXT_ALIGNMENT_RIGHT));
}

void NotebookDialog::OnIndentLess(wxCommandEvent&)
{
    Indent(-kIndentStep);
}

void NotebookDialog::OnIndentMore(wxCommandEvent&)
{
    Indent(kIndentStep);
}

// Moves the left indent of the paragraphs of the selection, or of the one at
// the caret, by `step`, never below 0.  Only the left indent is applied, in
// both directions: applying everything read at the caret would flatten the
// mixed formatting of a selection into the caret's.
void NotebookDialog::Indent(int step)
{
    wxRichTextAttr read;
    read.SetFlags(wxTEXT_ATTR_LEFT_INDENT);
    const long caret = m_descEditor->GetInsertionPoint();
    if (!m_descEditor->GetStyle(caret, read))
        return;
    const long old = read.GetLeftIndent();
    if (step < 0 && old <= 0)
        return;
    wxRichTextRange range;
    if (m_descEditor->HasSelection()) {
        range = m_descEditor->GetSelectionRange();
    } else {
        // The whole paragraph at the caret: the empty range at the caret
        // misses it when the caret stands at its start, on an empty line
        // too.
        wxRichTextParagraph* paragraph =
            m_descEditor->GetFocusObject()->GetParagraphAtPosition(caret);
        if (!paragraph)
            return;
        range = paragraph->GetRange().FromInternal();
    }
    wxRichTextAttr indent;
    indent.SetLeftIndent(std::max(0L, old + step), 0);
    indent.SetFlags(wxTEXT_ATTR_LEFT_INDENT);
    m_descEditor->SetStyle(range, indent);
}

void NotebookDialog::OnFont(wxCommandEvent&)
{
    ShowFormattingDialog(wxRICHTEXT_FORMAT_FONT, wxRICHTEXT_SETSTYLE_WITH_UNDO
                                                     | wxRICHTEXT_SETSTYLE_OPTIMIZE
                                                     | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
}

void NotebookDialog::OnUpdateFont(wxUpdateUIEvent& event)
{
    event.Enable(m_descEditor->HasSelection());
}

void NotebookDialog::OnParagraph(wxCommandEvent&)
{
    ShowFormattingDialog(wxRICHTEXT_FORMAT_TABS | wxRICHTEXT_FORMAT_BULLETS
                             | wxRICHTEXT_FORMAT_INDENTS_SPACING,
                         wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE);
}

// The toolkit's formatting dialog with `pages`, for the selection or, without
// one, the whole body.
void NotebookDialog::ShowFormattingDialog(long pages, int applyFlags)
{
    const wxRichTextRange range = m_descEditor->HasSelection()
                                      ? m_descEditor->GetSelectionRange()
                                      : wxRichTextRange(0, m_descEditor->GetLastPosition() + 1);
    wxRichTextFormattingDialog dialog(pages, this, _("Formatting"), wxID_ANY, wxDefaultPosition,
                                      wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog.GetStyle(m_descEditor, range);
    if (dialog.ShowModal() == wxID_OK)
        dialog.ApplyStyle(m_descEditor, range, applyFlags);
}

void NotebookDialog::OnInsertImage(wxCommandEvent&)
{
    const wxString path = AskPicturePath();
    if (!path.empty())
        InsertPicture(path);
}

wxString NotebookDialog::AskPicturePath()
{
    return wxFileSelector(_(L"选择图像文件"), wxEmptyString, wxEmptyString, wxEmptyString,
                          wxFileSelectorDefaultWildcardStr, 0, nullptr);
}

bool NotebookDialog::InsertPicture(const wxString& path)
{
    wxImage picture;
    bool read;
    {
        // The image loader reports an unreadable file in a log box of its
        // own; the one message the user gets is the one below.
        wxLogNull quiet;
        read = picture.LoadFile(path, wxBITMAP_TYPE_ANY, -1) && picture.IsOk();
    }
    if (!read || !m_descEditor->WriteImage(picture, wxBITMAP_TYPE_PNG)) {
        ShowMessage(_(L"打不开图像文件：") + path);
        return false;
    }
    return true;
}

void NotebookDialog::OnInsertLink(wxCommandEvent&)
{
    const wxString link = AskLink();
    if (!link.empty())
        InsertLink(link);
}

wxString NotebookDialog::AskLink()
{
    return wxGetTextFromUser(_(L"链接："), _(L"插入链接"), wxEmptyString, nullptr, wxDefaultCoord,
                             wxDefaultCoord, true);
}

void NotebookDialog::InsertLink(const wxString& link)
{
    wxRichTextAttr style;
    style.SetTextColour(*wxBLUE);
    style.SetFontUnderlined(true);
    style.SetFlags(wxTEXT_ATTR_TEXT_COLOUR | wxTEXT_ATTR_FONT_UNDERLINE);
    m_descEditor->BeginStyle(style);
    m_descEditor->GetBuffer().BeginURL(link);
    m_descEditor->WriteText(link);
    m_descEditor->GetBuffer().EndURL();
    m_descEditor->EndStyle();
}

void NotebookDialog::OnURL(wxTextUrlEvent& event)
{
    OpenLink(event.GetString());
}

void NotebookDialog::OpenLink(const wxString& link)
{
    // The stored link stays as the user typed it; only what is opened is
    // checked.
    const wxString target = BrowsableLink(link);
    if (target.empty())
        return;
    bool opened;
    {
        // The toolkit would report a browser that does not start in a log
        // box of its own.
        wxLogNull quiet;
        opened = Browser::Current().Open(target);
    }
    if (!opened)
        ShowMessage(_(L"打不开链接：") + link);
}

// A plain space typed into the body is the ideographic space of Chinese
// text; with a modifier held, the ordinary space.
void NotebookDialog::OnRichTextChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE && !event.ControlDown() && !event.ShiftDown()
        && !event.AltDown() && !event.MetaDown()) {
        // Typed over a selection it replaces the selection, as every other
        // character does, and one undo takes both back; written at the caret
        // alone it would leave the selection standing over shifted text.
        m_descEditor->BeginBatchUndo(wxS("Insert Text"));
        if (m_descEditor->HasSelection())
            m_descEditor->DeleteSelectedContent();
        m_descEditor->WriteText(wxString(wxUniChar(0x3000)));
        m_descEditor->EndBatchUndo();
        return;
    }
    event.Skip();
}

#include "memos/NotebookDialog.h"

#include <memory>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/EditorClose.h"
#include "app/Messages.h"
#include "app/SystemSkin.h"

namespace {

wxRichTextXMLHandler* NewXmlHandler()
{
    return new wxRichTextXMLHandler(wxS("XML"), wxS("xml"), wxRICHTEXT_TYPE_XML);
}

// The buffer loads documents through its global handler list.
void EnsureXmlHandler()
{
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
        wxRichTextBuffer::AddHandler(NewXmlHandler());
}

// The whole buffer as an XML document, its style sheet included; false when
// the handler could not write it.
bool WriteDocument(wxRichTextBuffer& buffer, wxString* document)
{
    // The stream turns the handler's UTF-8 bytes into text.
    wxStringOutputStream out(document);
    std::unique_ptr<wxRichTextXMLHandler> handler(NewXmlHandler());
    handler->SetFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    return handler->SaveFile(&buffer, out) && out.IsOk();
}

} // namespace

NotebookDialog::NotebookDialog(wxWindow* parent, int isEdit, const wxString& pk)
    : UI_NotebookDialog(parent, wxID_ANY, _(L"记事"), wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                        wxS("wn_notebook")),
      m_isEdit(isEdit), m_pk(pk), m_titleLimit(m_titleText, kTitleLimit)
{
    ApplySkin();
    CloseOnEscape(this);
    ShowNow();
    m_categoryCombo->Set(MemoTable::CategoryDefaults().Displayed());
    // Before the control's own key handling, which would type the space.
    m_descEditor->Connect(wxEVT_CHAR, wxKeyEventHandler(NotebookDialog::OnRichTextChar), nullptr,
                          this);
    EnsureXmlHandler();
    Load();
    if (m_isEdit && m_loaded)
        m_shown = MemoTable::Columns(ReadFields(), false);
    // Filling the fields raised change events; what they show now is what is
    // stored.
    m_modified = false;
    m_bodyEdited = false;
}

NotebookDialog::~NotebookDialog()
{
    m_descEditor->Disconnect(wxEVT_CHAR, wxKeyEventHandler(NotebookDialog::OnRichTextChar), nullptr,
                             this);
}

void NotebookDialog::ApplySkin()
{
    PaintSkin({this, m_toolBar, m_toolBarPanel}, {m_titleText, m_descEditor, m_categoryCombo,
                                                  m_begindayDate, m_hourSpin, m_minuteSpin});
}

// Today, at the current hour and minute.
void NotebookDialog::ShowNow()
{
    const wxDateTime now = wxDateTime::Now();
    m_begindayDate->SetValue(now.GetDateOnly());
    m_hourSpin->SetValue(now.GetHour());
    m_minuteSpin->SetValue(now.GetMinute());
}

void NotebookDialog::Load()
{
    MemoRecord memo;
    bool found = false;
    wxArrayString categories;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit)
            found = MemoTable::Load(db, m_pk, &memo);
        categories = MemoTable::Categories(db);
    });
    if (!categories.empty())
        m_categoryCombo->Set(categories);
    if (!m_isEdit)
        return;
    // Only a memo read whole may be written back: a save after a failed load
    // would overwrite it with empty fields.
    m_loaded = found;
    // Read, and not there: the pane says so instead of running the editor.
    m_recordGone = ok && !found;
    if (found)
        ShowMemo(memo);
}

void NotebookDialog::ShowMemo(const MemoRecord& memo)
{
    m_titleLimit.Show(memo.title);
    // A day or time that is not in its stored form keeps today and the
    // current time: the controls assert on invalid values.  Today then
    // stands in for the day, which the user may still choose.
    if (memo.beginDay.IsValid())
        m_begindayDate->SetValue(memo.beginDay);
    else
        m_begindayDate->ShowStandInDay(m_begindayDate->GetValue());
    if (memo.createTime.IsValid()) {
        m_hourSpin->SetValue(memo.createTime.hour);
        m_minuteSpin->SetValue(memo.createTime.minute);
    }
    m_categoryCombo->SetValue(memo.category);
    ShowBody(memo);
}

void NotebookDialog::ShowBody(const MemoRecord& memo)
{
    if (!MemoTable::IsDocument(memo.desc)) {
        // Plain text goes in as text: the buffer's own text loader reads the
        // stream byte by byte and would garble anything beyond ASCII.
        m_descEditor->SetValue(memo.desc);
        return;
    }
    bool loaded;
    {
        // The XML parser reports a broken document in a log box of its own.
        wxLogNull quiet;
        wxStringInputStream in(memo.desc);
        loaded = m_descEditor->GetBuffer().LoadFile(in, wxRICHTEXT_TYPE_XML);
    }
    if (!loaded) {
        m_descEditor->SetValue(memo.descText.empty() ? memo.desc : memo.descText);
        ShowMessage(_(L"这篇记事的正文格式已损坏，现在只显示它的纯文本。不修改就不会保存它。"));
        return;
    }
    m_descEditor->DiscardEdits();
    m_descEditor->SetInsertionPoint(0);
    m_descEditor->LayoutContent();
    m_descEditor->SetupScrollbars(true);
    m_descEditor->Refresh(false);
}

MemoRecord NotebookDialog::ReadFields() const
{
    MemoRecord memo;
    memo.title = m_titleText->GetValue();
    memo.category = m_categoryCombo->GetValue();
    // A day standing in for none is written only once the user chooses it.
    if (!m_begindayDate->ShowsStandInDay())
        memo.beginDay = m_begindayDate->GetValue().GetDateOnly();
    memo.createTime.hour = m_hourSpin->GetValue();
    memo.createTime.minute = m_minuteSpin->GetValue();
    return memo;
}

MemoRecord NotebookDialog::ReadForm(bool withBody, bool* ok)
{
    MemoRecord memo = ReadFields();
    *ok = true;
    if (withBody) {
        memo.descText = m_descEditor->GetValue();
        *ok = WriteDocument(m_descEditor->GetBuffer(), &memo.desc);
    }
    return memo;
}

bool NotebookDialog::Save()
{
    // A date still being typed counts as much as one the field has taken.
    TakeTypedDates(this);
    if (m_isEdit && !m_loaded) {
        ShowMessage(_(L"这篇记事没有从数据库中读出，不能保存。"));
        return false;
    }
    // A new memo is written whole; a stored one's body only once the user
    // has edited it, so that a stored body the editor could not read as a
    // document (shown as its plain text) is kept through a save of the
    // other fields.
    const bool withBody = !m_isEdit || m_bodyEdited;
    bool written = false;
    const MemoRecord memo = ReadForm(withBody, &written);
    if (!written) {
        ShowMessage(_(L"记事正文无法转换成保存的格式，没有保存。"));
        return false;
    }
    const RowValues columns = MemoTable::Columns(memo, withBody);
    bool updated = false;
    int changed = 0;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit) {
            updated = true;
            changed = MemoTable::Update(db, RowValues::Changed(m_shown, columns), m_pk);
        } else {
            m_pk = MemoTable::Insert(db, memo);
            // The row exists from here on: saving again updates it.
            m_isEdit = 1;
        }
    });
    if (!ok)
        return false;
    if (updated && changed == 0) {
        ShowMessage(_(L"这篇记事已从数据库中删除，更改没有保存。"));
        return false;
    }
    m_shown = columns;
    m_bodyEdited = false;
    m_modified = false;
    return true;
}

bool NotebookDialog::ConfirmClose()
{
    TakeTypedDates(this);
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void NotebookDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

void NotebookDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void NotebookDialog::OnFieldChanged(wxCommandEvent& event)
{
    m_modified = true;
    if (event.GetEventObject() == m_descEditor)
        m_bodyEdited = true;
}

void NotebookDialog::OnDateChanged(wxDateEvent& event)
{
    m_modified = true;
}

void NotebookDialog::OnSpinChanged(wxSpinEvent& event)
{
    m_modified = true;
}

void NotebookDialog::OnSaveAndNew(wxCommandEvent& event)
{
    if (!Save())
        return;
    m_titleText->Clear();
    // Clear also forgets the undo history, so undo cannot bring the saved
    // memo's text into the new one.
    m_descEditor->Clear();
    m_categoryCombo->SetValue(wxEmptyString);
    ShowNow();
    m_isEdit = 0;
    m_loaded = true;
    m_recordGone = false;
    m_bodyEdited = false;
    m_modified = false;
}

void NotebookDialog::OnSave(wxCommandEvent& event)
{
    Save();
}

void NotebookDialog::OnSaveAndClose(wxCommandEvent& event)
{
    if (Save())
        EndEditorRun(*this, 0);
}

void NotebookDialog::OnCloseButton(wxCommandEvent& event)
{
    ConfirmClose();
}

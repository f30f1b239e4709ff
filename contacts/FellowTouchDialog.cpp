#include "contacts/FellowTouchDialog.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/EditorClose.h"
#include "app/Messages.h"
#include "app/SystemSkin.h"

FellowTouchDialog::FellowTouchDialog(wxWindow* parent, const wxString& fellowPk, int isEdit,
                                     const wxString& pk)
    : UI_FellowTouchDialog(parent, wxID_ANY, _(L"联系记录"), wxDefaultPosition, wxDefaultSize,
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                           wxS("wn_fellowtouch")),
      m_pk(pk), m_isEdit(isEdit), m_fellowPk(fellowPk),
      m_descLimit(m_contactdescText, FellowTable::kContactDescLimit)
{
    CloseOnEscape(this);
    ApplySkin();
    Load();
    // Filling the fields raised change events; nothing has been edited yet.
    m_modified = false;
}

FellowTouchDialog::~FellowTouchDialog() = default;

void FellowTouchDialog::ApplySkin()
{
    PaintSkin({this}, {m_contactdayDate, m_contacttypeCombo, m_contactdescText});
}

void FellowTouchDialog::Load()
{
    // The defaults, then the types stored so far; when they cannot be read
    // the defaults alone (the error has been shown).
    wxArrayString types = FellowTable::ContactTypeDefaults().Displayed();
    FellowContactRecord entry;
    bool found = false;
    const bool read = RunDatabaseAction([&](wxSQLite3Database& db) {
        types = FellowTable::ContactTypes(db);
        if (m_isEdit)
            found = FellowTable::LoadContact(db, m_pk, &entry);
    });
    m_contacttypeCombo->Set(types);
    // A new entry starts on today with no type.
    m_contacttypeCombo->SetValue(wxEmptyString);
    m_contactdayDate->SetValue(wxDateTime::Today());
    if (!m_isEdit)
        return;
    // Only an entry read whole may be written back: fields left empty
    // would be taken for the user's and overwrite what is stored.
    m_loaded = read && found;
    m_gone = read && !found;
    if (!found)
        return;
    // The picker holds a day at all times (it may not be left empty): a day
    // that is not in its stored form (NULL included) has today stand in
    // for it, which the user may still choose.
    if (entry.contactDay.IsValid())
        m_contactdayDate->SetValue(entry.contactDay);
    else
        m_contactdayDate->ShowStandInDay(wxDateTime::Today());
    m_contacttypeCombo->SetValue(entry.contactType);
    m_descLimit.Show(entry.contactDesc);
    // Read back from the fields: what they show otherwise than stored
    // counts as unchanged until the user changes it.
    m_shown = ReadForm();
}

FellowContactRecord FellowTouchDialog::ReadForm() const
{
    FellowContactRecord entry;
    entry.fellowPk = m_fellowPk;
    // A day standing in for none is written only once the user chooses it.
    if (!m_contactdayDate->ShowsStandInDay())
        entry.contactDay = m_contactdayDate->GetValue().GetDateOnly();
    entry.contactType = m_contacttypeCombo->GetValue();
    entry.contactDesc = m_contactdescText->GetValue();
    return entry;
}

bool FellowTouchDialog::Save()
{
    TakeTypedDates(this);
    if (m_isEdit && !m_loaded) {
        ShowMessage(_(L"这条联系记录没有从数据库中读出，不能保存。"));
        return false;
    }
    const FellowContactRecord entry = ReadForm();
    bool updated = false;
    int changed = 0;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit) {
            updated = true;
            changed = FellowTable::UpdateContact(db, m_shown, entry, m_pk);
        } else {
            m_pk = FellowTable::InsertContact(db, entry);
            // The row exists from here on: saving again updates it.
            m_isEdit = m_pk.empty() ? 0 : 1;
        }
    });
    // Nothing was written: what is stored is still what m_shown says, and
    // the next save writes every change from it.
    if (!ok)
        return false;
    if (updated && changed == 0) {
        ShowMessage(_(L"这条联系记录已从数据库中删除，更改没有保存。"));
        return false;
    }
    if (!updated && m_pk.empty()) {
        ShowMessage(_(L"这个联系人已从数据库中删除，联系记录没有保存。"));
        return false;
    }
    m_shown = entry;
    m_modified = false;
    return true;
}

bool FellowTouchDialog::ConfirmClose()
{
    TakeTypedDates(this);
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void FellowTouchDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

void FellowTouchDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void FellowTouchDialog::OnDateChanged(wxDateEvent& event)
{
    m_modified = true;
}

void FellowTouchDialog::OnFieldChanged(wxCommandEvent& event)
{
    m_modified = true;
}

void FellowTouchDialog::OnSaveAndNew(wxCommandEvent& event)
{
    if (!Save())
        return;
    m_contactdayDate->SetValue(wxDateTime::Today());
    m_contacttypeCombo->SetSelection(0);
    m_contactdescText->Clear();
    // The next save inserts another entry of the same contact.
    m_isEdit = 0;
    m_pk.clear();
    m_modified = false;
}

void FellowTouchDialog::OnSave(wxCommandEvent& event)
{
    Save();
}

void FellowTouchDialog::OnSaveAndClose(wxCommandEvent& event)
{
    if (Save())
        EndEditorRun(*this, 0);
}

void FellowTouchDialog::OnCloseButton(wxCommandEvent& event)
{
    ConfirmClose();
}

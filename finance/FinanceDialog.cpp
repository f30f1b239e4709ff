#include "finance/FinanceDialog.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/EditorClose.h"
#include "app/Messages.h"
#include "app/SystemSkin.h"
#include "finance/Money.h"

FinanceDialog::FinanceDialog(wxWindow* parent, int isEdit, const wxString& pk)
    : UI_FinanceDialog(parent, wxID_ANY, _(L"收支"), wxDefaultPosition, wxSize(-1, -1),
                       wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                       wxS("wn_finance")),
      m_isEdit(isEdit), m_pk(pk), m_type(m_typeChoice, FinanceTable::Types()),
      m_amountLimit(m_amountText, kAmountLimit), m_descLimit(m_descText, kDescriptionLimit)
{
    ApplySkin();
    CloseOnEscape(this);
    Load();
    if (m_isEdit && m_loaded)
        m_shown = ReadForm();
    // Filling the fields raised their change events; what the form shows
    // now is what is stored.
    m_modified = false;
}

void FinanceDialog::ApplySkin()
{
    PaintSkin({this}, {m_amountText, m_descText, m_typeChoice, m_categoryCombo, m_datePicker});
}

void FinanceDialog::Load()
{
    FinanceRecord entry;
    bool found = false;
    wxArrayString categories = FinanceTable::CategoryDefaults().Displayed();
    const bool read = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit)
            found = FinanceTable::Load(db, m_pk, &entry);
        categories = FinanceTable::Categories(db);
    });
    // Only an entry read whole may be written back: a form filled half from
    // the row and half from the defaults would overwrite the rest.
    if (m_isEdit) {
        m_loaded = read && found;
        // Read, and not there: the pane says so instead of running the
        // editor.
        m_recordGone = read && !found;
    }

    m_categoryCombo->Set(categories);
    if (!found) {
        m_categoryCombo->ChangeValue(wxString());
        return;
    }
    // A day the field cannot show: today stands in for it, which the user
    // may still choose.
    if (entry.day.IsValid())
        m_datePicker->SetValue(entry.day);
    else
        m_datePicker->ShowStandInDay(wxDateTime::Today());
    m_type.Show(entry.type);
    m_categoryCombo->ChangeValue(entry.category);
    m_amountLimit.Show(entry.amount);
    m_descLimit.Show(entry.desc);
}

FinanceRecord FinanceDialog::ReadForm() const
{
    FinanceRecord e;
    // A day standing in for none is written only once the user chooses it.
    const wxDateTime day = m_datePicker->GetValue();
    if (!m_datePicker->ShowsStandInDay())
        e.day = day.IsValid() ? day.GetDateOnly() : wxDateTime::Today();
    e.type = m_type.Value();
    e.category = m_categoryCombo->GetValue();
    e.amount = m_amountText->GetValue();
    e.desc = m_descText->GetValue();
    return e;
}

bool FinanceDialog::Save()
{
    // A date typed but not yet left is the one the field shows.
    TakeTypedDates(this);
    if (m_isEdit && !m_loaded) {
        ShowMessage(_(L"这条收支记录没有从数据库中读出，不能保存。"));
        return false;
    }
    const FinanceRecord entry = ReadForm();
    // A stored amount the check would refuse (from another program or an
    // older version) is no entry of the user's: left alone, it is kept and
    // does not stop a save of the other fields.
    const bool amountKept = m_isEdit && entry.amount == m_shown.amount;
    if (!amountKept && !money::IsValidAmount(entry.amount)) {
        ShowMessage(_(L"输入的金额必须为有效的金额，比如：280.50, 320, 23.08等"));
        m_amountText->SetFocus();
        return false;
    }

    int changed = 1;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        if (m_isEdit) {
            changed = FinanceTable::Update(
                db, RowValues::Changed(FinanceTable::Columns(m_shown), FinanceTable::Columns(entry)),
                m_pk);
        } else {
            m_pk = FinanceTable::Insert(db, entry);
            // The row exists from here on: saving again updates it.
            m_isEdit = 1;
        }
    });
    if (!ok)
        return false;
    if (changed == 0) {
        // Deleted since it was opened (a restore, another window): nothing
        // was stored, and the user keeps the edits.
        ShowMessage(_(L"这条收支记录已不在数据库中，没有保存。"));
        return false;
    }
    m_shown = entry;
    m_modified = false;
    return true;
}

bool FinanceDialog::ConfirmClose()
{
    // A date typed but not yet left is a change too.
    TakeTypedDates(this);
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

// What a new entry starts with; the category list stays as it is, so a
// category typed here is offered again.
void FinanceDialog::ClearForm()
{
    m_amountText->Clear();
    m_descText->Clear();
    m_type.Forget();
    m_typeChoice->SetSelection(FinanceTable::TypeExpense);
    m_categoryCombo->ChangeValue(wxString());
    m_datePicker->SetValue(wxDateTime::Today());
}

void FinanceDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

void FinanceDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void FinanceDialog::OnDateChanged(wxDateEvent& event)
{
    m_modified = true;
}

void FinanceDialog::OnFieldChanged(wxCommandEvent& event)
{
    m_modified = true;
}

void FinanceDialog::OnSaveAndNew(wxCommandEvent& event)
{
    if (!Save())
        return;
    ClearForm();
    m_isEdit = 0;
    m_pk.clear();
    m_loaded = true;
    m_recordGone = false;
    // Clearing raised change events.
    m_modified = false;
}

void FinanceDialog::OnSave(wxCommandEvent& event)
{
    Save();
}

void FinanceDialog::OnSaveAndClose(wxCommandEvent& event)
{
    if (Save())
        EndEditorRun(*this, 0);
}

void FinanceDialog::OnCloseButton(wxCommandEvent& event)
{
    ConfirmClose();
}

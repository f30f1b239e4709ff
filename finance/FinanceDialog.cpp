#include "finance/FinanceDialog.h"

#include <wx/intl.h>

#include "app/EditorClose.h"
#include "app/GlobalConfig.h"

FinanceDialog::FinanceDialog(wxWindow* parent, int isEdit, const wxString& pk)
    : UI_FinanceDialog(parent, wxID_ANY, _(L"收支"), wxDefaultPosition, wxDefaultSize,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                       wxString(L"wn_finance")),
      m_isEdit(isEdit), m_pk(pk)
{
    ApplySkin();
}

void FinanceDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool FinanceDialog::Save()
{
    // Nothing to write until the editor has its fields.
    m_modified = false;
    return true;
}

bool FinanceDialog::ConfirmClose()
{
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void FinanceDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

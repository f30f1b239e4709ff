#include "contacts/FellowTouchDialog.h"

#include <wx/intl.h>

#include "app/EditorClose.h"
#include "app/GlobalConfig.h"

FellowTouchDialog::FellowTouchDialog(wxWindow* parent, const wxString& fellowPk, int isEdit,
                                     const wxString& pk)
    : UI_FellowTouchDialog(parent, wxID_ANY, _(L"联系记录"), wxDefaultPosition, wxDefaultSize,
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                           wxString(L"wn_fellowtouch")),
      m_fellowPk(fellowPk), m_isEdit(isEdit), m_pk(pk)
{
    ApplySkin();
}

void FellowTouchDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool FellowTouchDialog::Save()
{
    // Nothing to write until the editor has its fields.
    m_modified = false;
    return true;
}

bool FellowTouchDialog::ConfirmClose()
{
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void FellowTouchDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

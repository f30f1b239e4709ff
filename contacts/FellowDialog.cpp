#include "contacts/FellowDialog.h"

#include <wx/intl.h>

#include "app/EditorClose.h"
#include "app/GlobalConfig.h"

FellowDialog::FellowDialog(wxWindow* parent, int isEdit, const wxString& pk)
    : UI_FellowDialog(parent, wxID_ANY, _(L"人脉"), wxDefaultPosition, wxDefaultSize,
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                          wxFULL_REPAINT_ON_RESIZE,
                      wxString(L"wn_fellow")),
      m_isEdit(isEdit), m_pk(pk)
{
    ApplySkin();
}

void FellowDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool FellowDialog::Save()
{
    // Nothing to write until the editor has its fields.
    m_modified = false;
    return true;
}

bool FellowDialog::ConfirmClose()
{
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void FellowDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

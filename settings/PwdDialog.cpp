#include "settings/PwdDialog.h"

#include <wx/intl.h>

#include "app/GlobalConfig.h"

PwdDialog::PwdDialog(wxWindow* parent)
    : UI_PwdDialog(parent, wxID_ANY, _(L"修改密码"), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX, wxString(L"wn_pwd"))
{
    ApplySkin();
}

void PwdDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

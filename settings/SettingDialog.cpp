#include "settings/SettingDialog.h"

#include <wx/intl.h>

#include "app/GlobalConfig.h"
#include "settings/DatabaseBackup.h"

SettingDialog::SettingDialog(wxWindow* parent)
    : UI_SettingDialog(parent, wxID_ANY, _(L"系统设置"), wxDefaultPosition, wxSize(-1, -1),
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                       wxString(L"wn_setting"))
{
    ApplySkin();
}

void SettingDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool SettingDialog::BackupDatabase()
{
    return MakeAutomaticBackup();
}

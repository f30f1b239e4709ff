#include "settings/BackupDialog.h"

#include <wx/intl.h>

#include "app/GlobalConfig.h"

BackupDialog::BackupDialog(wxWindow* parent)
    : UI_BackupDialog(parent, wxID_ANY, _(L"备份/恢复数据库"), wxDefaultPosition, wxSize(-1, -1),
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxString(L"wn_backup"))
{
    ApplySkin();
}

void BackupDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
    m_backupPage->SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
    m_restorePage->SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

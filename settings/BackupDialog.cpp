#include "settings/BackupDialog.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/GlobalConfig.h"
#include "settings/BackupFiles.h"
#include "settings/DatabaseBackup.h"

BackupDialog::BackupDialog(wxWindow* parent)
    : UI_BackupDialog(parent, wxID_ANY, _(L"备份/恢复数据库"), wxDefaultPosition, wxSize(-1, -1),
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxString(L"wn_backup"))
{
    // Both start in the backup folder, where the automatic backup keeps its
    // latest copy.
    const wxString folder = wxGetCwd() + wxS("/") + BackupFolder();
    m_dirPicker->SetPath(folder);
    m_filePicker->SetPath(folder + DatabaseFileName());
    ApplySkin();
    CloseOnEscape(this);
}

void BackupDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
    m_notebook->SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

void BackupDialog::OnBackup(wxCommandEvent&)
{
    BackupToFolder(m_dirPicker->GetPath());
}

void BackupDialog::OnCloseButton(wxCommandEvent&)
{
    EndModal(0);
}

void BackupDialog::OnRestore(wxCommandEvent&)
{
    RestoreFromFile(m_filePicker->GetPath(), this);
}

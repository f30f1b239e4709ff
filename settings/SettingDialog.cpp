#include "settings/SettingDialog.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "app/SafeFile.h"
#include "settings/BackupFiles.h"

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
    // The folder lies beside the program and is never created here: without
    // it the backup fails and says so.
    const wxString folder(L"backup/");
    const wxString database = DatabaseFileName();
    // The copy's own error is not shown: the message says what the user
    // needs to know.
    wxString error;
    if (!ReplaceFileFrom(folder + database, database, &error)) {
        ShowMessage(_(L"备份不成功！"));
        return false;
    }
    // One reading of the clock, so the dated copy and the recorded time agree.
    const wxDateTime now = wxDateTime::Now();
    // The latest copy is made; a dated copy that fails is only one fewer to
    // go back to.
    ReplaceFileFrom(folder + DatedCopyName(now), database, &error);
    GlobalConfig::m_autoBackupDbTime = now.Format("%Y-%m-%d %H:%M:%S");
    GlobalConfig::SaveConfig();
    for (const wxString& name : DatedCopiesToRemove(ListDatedCopies(folder), GlobalConfig::m_numOfBkFiles))
        wxRemoveFile(folder + name);
    return true;
}

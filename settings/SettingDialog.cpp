#include "settings/SettingDialog.h"

#include <wx/intl.h>

#include "app/ChoiceText.h"
#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "reminders/SoundPlayer.h"
#include "settings/Autostart.h"
#include "settings/DatabaseBackup.h"

namespace {

// The items of the home-page list, as the main window reads them.
const ChoiceList& HomePages()
{
    static const ChoiceList pages{L"记事", L"计划", L"人脉", L"收支"};
    return pages;
}

// The settings the dialog stores, to put back when storing them failed.
struct StoredSettings {
    bool autoBackupDb = GlobalConfig::m_autoBackupDb;
    bool sysStartup = GlobalConfig::m_sysStartup;
    wxString homePage = GlobalConfig::m_homePage;
    bool sysTray = GlobalConfig::m_sysTray;
    wxString remindingFile = GlobalConfig::m_remindingFile;
    bool needLogin = GlobalConfig::m_needLogin;
    bool showTips = GlobalConfig::m_showTips;
    int numOfBkFiles = GlobalConfig::m_numOfBkFiles;

    void PutBack() const
    {
        GlobalConfig::m_autoBackupDb = autoBackupDb;
        GlobalConfig::m_sysStartup = sysStartup;
        GlobalConfig::m_homePage = homePage;
        GlobalConfig::m_sysTray = sysTray;
        GlobalConfig::m_remindingFile = remindingFile;
        GlobalConfig::m_needLogin = needLogin;
        GlobalConfig::m_showTips = showTips;
        GlobalConfig::m_numOfBkFiles = numOfBkFiles;
    }
};

} // namespace

SettingDialog::SettingDialog(wxWindow* parent)
    : UI_SettingDialog(parent, wxID_ANY, _(L"系统设置"), wxDefaultPosition, wxSize(-1, -1),
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                       wxString(L"wn_setting"))
{
    m_notebook->SetSelection(0);

    m_autoBackupCheck->SetValue(GlobalConfig::m_autoBackupDb);
    ShowLastBackup();
    m_homePageShown = HomePages().Find(GlobalConfig::m_homePage);
    if (m_homePageShown != wxNOT_FOUND)
        m_homePageList->SetSelection(m_homePageShown);
    // What the session will do, whatever the settings file says.
    m_sysStartupCheck->SetValue(HasAutostartEntry());
    m_sysTrayCheck->SetValue(GlobalConfig::m_sysTray);
    m_soundPicker->SetPath(GlobalConfig::m_remindingFile);
    m_needLoginCheck->SetValue(GlobalConfig::m_needLogin);
    m_showTipsCheck->SetValue(GlobalConfig::m_showTips);
    // A number out of the control's range (a settings file edited by hand)
    // shows as the nearest one the control offers.
    m_numOfBkFilesSpin->SetValue(GlobalConfig::m_numOfBkFiles);

    // The form was fitted to the design text of the last-backup label.
    GetSizer()->Fit(this);
    m_backupPanel->Layout();
    ApplySkin();
    CloseOnEscape(this);
    Bind(EVT_DATABASE_REPLACED, &SettingDialog::OnDatabaseReplaced, this);
}

void SettingDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
    m_notebook->SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool SettingDialog::BackupDatabase()
{
    return MakeAutomaticBackup();
}

void SettingDialog::ShowLastBackup()
{
    // Shown as it is: an "&" in it is no mnemonic.
    m_lastBackupLabel->SetLabelText(GlobalConfig::m_autoBackupDbTime);
    m_backupPanel->Layout();
}

wxString SettingDialog::ChosenHomePage() const
{
    const int chosen = m_homePageList->GetSelection();
    if (chosen == m_homePageShown)
        return GlobalConfig::m_homePage;
    return chosen == wxNOT_FOUND ? wxString() : m_homePageList->GetString(chosen);
}

void SettingDialog::OnBackupNow(wxCommandEvent&)
{
    // A failed backup has said so itself.
    if (!BackupDatabase())
        return;
    ShowLastBackup();
    ShowMessage(_(L"备份成功！"));
}

void SettingDialog::OnRestoreNow(wxCommandEvent&)
{
    // Asks, checks, reports, and tells every pane to reload.
    RestoreFromBackupFolder(this);
}

void SettingDialog::OnDatabaseReplaced(wxCommandEvent&)
{
    m_needLoginCheck->SetValue(GlobalConfig::m_needLogin);
}

void SettingDialog::OnPlaySound(wxCommandEvent&)
{
    // The file in the picker, stored or not yet.
    PlayReminderSound(m_soundPicker->GetPath());
}

void SettingDialog::OnSaveAndClose(wxCommandEvent&)
{
    // The autostart entry first: when it cannot be written or removed the
    // failure is shown, nothing is stored, and the box shows again what the
    // session will do.  The entry as it was is kept to be put back when the
    // settings cannot be stored: a save the user is told failed changes
    // nothing.
    AutostartEntry entryBefore;
    wxString error;
    if (!ReadAutostartEntry(&entryBefore, &error) ||
        !SetAutostart(m_sysStartupCheck->GetValue(), ProgramPath(), &error)) {
        ShowMessage(_(L"无法设置随操作系统启动：") + error);
        m_sysStartupCheck->SetValue(HasAutostartEntry());
        return;
    }

    const StoredSettings before;
    GlobalConfig::m_autoBackupDb = m_autoBackupCheck->GetValue();
    GlobalConfig::m_sysStartup = m_sysStartupCheck->GetValue();
    GlobalConfig::m_homePage = ChosenHomePage();
    GlobalConfig::m_sysTray = m_sysTrayCheck->GetValue();
    GlobalConfig::m_remindingFile = m_soundPicker->GetPath();
    GlobalConfig::m_needLogin = m_needLoginCheck->GetValue();
    GlobalConfig::m_showTips = m_showTipsCheck->GetValue();
    GlobalConfig::m_numOfBkFiles = m_numOfBkFilesSpin->GetValue();

    // A save that failed (already shown) is no save: the dialog stays open
    // with the user's choices, and the settings, the file, the row and the
    // autostart entry stay as they were.
    if (!GlobalConfig::SaveConfig()) {
        before.PutBack();
        if (!PutBackAutostartEntry(entryBefore, &error))
            ShowMessage(_(L"无法设置随操作系统启动：") + error);
        return;
    }
    EndModal(1);
}

void SettingDialog::OnCloseButton(wxCommandEvent&)
{
    EndModal(0);
}

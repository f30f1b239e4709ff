// The system settings dialog: the settings of GlobalConfig that the user
// changes (automatic backup and the copies kept, the tray, the reminder
// sound, start with the desktop session, the first pane, the login window and
// the tips), stored together by "保存并关闭(&S)"; besides, a backup or a
// restore at once and a preview of the reminder sound.  Ends with 1 when the
// settings were stored, 0 (or the close box's cancel) when nothing was.
// Window name "wn_setting", so the main window's shut-down finds it.
#pragma once

#include "settings/UI_SettingDialog.h"

class SettingDialog : public UI_SettingDialog {
public:
    explicit SettingDialog(wxWindow* parent);

    void ApplySkin();

    // The automatic backup (shut-down and "立刻备份(&B)"); see
    // MakeAutomaticBackup.
    static bool BackupDatabase();

protected:
    void OnBackupNow(wxCommandEvent& event) override;
    void OnRestoreNow(wxCommandEvent& event) override;
    void OnPlaySound(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    // A restore (立即恢复) brought the settings rows of the backup back:
    // the login box shows the restored flag, which a save then keeps.
    void OnDatabaseReplaced(wxCommandEvent& event);
    void ShowLastBackup();
    // The home page to store: as it was stored while the user left the
    // list on the item it named, else the chosen item as shown.
    wxString ChosenHomePage() const;

    // The item the stored home page named when the dialog opened, in either
    // UI language; wxNOT_FOUND when it named none.
    int m_homePageShown = wxNOT_FOUND;
};

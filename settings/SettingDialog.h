// The system settings dialog, and the automatic backup that the main
// window's shut-down runs.  For now the dialog holds no settings.
#pragma once

#include "settings/SettingForms.h"

class SettingDialog : public UI_SettingDialog {
public:
    explicit SettingDialog(wxWindow* parent);

    void ApplySkin();

    // The automatic backup: MakeAutomaticBackup.
    static bool BackupDatabase();
};

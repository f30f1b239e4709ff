// The system settings dialog, and the automatic backup that the main
// window's shut-down runs.  For now the dialog holds no settings.
#pragma once

#include "settings/SettingForms.h"

class SettingDialog : public UI_SettingDialog {
public:
    explicit SettingDialog(wxWindow* parent);

    void ApplySkin();

    // Copies the database to "backup/razuzaza.db" and to a dated copy in the
    // same folder, records the time in the settings and keeps at most
    // numOfBkFiles dated copies.  False, after telling the user, when the
    // first copy failed; then nothing else has changed.
    static bool BackupDatabase();
};

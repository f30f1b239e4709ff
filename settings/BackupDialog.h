// The backup and restore dialog: page 0 copies the database to a folder the
// user chooses, page 1 restores it from a file.  For now the pages are empty.
#pragma once

#include "settings/SettingForms.h"

class BackupDialog : public UI_BackupDialog {
public:
    explicit BackupDialog(wxWindow* parent);

    void ApplySkin();
};

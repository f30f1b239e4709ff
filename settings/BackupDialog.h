// The backup and restore dialog: page 0 copies the database into a folder
// the user chooses, page 1 restores it from a database file the user
// chooses, once that file has passed the restore check and the user has
// confirmed.  The copies themselves are the plain functions of
// settings/DatabaseBackup.
#pragma once

#include "settings/UI_BackupDialog.h"

class BackupDialog : public UI_BackupDialog {
public:
    explicit BackupDialog(wxWindow* parent);

    void ApplySkin();

protected:
    void OnBackup(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;
    void OnRestore(wxCommandEvent& event) override;
};

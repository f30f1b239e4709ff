// The password change dialog.  For now it holds no fields.
#pragma once

#include "settings/SettingForms.h"

class PwdDialog : public UI_PwdDialog {
public:
    explicit PwdDialog(wxWindow* parent);

    void ApplySkin();
};

// The password change dialog: the old password, then the new one twice.
// Ends with 0 once the new password is stored, with 1 on "关闭(&C)" and with
// the cancel code on the close box; any refusal leaves it open with the
// boxes as typed.  Window name "wn_pwd", so the main window's shut-down
// finds it.
#pragma once

#include "settings/UI_PwdDialog.h"

class PwdDialog : public UI_PwdDialog {
public:
    explicit PwdDialog(wxWindow* parent);

    void ApplySkin();

protected:
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;
};

// The login window: start-up goes on only when the user types the stored
// password.  Ends its modal run with 0 on the right password, 1 on the close
// button and the toolkit's cancel code on the title bar's close box.
#pragma once

#include "app/UI_SplashDialog.h"

class SplashDialog : public UI_SplashDialog {
public:
    explicit SplashDialog(wxWindow* parent);

protected:
    void OnLogin(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    void ApplySkin();

    wxString m_password;          // as stored: hashed, or plain text from older versions
    bool m_passwordRead = false;  // false when the database could not give it
};

// Layout of the login window: the picture, and below it the password row.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class UI_SplashDialog : public wxDialog {
public:
    UI_SplashDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);
    ~UI_SplashDialog() override;

protected:
    virtual void OnLogin(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

    wxStaticBitmap* m_picture;
    wxPanel* m_panel;
    wxStaticText* m_passwordLabel;
    wxTextCtrl* m_passwordText;
    wxButton* m_loginButton;
    wxButton* m_closeButton;

private:
    // Connects (or disconnects) the controls' events to the handlers.
    void ConnectEvents(bool connect);
};

// Layout of the password change dialog: the old password, the new one and
// the new one again, each a label with a password box, and under the boxes
// the two buttons.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class UI_PwdDialog : public wxDialog {
public:
    UI_PwdDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name);
    ~UI_PwdDialog() override;

protected:
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

    wxStaticText* m_oldPwdCaption;
    wxTextCtrl* m_oldPwdText;
    wxStaticText* m_newPwdCaption;
    wxTextCtrl* m_newPwdText;
    wxStaticText* m_confirmPwdCaption;
    wxTextCtrl* m_confirmPwdText;
    wxPanel* m_buttonPanel;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;

private:
    // Connects (or disconnects) the buttons' events to the handlers.
    void ConnectEvents(bool connect);
};

// Layout of the tips dialog: a heading row with the light-bulb picture, the
// tip text, and below it the show-at-start-up check box with the buttons.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class UI_TipsDialog : public wxDialog {
public:
    UI_TipsDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                  const wxSize& size, long style, const wxString& name);
    ~UI_TipsDialog() override;

protected:
    virtual void OnShowAtStartup(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPrevTip(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNextTip(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

    wxPanel* m_headingPanel;
    wxStaticBitmap* m_picture;
    wxStaticText* m_headingLabel;
    wxPanel* m_tipPanel;
    wxTextCtrl* m_tipText;
    wxPanel* m_buttonPanel;
    wxCheckBox* m_showAtStartupCheck;
    wxButton* m_prevButton;
    wxButton* m_nextButton;
    wxButton* m_closeButton;

private:
    // Connects (or disconnects) the controls' events to the handlers.
    void ConnectEvents(bool connect);
};

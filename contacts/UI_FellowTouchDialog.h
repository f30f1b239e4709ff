// Layout of the contact-log entry editor: the day of the contact, its type
// and its description above the four buttons, each control event connected
// to a handler that only passes the event on.  FellowTouchDialog gives the
// handlers their behaviour.
#pragma once

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

class UI_FellowTouchDialog : public wxDialog {
public:
    UI_FellowTouchDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name);
    ~UI_FellowTouchDialog() override;

    wxStaticText* m_contactdayLabel;
    wxStaticText* m_contacttypeLabel;
    wxStaticText* m_contactdescLabel;
    wxStaticText* m_pkLabel;  // never shown
    wxPanel* m_buttonPanel;
    wxButton* m_saveAndNewButton;
    wxButton* m_saveButton;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;
    DatePicker* m_contactdayDate;
    wxComboBox* m_contacttypeCombo;
    wxTextCtrl* m_contactdescText;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnFieldChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSave(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

private:
    void BuildButtons();
    void ConnectEvents(bool connect);
};

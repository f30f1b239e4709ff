// Layout class of today's reminders window: controls and event connections
// only; the behaviour lives in the class derived from it.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>

class UI_RemindingDialog : public wxDialog {
public:
    UI_RemindingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name);
    ~UI_RemindingDialog() override;

protected:
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

    // The place of the reminder list.
    wxPanel* m_listPanel;
    wxFlexGridSizer* m_listSizer;
    wxPanel* m_buttonPanel;
    wxButton* m_closeButton;
};

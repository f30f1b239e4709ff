// Layout classes of the contact windows: controls and event connections only;
// the behaviour lives in the classes derived from them.
#pragma once

#include <wx/dialog.h>

class UI_FellowTouchDialog : public wxDialog {
public:
    UI_FellowTouchDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name);
    ~UI_FellowTouchDialog() override;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
};

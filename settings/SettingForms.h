// Layout classes of the settings and maintenance dialogs: controls and event
// connections only; the behaviour lives in the classes derived from them.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

class UI_SettingDialog : public wxDialog {
public:
    UI_SettingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name);
};

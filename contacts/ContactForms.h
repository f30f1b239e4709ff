// Layout classes of the contact windows: controls and event connections only;
// the behaviour lives in the classes derived from them.
#pragma once

#include <wx/panel.h>

class UI_FellowPane : public wxPanel {
public:
    UI_FellowPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

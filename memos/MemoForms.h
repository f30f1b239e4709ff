// Layout class of the memo pane: controls and event connections only; the
// behaviour lives in the class derived from it.
#pragma once

#include <wx/panel.h>

class UI_NotebookPane : public wxPanel {
public:
    UI_NotebookPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

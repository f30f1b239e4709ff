// Layout classes of the income and expense windows: controls and event connections only;
// the behaviour lives in the classes derived from them.
#pragma once

#include <wx/panel.h>

class UI_FinancePane : public wxPanel {
public:
    UI_FinancePane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

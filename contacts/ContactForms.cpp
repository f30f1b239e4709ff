#include "contacts/ContactForms.h"

UI_FellowPane::UI_FellowPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style)
    : wxPanel(parent, id, pos, size, style)
{}

#include "contacts/ContactForms.h"

UI_FellowTouchDialog::UI_FellowTouchDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    Connect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FellowTouchDialog::OnClose), nullptr, this);
}

UI_FellowTouchDialog::~UI_FellowTouchDialog()
{
    Disconnect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FellowTouchDialog::OnClose), nullptr, this);
}

#include "finance/FinanceForms.h"

UI_FinancePane::UI_FinancePane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style)
    : wxPanel(parent, id, pos, size, style)
{}

UI_FinanceDialog::UI_FinanceDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    Connect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FinanceDialog::OnClose), nullptr, this);
}

UI_FinanceDialog::~UI_FinanceDialog()
{
    Disconnect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FinanceDialog::OnClose), nullptr, this);
}

#include "finance/FinanceForms.h"

UI_FinancePane::UI_FinancePane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style)
    : wxPanel(parent, id, pos, size, style)
{}

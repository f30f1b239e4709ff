#include "finance/FinancePane.h"

#include "app/GlobalConfig.h"

FinancePane::FinancePane(wxWindow* parent)
    : UI_FinancePane(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                     wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE)
{
    ApplySkin();
}

void FinancePane::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

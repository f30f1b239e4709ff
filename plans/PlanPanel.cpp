#include "plans/PlanPanel.h"

#include "app/GlobalConfig.h"

PlanPanel::PlanPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1), wxTAB_TRAVERSAL)
{
    ApplySkin();
}

void PlanPanel::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

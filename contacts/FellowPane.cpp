#include "contacts/FellowPane.h"

#include "app/GlobalConfig.h"

FellowPane::FellowPane(wxWindow* parent)
    : UI_FellowPane(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                    wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE)
{
    ApplySkin();
}

void FellowPane::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

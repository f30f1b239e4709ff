#include "memos/NotebookPane.h"

#include "app/GlobalConfig.h"

NotebookPane::NotebookPane(wxWindow* parent)
    : UI_NotebookPane(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                      wxTAB_TRAVERSAL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)
{
    ApplySkin();
}

void NotebookPane::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

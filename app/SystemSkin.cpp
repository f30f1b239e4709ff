#include "app/SystemSkin.h"

#include <wx/window.h>

#include "app/GlobalConfig.h"

SystemSkin::SystemSkin()
    : m_bgColour(new wxColour(218, 231, 184)), m_editBgColour(new wxColour(255, 255, 244))
{
}

SystemSkin::~SystemSkin()
{
    delete m_bgColour;
    m_bgColour = nullptr;
    delete m_editBgColour;
    m_editBgColour = nullptr;
}

void PaintSkin(std::initializer_list<wxWindow*> background, std::initializer_list<wxWindow*> edit)
{
    const wxColour& backgroundColour = *GlobalConfig::m_systemSkin->m_bgColour;
    const wxColour& editColour = *GlobalConfig::m_systemSkin->m_editBgColour;
    for (wxWindow* w : background)
        w->SetBackgroundColour(backgroundColour);
    for (wxWindow* w : edit)
        w->SetBackgroundColour(editColour);
}

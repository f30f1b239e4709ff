#include "app/SystemSkin.h"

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

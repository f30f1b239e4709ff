// The program's two colours: pale green behind windows, panels and buttons;
// off-white behind the places where the user types or reads lists.
#pragma once

#include <wx/colour.h>

class SystemSkin {
public:
    SystemSkin();
    virtual ~SystemSkin();
    SystemSkin(const SystemSkin&) = delete;
    SystemSkin& operator=(const SystemSkin&) = delete;

    wxColour* m_bgColour;      // RGB(218,231,184)
    wxColour* m_editBgColour;  // RGB(255,255,244)
};

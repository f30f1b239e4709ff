// The program's two colours: pale green behind windows, panels and buttons;
// off-white behind the places where the user types or reads lists.
#pragma once

#include <initializer_list>

#include <wx/colour.h>

class wxWindow;

class SystemSkin {
public:
    SystemSkin();
    virtual ~SystemSkin();
    SystemSkin(const SystemSkin&) = delete;
    SystemSkin& operator=(const SystemSkin&) = delete;

    wxColour* m_bgColour;      // RGB(218,231,184)
    wxColour* m_editBgColour;  // RGB(255,255,244)
};

// Paints `background` windows in the program's background colour and the
// `edit` ones, where the user types or reads lists, in its edit colour.
void PaintSkin(std::initializer_list<wxWindow*> background, std::initializer_list<wxWindow*> edit);

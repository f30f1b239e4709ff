// The pictures compiled into the program, found by their resource names the
// way the program's resources are named elsewhere ("lumak" is the window and
// tray icon).  Nothing is read from files.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

// The icon of that name; an invalid icon for a name the program lacks.
wxIcon LoadIconResource(const wxString& name);

// The toolbar pictures: "memo", "plan", "contact", "finance"; an invalid
// bitmap for a name the program lacks.
wxBitmap LoadBitmapResource(const wxString& name);

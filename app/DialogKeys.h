// Keys every dialog answers the same way.
#pragma once

#include <wx/dialog.h>
#include <wx/event.h>

// Escape closes `dialog` as its close box does.  The toolkit turns Escape
// into a click on a Cancel (or OK) button only, so under GTK a dialog
// without one, such as the password, tips and about boxes, would stay up.
inline void CloseOnEscape(wxDialog* dialog)
{
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            dialog->Close();
        else
            event.Skip();
    });
}

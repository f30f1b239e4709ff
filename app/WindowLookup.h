// Finding the program's windows by their window names.
#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

// The first window, top-level or child, whose window name is `name`.  Only
// names count: the toolkit's own lookup by name falls back to labels, and a
// button or pane labelled like a window name must never be closed in its
// place.  Windows already on their way out are passed over.
wxWindow* FindWindowNamed(const wxString& name);
// The same among the windows named `name` for which `which` says yes (an
// editor of one record among the open editors of its kind).
wxWindow* FindWindowNamed(const wxString& name, const std::function<bool(wxWindow*)>& which);

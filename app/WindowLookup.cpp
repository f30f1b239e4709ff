#include "app/WindowLookup.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

wxWindow* FindIn(wxWindow* window, const wxString& name, const std::function<bool(wxWindow*)>& which)
{
    // A window closed with Destroy lingers until the next idle time.
    if (window->IsBeingDeleted() || wxTheApp->IsScheduledForDestruction(window))
        return nullptr;
    if (window->GetName() == name && which(window))
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* found = FindIn(child, name, which))
            return found;
    return nullptr;
}

} // namespace

wxWindow* FindWindowNamed(const wxString& name)
{
    return FindWindowNamed(name, [](wxWindow*) { return true; });
}

wxWindow* FindWindowNamed(const wxString& name, const std::function<bool(wxWindow*)>& which)
{
    for (wxWindow* top : wxTopLevelWindows)
        if (wxWindow* found = FindIn(top, name, which))
            return found;
    return nullptr;
}

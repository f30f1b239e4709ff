// Windows of the main window's panes under test: a frame shown at a size the
// window manager has settled, the events a pane's list sends, its pop-up
// menu opened by a right click, and where the focus is.
#pragma once

#include <dlfcn.h>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/treebase.h>
#include <wx/utils.h>

#include "tests/support/GuiTest.h"
#include "tests/support/PopupScript.h"

namespace testsupport {

// Shows `frame` and waits until it has `size`: the window manager gives the
// frame its size a little later, after a first report of a tiny one.
inline void ShowAtSize(wxFrame* frame, const wxSize& size)
{
    frame->Show();
    for (int i = 0, steady = 0; i < 300 && steady < 10; ++i) {
        wxMilliSleep(10);
        Flush();
        steady = frame->GetSize() == size ? steady + 1 : 0;
    }
    frame->SendSizeEvent();
    Flush();
}

// A list event as the tree-list control sends it: its id, the control as
// object.  (A template, so the toolkit's control of the same name need not
// be kept apart here.)
template <class Tree>
void SendTreeEvent(Tree* tree, wxEventType type, const wxTreeItemId& item)
{
    wxTreeEvent event(type, tree->GetId());
    event.SetEventObject(tree);
    event.SetItem(item);
    tree->GetEventHandler()->ProcessEvent(event);
}

// Opens the pane's pop-up menu by a right click on `item` in its list (null:
// empty space) and chooses `choose` from it (0: nothing); returns the items
// offered, each with whether it was enabled.
template <class Tree>
std::vector<std::pair<wxString, bool>> RightClick(wxWindow* pane, Tree* tree,
                                                  const wxTreeItemId& item, int choose = 0)
{
    PopupScript script(pane);
    script.choose = choose;
    // The control selects what is under the pointer, or nothing, first.
    if (item.IsOk()) {
        tree->SelectItem(item);
    } else {
        tree->UnselectAll();
        SendTreeEvent(tree, wxEVT_TREE_SEL_CHANGED, wxTreeItemId());
    }
    SendTreeEvent(tree, wxEVT_TREE_ITEM_RIGHT_CLICK, item);
    EXPECT_TRUE(script.opened);
    return script.items;
}

// The widget that has the focus within `frame`.  Asked of GTK itself: the
// toolkit's FindFocus answers only while the frame is the active window,
// which another test's window may take meanwhile.
inline void* FocusIn(wxWindow* frame)
{
    using GetFocus = void* (*)(void*);
    static const auto getFocus =
        reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    return getFocus ? getFocus(frame->GetHandle()) : nullptr;
}

} // namespace testsupport

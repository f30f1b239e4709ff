// Windows of the main window's panes under test: a frame shown at a size the
// window manager has settled, the events a pane's list sends, and the pop-up
// menus a pane opens.
#pragma once

#include <dlfcn.h>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/treebase.h>
#include <wx/utils.h>

#include "tests/support/GuiTest.h"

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

// Runs a pop-up menu that the pane opens: records which items it offers and
// whether each is enabled, then chooses one (or none) the way a click does.
// GTK offers no toolkit call for this, so the menu's own GTK functions are
// looked up in the running process.
class PopupScript {
public:
    explicit PopupScript(wxWindow* pane) : m_pane(pane)
    {
        m_pane->Bind(wxEVT_MENU_OPEN, &PopupScript::OnOpen, this);
        m_timer.Bind(wxEVT_TIMER, &PopupScript::OnTimer, this);
    }
    ~PopupScript() { m_pane->Unbind(wxEVT_MENU_OPEN, &PopupScript::OnOpen, this); }

    // 0 closes the menu without choosing.
    int choose = 0;
    bool opened = false;
    std::vector<std::pair<wxString, bool>> items;  // label, enabled

private:
    void OnOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (!event.GetMenu() || opened)
            return;
        opened = true;
        m_menu = event.GetMenu();
        for (wxMenuItem* item : m_menu->GetMenuItems())
            items.emplace_back(item->GetItemLabelText(), item->IsEnabled());
        // Not from inside the menu's own mapping.
        m_timer.StartOnce(50);
    }

    void OnTimer(wxTimerEvent&)
    {
        using Activate = void (*)(void*, void*, int);
        using Cancel = void (*)(void*);
        static const auto activate =
            reinterpret_cast<Activate>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_activate_item"));
        static const auto cancel =
            reinterpret_cast<Cancel>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_cancel"));
        ASSERT_TRUE(activate && cancel);
        wxMenuItem* item = choose ? m_menu->FindItem(choose) : nullptr;
        if (item)
            activate(m_menu->m_menu, item->GetMenuItem(), 1);
        else
            cancel(m_menu->m_menu);
    }

    wxWindow* m_pane;
    wxMenu* m_menu = nullptr;
    wxTimer m_timer;
};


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

} // namespace testsupport

// Runs a pop-up menu as a user would, for the windows that open one.  A test
// program that uses it is marked POPUP (tests/CMakeLists.txt), so that no
// other program's menu holds the display's pointer grab meanwhile.
#pragma once

#include <dlfcn.h>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace testsupport {

// Runs a pop-up menu that a window opens: records which items it offers and
// whether each is enabled, then chooses one (or none) the way a click does.
// GTK offers no toolkit call for this, so the menu's own GTK functions are
// looked up in the running process.
class PopupScript {
public:
    explicit PopupScript(wxWindow* window) : m_window(window)
    {
        m_window->Bind(wxEVT_MENU_OPEN, &PopupScript::OnOpen, this);
        m_timer.Bind(wxEVT_TIMER, &PopupScript::OnTimer, this);
    }
    ~PopupScript() { m_window->Unbind(wxEVT_MENU_OPEN, &PopupScript::OnOpen, this); }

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

    wxWindow* m_window;
    wxMenu* m_menu = nullptr;
    wxTimer m_timer;
};

} // namespace testsupport

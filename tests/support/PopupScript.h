// Runs a pop-up menu as a user would, for the windows that open one.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace testsupport {

// One pop-up menu at a time on the display.  A menu grabs the pointer and the
// keyboard, and the test programs run side by side on one display: a menu
// that pops up while another program's menu holds the grab is never shown.
// So each menu waits for this lock on the display, and gives it up only once
// the server has seen its own grab released.
class DisplayMenuLock {
public:
    DisplayMenuLock()
    {
        std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        for (char& c : display)
            if (c == '/' || c == ':')
                c = '_';
        m_fd = open(("/tmp/razuzaza-test-menu" + display + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
        if (m_fd >= 0)
            flock(m_fd, LOCK_EX);
    }
    ~DisplayMenuLock()
    {
        using DefaultDisplay = void* (*)();
        using Sync = void (*)(void*);
        static const auto defaultDisplay =
            reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
        static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
        if (defaultDisplay && sync && defaultDisplay())
            sync(defaultDisplay());
        if (m_fd >= 0) {
            flock(m_fd, LOCK_UN);
            close(m_fd);
        }
    }
    DisplayMenuLock(const DisplayMenuLock&) = delete;
    DisplayMenuLock& operator=(const DisplayMenuLock&) = delete;

private:
    int m_fd = -1;
};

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

    DisplayMenuLock m_lock;
    wxWindow* m_window;
    wxMenu* m_menu = nullptr;
    wxTimer m_timer;
};

} // namespace testsupport

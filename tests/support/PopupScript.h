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

// A pop-up menu opens only when it can grab the pointer, and the test
// programs run side by side on one display: a menu of one program up at the
// moment another pops one up makes the second silently stay shut.  Each
// program waits for its turn at a lock on a file named after the display and
// holds it while its menu is up; the turn ends once the display server has
// seen the menu let go of the pointer.
class DisplayTurn {
public:
    DisplayTurn()
    {
        std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        for (char& c : display)
            if (c == '/' || c == ':')
                c = '_';
        const std::string path = "/tmp/raz-popup-turn" + display + ".lock";
        m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            ADD_FAILURE() << "cannot open " << path;
            return;
        }
        // A program that dies holding the lock loses it with its descriptor.
        for (int waited = 0; flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += 10) {
            if (waited >= 60000) {
                ADD_FAILURE() << "no turn at the display's pop-up menus after a minute";
                close(m_fd);
                m_fd = -1;
                return;
            }
            usleep(10000);
        }
    }
    ~DisplayTurn()
    {
        if (m_fd < 0)
            return;
        using DefaultDisplay = void* (*)();
        using Sync = void (*)(void*);
        static const auto defaultDisplay =
            reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
        static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
        if (defaultDisplay && sync && defaultDisplay())
            sync(defaultDisplay());
        flock(m_fd, LOCK_UN);
        close(m_fd);
    }
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

private:
    int m_fd = -1;
};

// Runs a pop-up menu that a window opens: records which items it offers and
// whether each is enabled, then chooses one (or none) the way a click does.
// GTK offers no toolkit call for this, so the menu's own GTK functions are
// looked up in the running process.  It holds the display's turn for menus
// from its making to its end: make it before the menu is asked for.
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

    DisplayTurn m_turn;
    wxWindow* m_window;
    wxMenu* m_menu = nullptr;
    wxTimer m_timer;
};

} // namespace testsupport

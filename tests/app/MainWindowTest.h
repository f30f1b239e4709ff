// What the main window's tests share: a program folder with its settings
// loaded the way the start-up loads them, and ways to command the window as
// its menus and toolbar do.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/menu.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/GlobalConfig.h"
#include "app/MainFrame.h"
#include "app/VarnelApp.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

namespace mainwindow {

// A menu command as the toolkit sends it when the user picks the item: a
// check or radio item is switched first and the event carries its state.
inline void Command(wxFrame* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    if (wxMenuItem* item = frame->GetMenuBar()->FindItem(id)) {
        if (item->IsCheck())
            item->Check(!item->IsChecked());
        else if (item->IsRadio())
            item->Check(true);
        event.SetInt(item->IsCheckable() ? item->IsChecked() : 0);
    }
    frame->ProcessWindowEvent(event);
}

// The names of the panes the docking manager shows.
inline std::vector<wxString> ShownPanes(wxFrame* frame)
{
    std::vector<wxString> shown;
    wxAuiPaneInfoArray& panes = wxAuiManager::GetManager(frame)->GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].IsShown() && panes[i].window->IsShown())
            shown.push_back(panes[i].name);
    return shown;
}

// Lets the window manager and the toolkit finish what they were doing.
inline void Settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i) {
        testsupport::Flush();
        wxMilliSleep(20);
    }
    testsupport::Flush();
}

// The main window maximised by the window manager and laid out at the size
// that gave it (the display's whole width: the test display has no panels).
inline bool Maximised(wxFrame* frame)
{
    wxSize granted;
    return frame->IsMaximized() && testsupport::LaidOut(frame, &granted) && granted.x == wxGetDisplaySize().x;
}

// Waits until the window manager has mapped a window just shown.  The
// toolkit takes a map notice that arrives after the window was hidden again
// as "shown" (GTK keeps no other record of it), so a test that hides a
// window right after showing it must wait for the map first.  GTK's own
// calls are looked up at run time: the toolkit has GTK loaded, and its
// headers are not part of the build.
inline void WaitUntilMapped(wxWindow* window)
{
    using WidgetWindow = void* (*)(void*);
    using WindowState = int (*)(void*);
    static auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto windowState = reinterpret_cast<WindowState>(dlsym(RTLD_DEFAULT, "gdk_window_get_state"));
    ASSERT_TRUE(widgetWindow && windowState);
    const int withdrawn = 1;  // GDK_WINDOW_STATE_WITHDRAWN, cleared by the map notice
    // A window manager that reparents the window unmaps and maps it again
    // on the way: the map must hold for a tenth of a second.
    wxLongLong mappedSince = -1;
    const bool mapped = testsupport::WaitUntil([&] {
        void* gdkWindow = widgetWindow(window->GetHandle());
        if (!gdkWindow || (windowState(gdkWindow) & withdrawn)) {
            mappedSince = -1;
            return false;
        }
        const wxLongLong now = wxGetLocalTimeMillis();
        if (mappedSince < 0)
            mappedSince = now;
        return now - mappedSince >= 100;
    });
    EXPECT_TRUE(mapped) << "the window was never mapped";
}

// Main windows that are not on their way out.
inline int CountMainFrames()
{
    int n = 0;
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<MainFrame*>(w) && !w->IsBeingDeleted() && !wxTheApp->IsScheduledForDestruction(w))
            ++n;
    return n;
}

class Fixture : public testing::Test {
protected:
    // Writes the settings file and loads it as the start-up does.  Keys the
    // file lacks keep the values a fresh process would have.
    void Load(const wxString& ini)
    {
        GlobalConfig::m_autoBackupDb = false;
        GlobalConfig::m_sysTray = false;
        GlobalConfig::m_toolbarStyle = 0;
        GlobalConfig::m_statusBar = false;
        GlobalConfig::m_showTips = true;
        folder.WriteFile("razuzaza.ini", ini);
        ASSERT_TRUE(GlobalConfig::LoadConfig());
    }

    wxString Ini() const { return folder.ReadFile("razuzaza.ini"); }

    // A main window built and shown, without its tray and reminder services.
    MainFrame* Build()
    {
        frame = new MainFrame;
        frame->Show();
        EXPECT_TRUE(testsupport::WaitUntil([&] { return Maximised(frame); })) << "never maximised";
        Settle();
        return frame;
    }

    void TearDown() override
    {
        // Whatever main window a test left running is shut down; those it
        // shut down itself are gone by now or about to go.
        const std::vector<wxWindow*> tops(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        for (wxWindow* top : tops) {
            auto* main = dynamic_cast<MainFrame*>(top);
            if (main && !main->IsShutDown()) {
                EXPECT_TRUE(main->Shutdown());
            }
        }
        testsupport::Flush();
        EXPECT_EQ(CountMainFrames(), 0);
        GlobalConfig::ReleaseGlobals();
    }

    testsupport::ProgramFolder folder;
    MainFrame* frame = nullptr;
};

} // namespace mainwindow

// The main window.  For now only the frame itself: the panes, menus, toolbar,
// status bar, tray icon and reminders come with the main window's own work.
#pragma once

#include <wx/frame.h>

class MainFrame : public wxFrame {
public:
    MainFrame();

    // Called by the application right after it has shown a new main window.
    void InitTrayAndReminders();
    // Ends the window: closing it ends the program.
    void Shutdown();

private:
    void ApplySkin();
    void OnClose(wxCloseEvent& event);
};

// The application object: start-up in the program's folder, the single
// instance, the login, the main window, and the release at exit.
#pragma once

#include <wx/app.h>

class MainFrame;
class InstanceLock;

// The main window built last; the tray icon reaches the main window through
// it.  After a language switch it names the new window.
extern MainFrame* g_mainFrame;

class VarnelApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    // Builds a new main window and sets it up, shutting the current one down
    // first (the new one comes once that shut-down has gone through, which
    // may be after this returns); when that shut-down is refused the current
    // window stays and no new one is built.  Static, as the language switch reaches it from the
    // main window whatever the application object is.
    static void CreateMainFrame();

private:
    void Release();
    bool Refuse();

    InstanceLock* m_checker = nullptr;
};

wxDECLARE_APP(VarnelApp);

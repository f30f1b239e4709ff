// The tray icon: keeps the program within reach while the main window is
// hidden.  A double click or "打开禄麦助理" shows the main window again;
// "退出" shuts the whole program down.  One per main window, from its set-up
// to its shut-down; it reaches the window only through g_mainFrame, so after
// a language switch it acts on the new one.
#pragma once

#include <wx/taskbar.h>

class wxDialog;

class VarnelTaskIcon : public wxTaskBarIcon {
public:
    enum { ID_OPEN = 2000, ID_EXIT = 2001 };

    VarnelTaskIcon();
    ~VarnelTaskIcon() override;

    // Puts the icon in the tray.  False when the desktop has no tray to show
    // it in: the toolkit then reports success while nothing appears, so the
    // tray's presence is asked first.
    bool Place(const wxIcon& icon, const wxString& tooltip);
    // Whether the user can see the icon and so reach the program through it.
    bool IsPlaced() const { return m_placed; }
    // Takes the icon out of the tray.
    void Remove();

    // The tray menu: 打开禄麦助理, a separator, 退出.
    wxMenu* CreatePopupMenu() override;

    // Whether the desktop shows tray icons.  wxGTK's icon lives in the X11
    // system tray; GNOME and a bare X server have none.
    static bool TrayAvailable();
    // Tests stand in for a desktop with (or without) a tray; null gives the
    // desktop's own answer back.
    static void SetTrayAvailableForTests(const bool* available);

private:
    void OnMenuOpen(wxCommandEvent& event);
    void OnMenuExit(wxCommandEvent& event);
    void OnLeftDoubleClick(wxTaskBarIconEvent& event);
    void OnMenuClick(wxTaskBarIconEvent& event);
    void ShowMainFrame();

    bool m_placed = false;
    // The hidden window the tray menu pops up on; made at the first click.
    wxDialog* m_menuHost = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The tray icon of the running main window; null outside its life.
extern VarnelTaskIcon* g_taskBarIcon;

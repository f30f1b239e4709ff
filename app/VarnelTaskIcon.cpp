#include "app/VarnelTaskIcon.h"

#include <memory>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include "app/MainFrame.h"
#include "app/VarnelApp.h"

VarnelTaskIcon* g_taskBarIcon = nullptr;

namespace {

int g_trayForTests = -1;  // -1: ask the desktop

} // namespace

wxBEGIN_EVENT_TABLE(VarnelTaskIcon, wxTaskBarIcon)
    EVT_MENU(VarnelTaskIcon::ID_OPEN, VarnelTaskIcon::OnMenuOpen)
    EVT_MENU(VarnelTaskIcon::ID_EXIT, VarnelTaskIcon::OnMenuExit)
    EVT_TASKBAR_LEFT_DCLICK(VarnelTaskIcon::OnLeftDoubleClick)
    EVT_TASKBAR_CLICK(VarnelTaskIcon::OnMenuClick)
wxEND_EVENT_TABLE()

VarnelTaskIcon::VarnelTaskIcon() = default;

VarnelTaskIcon::~VarnelTaskIcon()
{
    if (m_menuHost) {
        m_menuHost->PopEventHandler();
        m_menuHost->Destroy();
    }
}

bool VarnelTaskIcon::TrayAvailable()
{
    if (g_trayForTests >= 0)
        return g_trayForTests == 1;
    return wxTaskBarIcon::IsAvailable();
}

void VarnelTaskIcon::SetTrayAvailableForTests(const bool* available)
{
    g_trayForTests = available ? int(*available) : -1;
}

bool VarnelTaskIcon::Place(const wxIcon& icon, const wxString& tooltip)
{
    m_placed = TrayAvailable() && SetIcon(icon, tooltip);
    return m_placed;
}

void VarnelTaskIcon::Remove()
{
    if (IsIconInstalled())
        RemoveIcon();
    m_placed = false;
}

wxMenu* VarnelTaskIcon::CreatePopupMenu()
{
    auto* menu = new wxMenu;
    menu->Append(ID_OPEN, _(L"打开") + _(L"禄麦助理"));
    menu->AppendSeparator();
    menu->Append(ID_EXIT, _(L"退出"));
    return menu;
}

// wxGTK drops the commands of a menu while any modal dialog runs, unless the
// menu was popped up on a dialog; the toolkit pops the tray menu up on a
// hidden frame of its own, so 退出 did nothing while an editor was open.  The
// menu goes up on a hidden dialog instead, which hands its events to the icon
// as the toolkit's frame does.
void VarnelTaskIcon::OnMenuClick(wxTaskBarIconEvent&)
{
    std::unique_ptr<wxMenu> menu(CreatePopupMenu());
    if (!m_menuHost) {
        m_menuHost = new wxDialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0);
        m_menuHost->PushEventHandler(this);
    }
    m_menuHost->PopupMenu(menu.get());
}

void VarnelTaskIcon::ShowMainFrame()
{
    if (!g_mainFrame)
        return;
    // Un-minimise before showing: GTK remembers a minimise made while the
    // window was shown and maps it minimised again, and the minimise that
    // then arrives would send the window straight back to the tray.
    g_mainFrame->Iconize(false);
    g_mainFrame->Show();
    g_mainFrame->Raise();
}

void VarnelTaskIcon::OnMenuOpen(wxCommandEvent&)
{
    ShowMainFrame();
}

void VarnelTaskIcon::OnLeftDoubleClick(wxTaskBarIconEvent&)
{
    ShowMainFrame();
}

void VarnelTaskIcon::OnMenuExit(wxCommandEvent&)
{
    // The shut-down removes this very icon; run it once the menu and this
    // handler have returned, never inside them.
    wxTheApp->CallAfter([] {
        if (g_mainFrame)
            g_mainFrame->Shutdown();
    });
}

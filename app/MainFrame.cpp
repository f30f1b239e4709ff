#include "app/MainFrame.h"

#include <wx/intl.h>

#include "app/GlobalConfig.h"

MainFrame::MainFrame()
    : wxFrame(nullptr, 1017, _(L"禄麦助理"), wxDefaultPosition, wxSize(640, 480),
              wxDEFAULT_FRAME_STYLE)
{
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Centre(wxBOTH);
    ApplySkin();
}

void MainFrame::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

void MainFrame::InitTrayAndReminders() {}

void MainFrame::Shutdown()
{
    Destroy();
}

void MainFrame::OnClose(wxCloseEvent&)
{
    Shutdown();
}

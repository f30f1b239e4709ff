#include "app/VarnelApp.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/GlobalConfig.h"
#include "app/HeadlessDialogs.h"
#include "app/InstanceLock.h"
#include "app/MainFrame.h"
#include "app/Messages.h"
#include "app/SplashDialog.h"
#include "settings/TipsDialog.h"

MainFrame* g_mainFrame = nullptr;

bool VarnelApp::OnInit()
{
    KeepToolkitLogOffScreen();
    InstallHeadlessDialogs();

    // The program's files lie beside it, whatever the current directory.
    // Should the folder not be reachable, start-up goes on and the settings
    // load names what is missing.
    {
        wxLogNull quiet;
        const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
        wxSetWorkingDirectory(exe.GetPath(wxPATH_GET_VOLUME));
    }

    // (A build whose SQLite does not encrypt fails here too: the database
    // helper refuses to open the file.)
    if (!GlobalConfig::LoadConfig()) {
        wxMessageBox(_("Can't initialize the system!"), _("Error"), wxOK | wxCENTRE);
        return Refuse();
    }

    // The instance name is never translated: two language settings must not
    // let two instances run.  Should the lock not be made, start-up goes on.
    const wxString name = wxString::Format(wxS("RaZuzAza_MainFrame-%s"), wxGetUserId());
    m_checker = new InstanceLock(wxFileName(wxGetHomeDir(), name).GetFullPath());
    if (m_checker->IsAnotherRunning()) {
        ShowMessage(_(L"已经有一个禄麦助理实例在运行了！"));
        return Refuse();
    }

    wxInitAllImageHandlers();

    if (GlobalConfig::m_needLogin) {
        auto* login = new SplashDialog(nullptr);
        const int result = login->ShowModal();
        login->Destroy();
        if (result != 0)
            return Refuse();
    }

    CreateMainFrame();

    // (The user may have left through the tray while the first reminder
    // check kept its window open.)
    if (GlobalConfig::m_showTips && g_mainFrame && !g_mainFrame->IsShuttingDown()) {
        TipsDialog tips(GetTopWindow());
        tips.ShowModal();
        tips.Destroy();
    }
    ReportHeadless(wxS("running"));
    return true;
}

int VarnelApp::OnExit()
{
    Release();
    wxApp::OnExit();
    return 0;
}

void VarnelApp::Release()
{
    delete m_checker;
    m_checker = nullptr;
    GlobalConfig::ReleaseGlobals();
    RemoveHeadlessDialogs();
}

// The toolkit skips OnExit when OnInit fails, so a refused start releases
// here what it has taken, the instance lock first (a refused login must not
// leave the lock behind).
bool VarnelApp::Refuse()
{
    Release();
    return false;
}

namespace {

void BuildMainFrame()
{
    g_mainFrame = new MainFrame;
    wxTheApp->SetTopWindow(g_mainFrame);
    g_mainFrame->Show();
    g_mainFrame->InitTrayAndReminders();
}

} // namespace

void VarnelApp::CreateMainFrame()
{
    // The new window is built once the current one's shut-down has gone
    // through.  A window whose editor refused to close stays, and no second
    // main window is built beside it.
    if (g_mainFrame)
        g_mainFrame->Shutdown(BuildMainFrame);
    else
        BuildMainFrame();
}

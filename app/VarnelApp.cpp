#include "app/VarnelApp.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "app/Database.h"
#include "app/Messages.h"

bool VarnelApp::OnInit()
{
    // The program's files lie beside it, whatever the current directory.
    wxSetWorkingDirectory(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());

    const wxString problem = EncryptionProblem();
    if (!problem.empty()) {
        wxMessageBox(problem, wxS("Error"), wxOK | wxCENTRE);
        return false;
    }
    bool ok = RunDatabaseAction([](wxSQLite3Database& db) {
        wxSQLite3ResultSet rs = db.ExecuteQuery("select value from TConfig where name = 'needlogin'");
        rs.NextRow();
    });
    if (!ok) {
        wxMessageBox(wxS("Can't initialize the system!"), wxS("Error"), wxOK | wxCENTRE);
        return false;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, _(L"禄麦助理"));
    frame->Show();
    return true;
}

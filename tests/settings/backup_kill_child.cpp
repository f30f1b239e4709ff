// The child that backup_kill_test kills: in a program folder, it backs the
// database up (or restores it: copy, check, carry, replace) over and over,
// as the program does, until it is killed.  It writes "ready" on stdout when the first copy is about to
// start and one character after each operation that went through; dialogs
// are written to stderr instead of being shown (the headless switch).
//
//   backup_kill_child backup FOLDER KEEP
//   backup_kill_child restore FOLDER SOURCE...
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include <wx/app.h>
#include <wx/init.h>

#include "app/GlobalConfig.h"
#include "app/HeadlessDialogs.h"
#include "app/Database.h"
#include "settings/DatabaseBackup.h"

namespace {

class ChildApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void Say(const char* text)
{
    const size_t n = std::strlen(text);
    if (write(1, text, n) != ssize_t(n))
        std::_Exit(5);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    wxApp::SetInstance(new ChildApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    InstallHeadlessDialogs();
    if (chdir(argv[2]) != 0)
        return 2;
    const wxString mode = argv[1];
    // The key is derived once per process, on the first open: done before
    // "ready", so that the kills spread over the copies and not over that.
    if (!EncryptionProblem().empty())
        return 2;
    if (mode == "backup") {
        GlobalConfig::m_numOfBkFiles = std::atoi(argv[3]);
        Say("ready\n");
        for (;;) {
            if (!MakeAutomaticBackup())
                return 3;
            Say("b");
        }
    }
    if (mode == "restore") {
        Say("ready\n");
        for (int i = 3;; i = i + 1 < argc ? i + 1 : 3) {
            RestoreCandidate candidate(argv[i]);
            if (candidate.Check() != RestoreSource::Valid)
                return 3;
            wxString error;
            if (!candidate.Restore(&error))
                return 4;
            Say("r");
        }
    }
    return 2;
}

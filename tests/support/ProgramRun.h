// The real program started as a child process in a temporary program folder
// (tests/support/ProgramFolder), with its own HOME and its dialogs answered
// unattended (RAZ_HEADLESS_DIALOGS, app/HeadlessDialogs.h: each dialog comes
// back as a line on stderr).  The test target passes the built program as
// RAZ_PROGRAM_BINARY; InstallProgram copies it into the folder.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include <wx/string.h>

namespace testsupport {

class ProgramFolder;

// Puts the built program into the folder; false when it cannot be copied.
bool InstallProgram(const ProgramFolder& folder, const wxString& binary);

// One run of the program.  Started from `cwd`, never from its own folder;
// `env` adds to the few variables passed on (display, language, sanitizer
// options, PATH).
class ProgramRun {
public:
    ProgramRun(const ProgramFolder& folder, const char* cwd = "/", std::vector<std::string> env = {});
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The dialog and report lines the program has written so far; the rest
    // of its stderr is the toolkit's and the sanitizers' business.
    std::vector<wxString> Lines() const;
    wxString Log() const;

    // Waits until the program has written `line` (false when it ended or a
    // long time passed first).
    bool WaitForLine(const wxString& line);
    // Waits until the program has written `count` lines.
    bool WaitForLines(size_t count);

    // The exit status once the program has ended on its own; -1 when it was
    // still running after a long wait.
    int WaitForExit();
    bool Running();
    void Stop();

    // Waits until a window of the program at least `width` pixels wide is
    // shown (the maximised main window: the display's width).  False when
    // that never happened.
    bool WaitForShownWindow(int width);

    // Waits for a window of the program to be shown, has the window manager
    // activate it and waits until it holds the keyboard focus, so that keys
    // the test then types go to it.  False when that never happened.
    bool FocusItsWindow();

    pid_t Pid() const { return m_pid; }

private:
    static int s_runs;
    wxString m_log;
    pid_t m_pid = -1;
    int m_status = -1;
};

// One line the program writes for a dialog instead of showing it.
wxString DialogLine(const wxString& title, const wxString& message, const wxString& name = "");

} // namespace testsupport

// Test support for windows: the application object, assertions and log
// errors turned into test failures, and a modal-dialog hook through which a
// test answers message boxes and drives its own dialogs.
#pragma once

#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace testsupport {

struct SeenDialog {
    bool isMessageBox = false;
    wxString name;     // window name
    wxString title;    // title bar text (the caption of a message box)
    wxString message;  // text of a message box, the prompt of a file dialog
};

// Expected modal dialogs, consumed in order.  A dialog that no test expected
// fails the test and is cancelled without being shown.
class Dialogs {
public:
    // The next modal dialog must be a message box; it is answered with
    // `answer` (wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL) without being shown.
    // `meanwhile`, when given, runs while the box is up, before the answer
    // reaches the program (the world changes while the user reads it).
    static void Answer(int answer, std::function<void()> meanwhile = {});
    // The next modal dialog runs for real; `drive` is called inside its modal
    // loop and must end it (a watchdog fails the test and cancels the dialog
    // after a while).
    static void Drive(std::function<void(wxDialog&)> drive);
    // The next modal dialog is answered with `result` without being shown.
    static void Skip(int result);

    static const std::vector<SeenDialog>& Seen();
    static std::vector<wxString> Messages();  // the texts of the message boxes seen
    static size_t Pending();                  // expectations not yet consumed
    static void Reset();                      // forget everything (done after each test)
};

// Runs every idle and pending event until the queue is quiet.
void Flush();

// Runs the event loop until `done` says yes, for at most `seconds`; returns
// what `done` said last.  What a test waits for (the window manager, the
// focus, a timer, a layout at idle time) comes late on a loaded machine, so
// every wait asks for its condition rather than counting rounds, and gives
// up only after a long time.
bool WaitUntil(const std::function<bool()>& done, int seconds = 30);

// A shown top-level window that the toolkit has laid out at the size the
// window manager granted it last (no layout pending); `granted`, when given,
// gets that size (without the window manager's frame).
bool LaidOut(wxWindow* window, wxSize* granted = nullptr);

// A shown top-level window (a frame without bars, a dialog) that the window
// manager and the toolkit are done with: mapped, at the size last asked of
// it, and laid out at that size.  A resize asked for is granted by the
// window manager later, and a grant arriving after the test went on would
// redo the layout under the test's feet.
bool WindowSettled(wxWindow* window);

// For the gtest main of GUI test programs.
int RunGuiTests(int argc, char** argv);

// The wxLog errors seen since the last Reset; a test that expects some reads
// and clears them, otherwise each one fails the test.
std::vector<wxString> TakeLogErrors();
// The wxLog warnings seen since the last test began; a GUI program's default
// log shows them in a box as well.
std::vector<wxString> TakeLogWarnings();

} // namespace testsupport

// Readable wxString values in test failure messages.
#include <ostream>
inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.utf8_str() << '"';
}

// A switch for running the program unattended, as the tests of the whole
// program do: they start the real binary as a child process (from another
// directory, twice for the single-instance check, without a settings file,
// with a broken database), where the test harness's own dialog hook cannot
// reach.  Rather than a second way into the start-up for tests only, the
// program itself runs unchanged and only its modal dialogs are not shown.
//
// With RAZ_HEADLESS_DIALOGS set in the environment, every modal dialog is
// written as one line to stderr instead of being shown:
//     dialog<TAB>window name<TAB>title<TAB>message
// and answered as a user who declines would: OK where a message box has
// nothing else, No or Cancel at a question, Cancel for any other dialog (so
// the login window ends start-up: the switch lets nobody in).  Log messages
// go to stderr as well.
//
// RAZ_HEADLESS_SHOW names windows (window names, separated by commas) that
// are shown for real all the same, after their line: a test of the whole
// program types into them as a user would (the login window, named
// "dialog").  Message boxes are never shown.
#pragma once

#include <wx/string.h>

// Installs the hook when the environment asks for it.
void InstallHeadlessDialogs();
void RemoveHeadlessDialogs();

// One line to stderr when unattended ("running" once start-up is through),
// so a test can tell how far the program got.
void ReportHeadless(const wxString& line);

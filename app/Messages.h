// Message boxes: every one carries the program's caption, is centred and has
// no parent window unless a caller says otherwise.
#pragma once

#include <wx/string.h>

class wxWindow;

// "禄麦助理提醒您"
wxString MessageCaption();

// An information box with an OK button.
void ShowMessage(const wxString& text, wxWindow* parent = nullptr);

// A question with Yes, No and Cancel; returns wxYES, wxNO or wxCANCEL.
int AskYesNoCancel(const wxString& text, wxWindow* parent = nullptr);

// A question with Yes and No, not centred, asked by `parent`; true on Yes.
bool AskYesNo(const wxString& text, wxWindow* parent);

// Sends the toolkit's own log messages to standard error instead of the
// message boxes a GUI program shows for them by default: boxes in English,
// under the toolkit's caption, that the user cannot act on.  Where a failure
// matters the program shows its own message.
void KeepToolkitLogOffScreen();

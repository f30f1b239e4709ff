// The modal runs in progress, and waiting for them to unwind.
//
// wxGTK's EndModal ends only the innermost modal run (it quits the innermost
// main loop, whichever dialog it was called on): ending an outer dialog while
// an inner one runs stops the inner run instead and leaves the outer one
// running for ever, hidden.  Dialogs inside dialogs must therefore be ended
// from the inside out, each only once the run above it has returned.  And
// once a run has returned, the code that started it (a pane's handler, the
// reminder timer's check) goes on: whatever it still uses must outlive it.
#pragma once

#include <functional>
#include <vector>

class wxDialog;

// The dialogs whose modal run has begun and not yet returned, outermost
// first; message boxes count as well.
std::vector<wxDialog*> ModalRuns();

// Runs `then` from the event loop once the modal run of `dialog` has
// returned to its caller (at once, from the event loop, when `dialog` is not
// in a modal run).
void AfterModalRun(wxDialog* dialog, std::function<void()> then);

// Runs `then` from the event loop once no modal run is in progress, so that
// no code that showed a dialog is still on the stack.
void WhenNoModalRun(std::function<void()> then);

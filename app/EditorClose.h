// The close question every record editor asks (memos, plans, contacts,
// contact log, income and expenses).
#pragma once

#include <functional>

class wxDialog;

// Ends an editor's modal run, asking "是否保存更改？" first when its record
// has unsaved changes.  Yes saves and ends the run with 0, No ends it with 1,
// an unchanged record ends with 1 at once.  Returns false when the editor
// stays open: Cancel, or a save that failed, since ending the run then would
// throw the user's changes away while telling them they were kept.
bool ConfirmEditorClose(wxDialog& editor, bool modified, const std::function<bool()>& save);

// Ends the modal run of `editor` with `code`; a dialog that is not in a modal
// run (created but not shown, or shown modeless) is hidden instead.
void EndEditorRun(wxDialog& editor, int code);

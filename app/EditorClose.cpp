#include "app/EditorClose.h"

#include <wx/dialog.h>
#include <wx/intl.h>

#include "app/Messages.h"

void EndEditorRun(wxDialog& editor, int code)
{
    if (editor.IsModal()) {
        editor.EndModal(code);
    } else {
        editor.SetReturnCode(code);
        editor.Hide();
    }
}

bool ConfirmEditorClose(wxDialog& editor, bool modified, const std::function<bool()>& save)
{
    if (!modified) {
        EndEditorRun(editor, 1);
        return true;
    }
    switch (AskYesNoCancel(_(L"是否保存更改？"))) {
    case wxYES:
        if (!save())
            return false;
        EndEditorRun(editor, 0);
        return true;
    case wxNO:
        EndEditorRun(editor, 1);
        return true;
    default:
        return false;
    }
}

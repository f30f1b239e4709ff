// The memo list pane of the main window.  For now an empty panel in the
// program's colours; the list and its search come with the memo editor.
#pragma once

#include "memos/MemoForms.h"

class NotebookPane : public UI_NotebookPane {
public:
    explicit NotebookPane(wxWindow* parent);

    void ApplySkin();
    void RefreshList() {}
};

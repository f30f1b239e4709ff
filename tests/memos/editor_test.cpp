// The memo editor answers a close request by the editors' protocol.
#include <gtest/gtest.h>

#include "memos/NotebookDialog.h"
#include "tests/support/EditorCloseChecks.h"
#include "tests/support/SkinScope.h"

TEST(NotebookDialog, CloseRequestFollowsTheEditorProtocol)
{
    testsupport::SkinScope skin;
    testsupport::CheckEditorCloseProtocol<NotebookDialog>(
        [](wxWindow* parent) { return new NotebookDialog(parent, 0, ""); }, "wn_notebook", wxString(L"记事"));
}

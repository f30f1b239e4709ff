// The memo editor answers a close request by the editors' protocol.
#include <gtest/gtest.h>

#include "app/GlobalConfig.h"
#include "memos/NotebookDialog.h"
#include "tests/support/EditorCloseChecks.h"

TEST(NotebookDialog, CloseRequestFollowsTheEditorProtocol)
{
    GlobalConfig::m_systemSkin = new SystemSkin;
    testsupport::CheckEditorCloseProtocol<NotebookDialog>(
        [](wxWindow* parent) { return new NotebookDialog(parent, 0, ""); }, "wn_notebook", wxString(L"记事"));
    GlobalConfig::ReleaseGlobals();
}

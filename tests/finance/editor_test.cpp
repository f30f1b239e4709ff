// The income and expense editor answers a close request by the editors'
// protocol.
#include <gtest/gtest.h>

#include "finance/FinanceDialog.h"
#include "tests/support/EditorCloseChecks.h"
#include "tests/support/SkinScope.h"

TEST(FinanceDialog, CloseRequestFollowsTheEditorProtocol)
{
    testsupport::SkinScope skin;
    testsupport::CheckEditorCloseProtocol<FinanceDialog>(
        [](wxWindow* parent) { return new FinanceDialog(parent, 0, ""); }, "wn_finance", wxString(L"收支"));
}

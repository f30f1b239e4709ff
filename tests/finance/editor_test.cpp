// The income and expense editor answers a close request by the editors'
// protocol.
#include <gtest/gtest.h>

#include "app/GlobalConfig.h"
#include "finance/FinanceDialog.h"
#include "tests/support/EditorCloseChecks.h"

TEST(FinanceDialog, CloseRequestFollowsTheEditorProtocol)
{
    GlobalConfig::m_systemSkin = new SystemSkin;
    testsupport::CheckEditorCloseProtocol<FinanceDialog>(
        [](wxWindow* parent) { return new FinanceDialog(parent, 0, ""); }, "wn_finance", wxString(L"收支"));
    GlobalConfig::ReleaseGlobals();
}

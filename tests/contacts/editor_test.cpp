// The contact editor and the contact-log entry editor answer a close request
// by the editors' protocol.
#include <gtest/gtest.h>

#include "contacts/FellowDialog.h"
#include "contacts/FellowTouchDialog.h"
#include "tests/support/EditorCloseChecks.h"
#include "tests/support/SkinScope.h"

class ContactEditors : public testing::Test {
protected:
    testsupport::SkinScope m_skin;
};

TEST_F(ContactEditors, ContactEditorFollowsTheEditorProtocol)
{
    testsupport::CheckEditorCloseProtocol<FellowDialog>(
        [](wxWindow* parent) { return new FellowDialog(parent, 1, "7"); }, "wn_fellow", wxString(L"人脉"));
}

TEST_F(ContactEditors, ContactLogEditorFollowsTheEditorProtocol)
{
    testsupport::CheckEditorCloseProtocol<FellowTouchDialog>(
        [](wxWindow* parent) { return new FellowTouchDialog(parent, "7", 0, ""); }, "wn_fellowtouch",
        wxString(L"联系记录"));
}

// The settings and maintenance dialogs the main window opens: their names,
// titles, and a close request (the close box, Escape) that always ends their
// modal run.
#include <functional>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/notebook.h>

#include "app/GlobalConfig.h"
#include "settings/AboutDialog.h"
#include "settings/BackupDialog.h"
#include "settings/PwdDialog.h"
#include "settings/SettingDialog.h"
#include "settings/TipsDialog.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SkinScope.h"

using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::ProgramFolder;

namespace {

class SettingsDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        static const bool handlers = (wxInitAllImageHandlers(), true);
        (void)handlers;
        m_owner = new wxFrame(nullptr, wxID_ANY, "owner");
    }
    void TearDown() override
    {
        m_owner->Destroy();
        Flush();
    }
    testsupport::SkinScope m_skin;
    ProgramFolder m_folder;
    wxFrame* m_owner = nullptr;
};

}  // namespace

TEST_F(SettingsDialogs, CloseRequestEndsTheModalRunAndNeverFails)
{
    struct Case {
        const char* name;
        const wchar_t* title;
        std::function<wxDialog*(wxWindow*)> make;
    };
    const Case cases[] = {
        {"wn_setting", L"系统设置", [](wxWindow* p) { return new SettingDialog(p); }},
        {"wn_backup", L"备份/恢复数据库", [](wxWindow* p) { return new BackupDialog(p); }},
        {"wn_pwd", L"修改密码", [](wxWindow* p) { return new PwdDialog(p); }},
        {"wn_about", L"关于", [](wxWindow* p) { return new AboutDialog(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxDialog* dialog = c.make(m_owner);
        EXPECT_EQ(dialog->GetName(), c.name);
        EXPECT_EQ(dialog->GetTitle(), wxString(c.title));
        bool closed = false;
        Dialogs::Drive([&](wxDialog& d) {
            closed = d.Close(false);
            if (d.IsModal()) {
                ADD_FAILURE() << "still open after the close request";
                d.EndModal(99);
            }
        });
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
        EXPECT_TRUE(closed);
        dialog->Destroy();
        Flush();
    }
}

// None has a Cancel button, the only one GTK's dialogs give Escape to.
TEST_F(SettingsDialogs, EscapeClosesEachAsTheCloseBoxDoes)
{
    struct Case {
        const char* name;
        std::function<wxDialog*(wxWindow*)> make;
    };
    const Case cases[] = {
        {"wn_setting", [](wxWindow* p) { return new SettingDialog(p); }},
        {"wn_backup", [](wxWindow* p) { return new BackupDialog(p); }},
        {"wn_pwd", [](wxWindow* p) { return new PwdDialog(p); }},
        {"wn_tips", [](wxWindow* p) { return new TipsDialog(p); }},
        {"wn_about", [](wxWindow* p) { return new AboutDialog(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxDialog* dialog = c.make(m_owner);
        Dialogs::Drive([&](wxDialog& d) {
            testsupport::PressEscape(d);
            if (d.IsModal()) {
                ADD_FAILURE() << "still open after Escape";
                d.EndModal(99);
            }
        });
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
        dialog->Destroy();
        Flush();
    }
}

TEST_F(SettingsDialogs, BackupDialogOpensOnTheChosenPage)
{
    for (int page : {0, 1}) {
        BackupDialog* dialog = new BackupDialog(m_owner);
        ASSERT_EQ(dialog->m_notebook->GetPageCount(), 2u);
        EXPECT_EQ(dialog->m_notebook->GetPageText(0), wxString(L"备份数据库"));
        EXPECT_EQ(dialog->m_notebook->GetPageText(1), wxString(L"恢复数据库"));
        dialog->m_notebook->SetSelection(page);
        Dialogs::Drive([&](wxDialog& d) {
            EXPECT_EQ(dialog->m_notebook->GetSelection(), page);
            EXPECT_TRUE(dialog->m_notebook->GetPage(page)->IsShownOnScreen());
            d.EndModal(0);
        });
        dialog->ShowModal();
        dialog->Destroy();
        Flush();
    }
}

// The settings and maintenance dialogs the main window opens: their names,
// titles, and a close request that always ends their modal run.
#include <functional>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/GlobalConfig.h"
#include "settings/AboutDialog.h"
#include "settings/BackupDialog.h"
#include "settings/PwdDialog.h"
#include "settings/SettingDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SkinScope.h"

using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::ProgramFolder;

namespace {

template <class T> std::vector<T*> Descendants(wxWindow* root)
{
    std::vector<T*> found;
    std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            if (auto* t = dynamic_cast<T*>(child))
                found.push_back(t);
            walk(child);
        }
    };
    walk(root);
    return found;
}

// Sends a right-button release to `target` as the toolkit would.
void RightUp(wxWindow* target)
{
    wxMouseEvent event(wxEVT_RIGHT_UP);
    event.SetEventObject(target);
    event.SetId(target->GetId());
    target->GetEventHandler()->ProcessEvent(event);
}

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

TEST_F(SettingsDialogs, AboutBoxShowsItsIdentityAndClosesOnRightClickOverThePicture)
{
    AboutDialog about(m_owner);
    std::vector<wxString> lines;
    for (wxStaticText* label : Descendants<wxStaticText>(&about))
        lines.push_back(label->GetLabel());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], wxString(L"禄麦助理 2.0.216.15"));
    EXPECT_EQ(lines[1], "Build 216");
    EXPECT_EQ(lines[2], "Build On 2008-10-20");
    EXPECT_EQ(lines[3], "");

    const std::vector<wxStaticBitmap*> pictures = Descendants<wxStaticBitmap>(&about);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0]->GetBitmap().IsOk());

    int result = -1;
    Dialogs::Drive([&](wxDialog& d) {
        // Over a label nothing happens; over the picture the box closes.
        RightUp(Descendants<wxStaticText>(&about)[0]);
        EXPECT_TRUE(d.IsModal());
        RightUp(pictures[0]);
        if (d.IsModal()) {
            ADD_FAILURE() << "the picture did not close the box";
            d.EndModal(99);
        }
    });
    result = about.ShowModal();
    EXPECT_EQ(result, 0);
    about.Destroy();
}

TEST_F(SettingsDialogs, AboutBoxOpensWithoutItsPicture)
{
    ASSERT_TRUE(wxRemoveFile(m_folder.File("bitmaps/about.jpg")));
    AboutDialog about(m_owner);
    EXPECT_FALSE(Descendants<wxStaticBitmap>(&about)[0]->GetBitmap().IsOk());
    Dialogs::Drive([](wxDialog& d) { d.Close(); });
    EXPECT_EQ(about.ShowModal(), wxID_CANCEL);
    about.Destroy();
}

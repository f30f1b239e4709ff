// The tips dialog: stepping through the tips and the show-at-start-up box,
// which is saved to the settings file at once.
#include <set>

#include <gtest/gtest.h>

#include "app/GlobalConfig.h"
#include "settings/TipsDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProgramRun.h"

using testsupport::DialogLine;
using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::ProgramFolder;
using testsupport::ProgramRun;

namespace {

class Tips : public TipsDialog {
public:
    Tips() : TipsDialog(nullptr) {}
    wxString Shown() const { return m_tipText->GetValue(); }
    void Press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void Next() { Press(m_nextButton); }
    void Prev() { Press(m_prevButton); }
    void Close() { Press(m_closeButton); }
    void Tick(bool value)
    {
        m_showAtStartupCheck->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, m_showAtStartupCheck->GetId());
        event.SetEventObject(m_showAtStartupCheck);
        event.SetInt(value);
        m_showAtStartupCheck->GetEventHandler()->ProcessEvent(event);
    }
    bool Ticked() const { return m_showAtStartupCheck->GetValue(); }
    bool TipEditable() const { return m_tipText->IsEditable() && m_tipPanel->IsEnabled(); }
    wxStaticBitmap* Picture() const { return m_picture; }
    wxStaticText* Heading() const { return m_headingLabel; }
    wxWindow* TipText() const { return m_tipText; }
    wxWindow* HeadingRow() const { return m_headingPanel; }
    wxWindow* ButtonRow() const { return m_buttonPanel; }
};

class TipsTest : public testing::Test {
protected:
    void SetUp() override
    {
        GlobalConfig::m_showTips = true;
        ASSERT_TRUE(GlobalConfig::LoadConfig());
    }
    void TearDown() override
    {
        GlobalConfig::ReleaseGlobals();
        GlobalConfig::m_showTips = true;
    }

    ProgramFolder folder;
};

} // namespace

TEST_F(TipsTest, StepsThroughEightTipsWithWrapAround)
{
    Tips tips;
    EXPECT_EQ(tips.GetName(), "wn_tips");
    EXPECT_EQ(tips.GetTitle(), wxString(L"提示与技巧"));
    EXPECT_FALSE(tips.TipEditable());
    // The light bulb is built in: it is there whatever lies in the folder.
    EXPECT_TRUE(tips.Picture()->GetBitmap().IsOk());
    EXPECT_EQ(tips.Picture()->GetBitmap().GetSize(), wxSize(32, 32));
    EXPECT_EQ(tips.Heading()->GetLabel(), wxString(L"提示与技巧"));

    const wxString first = tips.Shown();
    std::set<wxString> seen{first};
    for (int i = 0; i < 7; ++i) {
        tips.Next();
        seen.insert(tips.Shown());
    }
    EXPECT_EQ(seen.size(), 8u);
    tips.Next();
    EXPECT_EQ(tips.Shown(), first);

    tips.Next();
    const wxString second = tips.Shown();
    tips.Prev();
    EXPECT_EQ(tips.Shown(), first);
    for (int i = 0; i < 8; ++i)
        tips.Prev();
    EXPECT_EQ(tips.Shown(), first);
    tips.Prev();
    tips.Next();
    EXPECT_EQ(tips.Shown(), first);
    EXPECT_NE(second, first);
    tips.Destroy();
}

TEST_F(TipsTest, ShowAtStartupIsSavedAtOnce)
{
    GlobalConfig::m_showTips = false;
    Dialogs::Drive([&](wxDialog& d) {
        auto& tips = static_cast<Tips&>(d);
        EXPECT_FALSE(tips.Ticked());
        tips.Tick(true);
        EXPECT_TRUE(GlobalConfig::m_showTips);
        EXPECT_TRUE(folder.ReadFile("razuzaza.ini").Contains("\nshowtips=1\n"));
        tips.Tick(false);
        EXPECT_FALSE(GlobalConfig::m_showTips);
        EXPECT_TRUE(folder.ReadFile("razuzaza.ini").Contains("\nshowtips=0\n"));
        tips.Close();
    });
    Tips tips;
    EXPECT_EQ(tips.ShowModal(), 0);
    tips.Destroy();
    EXPECT_FALSE(GlobalConfig::m_showTips);
}

TEST_F(TipsTest, CloseBoxEndsItToo)
{
    Dialogs::Drive([](wxDialog& d) {
        EXPECT_TRUE(static_cast<Tips&>(d).Ticked());
        d.Close();
    });
    Tips tips;
    EXPECT_EQ(tips.ShowModal(), wxID_CANCEL);
    tips.Destroy();
}

TEST_F(TipsTest, ResizingGivesTheExtraSpaceToTheTip)
{
    Tips tips;
    tips.Show();
    Flush();
    const wxSize tip = tips.TipText()->GetSize();
    const int headingHeight = tips.HeadingRow()->GetSize().y;
    const wxSize buttons = tips.ButtonRow()->GetSize();
    EXPECT_GE(tip.y, 200);

    tips.SetSize(tips.GetSize() + wxSize(120, 90));
    tips.Layout();
    EXPECT_EQ(tips.TipText()->GetSize(), tip + wxSize(120, 90));
    EXPECT_EQ(tips.HeadingRow()->GetSize().y, headingHeight);
    EXPECT_EQ(tips.ButtonRow()->GetSize(), buttons);
    // The buttons keep to the right edge.
    EXPECT_EQ(tips.ButtonRow()->GetRect().GetRight() + 1 + 5, tips.GetClientSize().x);
    tips.Destroy();
}

// The check box decides what the next start of the real program does.
TEST_F(TipsTest, TheNextStartFollowsTheCheckBox)
{
    ASSERT_TRUE(testsupport::InstallProgram(folder, RAZ_PROGRAM_BINARY));
    const wxString caption = L"禄麦助理提醒您";
    const wxString noTray = DialogLine(caption, L"不能设置系统托盘图标");
    const wxString tipsShown = DialogLine(L"提示与技巧", "", "wn_tips");
    for (bool show : {false, true, false}) {
        SCOPED_TRACE(show);
        {
            Tips tips;
            tips.Tick(show);
            tips.Destroy();
        }
        ProgramRun run(folder);
        ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
        if (show)
            EXPECT_EQ(run.Lines(), (std::vector<wxString>{noTray, tipsShown, "running"}));
        else
            EXPECT_EQ(run.Lines(), (std::vector<wxString>{noTray, "running"}));
    }
}

// The tips dialog: stepping through the tips and the show-at-start-up box,
// which is saved to the settings file at once.
#include <set>

#include <gtest/gtest.h>

#include "app/GlobalConfig.h"
#include "settings/TipsDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Dialogs;
using testsupport::ProgramFolder;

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

// The tips dialog: stepping through the tips and the show-at-start-up box,
// which is saved to the settings file at once.
#include <cstdint>
#include <cstring>
#include <set>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <wx/time.h>
#include <wx/utils.h>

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

// The pixel at (x, y) of what `window` paints by itself, drawn apart from
// the screen into a picture with an alpha channel, as 0xAARRGGBB: 0 where
// the window paints nothing and whatever lies beneath shows through.
uint32_t OwnPixel(wxWindow* window, int x, int y)
{
    using NewSurface = void* (*)(int format, int width, int height);
    using NewContext = void* (*)(void* surface);
    using Draw = void (*)(void* widget, void* context);
    using Data = unsigned char* (*)(void* surface);
    using Stride = int (*)(void* surface);
    using Release = void (*)(void*);
    static const auto newSurface = reinterpret_cast<NewSurface>(dlsym(RTLD_DEFAULT, "cairo_image_surface_create"));
    static const auto newContext = reinterpret_cast<NewContext>(dlsym(RTLD_DEFAULT, "cairo_create"));
    static const auto draw = reinterpret_cast<Draw>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    static const auto flush = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "cairo_surface_flush"));
    static const auto data = reinterpret_cast<Data>(dlsym(RTLD_DEFAULT, "cairo_image_surface_get_data"));
    static const auto stride = reinterpret_cast<Stride>(dlsym(RTLD_DEFAULT, "cairo_image_surface_get_stride"));
    static const auto freeContext = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "cairo_destroy"));
    static const auto freeSurface = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "cairo_surface_destroy"));
    if (!newSurface || !newContext || !draw || !flush || !data || !stride || !freeContext || !freeSurface) {
        ADD_FAILURE() << "no GTK drawing functions";
        return 0;
    }
    const wxSize size = window->GetSize();
    void* surface = newSurface(0 /* CAIRO_FORMAT_ARGB32 */, size.x, size.y);
    void* context = newContext(surface);
    draw(window->GetHandle(), context);
    flush(surface);
    uint32_t pixel = 0;
    std::memcpy(&pixel, data(surface) + y * stride(surface) + 4 * x, sizeof pixel);
    freeContext(context);
    freeSurface(surface);
    return pixel;
}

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

// The rows are panels, which GTK leaves unpainted.  The heading row gets a
// window of its own on the X server (the input method's doing), which the
// dialog's colour never reaches: it showed what lay beneath it, black at
// start-up.  Each row paints the dialog's colour itself.
TEST_F(TipsTest, EveryRowPaintsTheDialogsColour)
{
    Tips tips;
    // Drawn apart only once the screen has had them: before that GTK has not
    // settled their sizes and refuses.
    int painted = 0;
    for (wxWindow* row : {tips.HeadingRow(), tips.ButtonRow()})
        row->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            ++painted;
            event.Skip();
        });
    tips.Show();
    for (const wxLongLong deadline = wxGetLocalTimeMillis() + 30000; painted < 2 && wxGetLocalTimeMillis() < deadline;) {
        Flush();
        wxMilliSleep(5);
    }
    ASSERT_GE(painted, 2) << "the rows were never painted";
    Flush();
    const wxColour& colour = *GlobalConfig::m_systemSkin->m_bgColour;
    const uint32_t skin = 0xff000000u | uint32_t(colour.Red()) << 16 | uint32_t(colour.Green()) << 8 | colour.Blue();
    // Corners of each row that no control covers.
    wxWindow* heading = tips.HeadingRow();
    EXPECT_EQ(OwnPixel(heading, heading->GetSize().x - 2, 1), skin);
    EXPECT_EQ(OwnPixel(tips.ButtonRow(), 1, 1), skin);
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

// The about box: its identity lines, the link to the help's start page, and
// closing by the right mouse button over the picture only.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include "app/HelpSystem.h"
#include "settings/AboutDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RecordingBrowser.h"
#include "tests/support/SkinScope.h"

using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::ProgramFolder;
using testsupport::RecordingBrowser;

namespace {

class About : public AboutDialog {
public:
    explicit About(wxWindow* parent) : AboutDialog(parent) {}

    std::vector<wxString> Lines() const
    {
        return {m_productLabel->GetLabel(), m_buildLabel->GetLabel(), m_buildDateLabel->GetLabel(),
                m_blankLabel->GetLabel(), m_webLink->GetLabel(), m_footerLabel->GetLabel()};
    }
    wxStaticBitmap* Picture() const { return m_picture; }
    wxWindow* Indent() const { return m_indentPanel; }
    wxWindow* Product() const { return m_productLabel; }
    wxWindow* Footer() const { return m_footerLabel; }
    wxHyperlinkCtrl* Link() const { return m_webLink; }
};

// A mouse button event sent to `target` as the toolkit sends it.
void Mouse(wxWindow* target, wxEventType type)
{
    wxMouseEvent event(type);
    event.SetEventObject(target);
    event.SetId(target->GetId());
    target->GetEventHandler()->ProcessEvent(event);
}

class AboutBox : public testing::Test {
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxInitAllImageHandlers();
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

} // namespace

TEST_F(AboutBox, ShowsItsIdentityAndLinksToTheHelp)
{
    About about(m_owner);
    EXPECT_EQ(about.GetName(), "wn_about");
    EXPECT_EQ(about.GetTitle(), wxString(L"关于"));
    EXPECT_EQ(about.GetBackgroundColour(), wxColour(218, 231, 184));
    const std::vector<wxString> lines = about.Lines();
    EXPECT_EQ(lines, (std::vector<wxString>{L"禄麦助理 2.0.216.15", "Build 216", "Build On 2008-10-20", "",
                                            L"禄麦助理帮助", L"感谢您使用禄麦助理！"}));
    // The picture sets the width; every line fits beside the indent.
    ASSERT_TRUE(about.Picture()->GetBitmap().IsOk());
    EXPECT_EQ(about.Picture()->GetBitmap().GetSize(), wxSize(400, 140));
    for (wxWindow* line : {about.Product(), about.Footer()})
        EXPECT_LE(line->GetBestSize().x, line->GetSize().x);

    // Following the link opens the help's start page, a file of the
    // program's folder, in the browser.
    EXPECT_EQ(about.Link()->GetURL(), HelpSystem::StartPageUrl());
    RecordingBrowser browser;
    about.Link()->SendEvent();
    EXPECT_EQ(browser.opened, (std::vector<wxString>{HelpSystem::StartPageUrl()}));
    EXPECT_TRUE(browser.opened[0].StartsWith("file://")) << browser.opened[0];
    EXPECT_TRUE(wxFileExists(m_folder.File("help/index.html")));

    // Where no browser starts, the box says so itself.
    browser.starts = false;
    Dialogs::Answer(wxID_OK);
    about.Link()->SendEvent();
    EXPECT_EQ(Dialogs::Messages(), (std::vector<wxString>{wxString(L"不能打开网页：") + HelpSystem::StartPageUrl()}));
    about.Destroy();
}

TEST_F(AboutBox, OnlyTheRightButtonReleasedOverThePictureClosesIt)
{
    About about(m_owner);
    Dialogs::Drive([&](wxDialog& d) {
        Mouse(about.Picture(), wxEVT_LEFT_UP);
        Mouse(about.Picture(), wxEVT_RIGHT_DOWN);
        for (wxWindow* elsewhere : {about.Product(), about.Footer(), about.Indent()})
            Mouse(elsewhere, wxEVT_RIGHT_UP);
        EXPECT_TRUE(d.IsModal());
        Mouse(about.Picture(), wxEVT_RIGHT_UP);
        if (d.IsModal()) {
            ADD_FAILURE() << "the picture did not close the box";
            d.EndModal(99);
        }
    });
    EXPECT_EQ(about.ShowModal(), 0);
    about.Destroy();
}

// A title bar with its close box: what GTK shows when it decorates the box.
bool Decorated(wxWindow* window)
{
    using GetDecorated = int (*)(void*);
    static const auto decorated = reinterpret_cast<GetDecorated>(dlsym(RTLD_DEFAULT, "gtk_window_get_decorated"));
    if (!decorated) {
        ADD_FAILURE() << "no gtk_window_get_decorated";
        return false;
    }
    return decorated(window->GetHandle()) != 0;
}

TEST_F(AboutBox, HasATitleBarWhoseCloseBoxClosesIt)
{
    About about(m_owner);
    const long style = about.GetWindowStyleFlag();
    EXPECT_EQ(style & (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    EXPECT_TRUE(Decorated(&about));
    // The close box asks the window to close, as this close event does.
    Dialogs::Drive([](wxDialog& d) {
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, d.GetId());
        close.SetEventObject(&d);
        close.SetCanVeto(true);
        d.GetEventHandler()->ProcessEvent(close);
        if (d.IsModal()) {
            ADD_FAILURE() << "the close event left it open";
            d.EndModal(99);
        }
    });
    EXPECT_EQ(about.ShowModal(), wxID_CANCEL);
    about.Destroy();
}

TEST_F(AboutBox, OpensWithoutItsPicture)
{
    // Missing, or not a picture at all: no error box, the texts are there,
    // the close box closes it.
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "unreadable" : "missing");
        if (present)
            m_folder.WriteFile("bitmaps/about.jpg", "not a picture");
        else
            ASSERT_TRUE(wxRemoveFile(m_folder.File("bitmaps/about.jpg")));
        About about(m_owner);
        EXPECT_FALSE(about.Picture()->GetBitmap().IsOk());
        EXPECT_EQ(about.Lines()[0], wxString(L"禄麦助理 2.0.216.15"));
        Dialogs::Drive([](wxDialog& d) { d.Close(); });
        EXPECT_EQ(about.ShowModal(), wxID_CANCEL);
        about.Destroy();
    }
}

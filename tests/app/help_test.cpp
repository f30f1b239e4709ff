// The help viewer opens the program's own help pages at the right place.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/html/htmlwin.h>

#include "app/HelpSystem.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::ProgramFolder;

namespace {

wxString PageFile(const HelpSystem& help)
{
    return help.CurrentPage().AfterLast('/');
}

// The text of the page the viewer shows.
wxString PageText(const HelpSystem& help)
{
    std::vector<wxWindow*> todo;
    if (help.Window())
        todo.push_back(help.Window());
    while (!todo.empty()) {
        wxWindow* w = todo.back();
        todo.pop_back();
        if (auto* html = dynamic_cast<wxHtmlWindow*>(w))
            if (!html->GetOpenedPage().empty())
                return html->ToText();
        for (wxWindow* c : w->GetChildren())
            todo.push_back(c);
    }
    return wxString();
}

}  // namespace

TEST(Help, ContentsAndLicenceOpenTheirPagesInOneWindow)
{
    ProgramFolder folder;
    {
        HelpSystem help(nullptr);
        ASSERT_TRUE(help.ShowContents());
        Flush();
        ASSERT_NE(help.Window(), nullptr);
        EXPECT_TRUE(help.Window()->IsShown());
        EXPECT_EQ(PageFile(help), "index.html");
        EXPECT_TRUE(help.Window()->GetTitle().Contains(wxString(L"禄麦助理帮助")));

        wxFrame* first = help.Window();
        ASSERT_TRUE(help.ShowLicence());
        Flush();
        EXPECT_EQ(help.Window(), first);
        EXPECT_EQ(PageFile(help), "license.html");
        EXPECT_TRUE(PageText(help).Contains(wxString(L"授权")));

        ASSERT_TRUE(help.ShowContents());
        EXPECT_EQ(PageFile(help), "index.html");
    }
    // The viewer went with its owner.
    Flush();
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST(Help, EverySectionOfTheContentsOpensItsPage)
{
    ProgramFolder folder;
    struct Case {
        const wchar_t* section;
        const char* page;
    };
    const Case cases[] = {
        {L"禄麦助理帮助", "index.html"},
        {L"记事", "memos.html"},
        {L"计划", "plans.html"},
        {L"人脉", "contacts.html"},
        {L"收支", "finance.html"},
        {L"今日提醒", "reminders.html"},
        {L"设置、备份与密码", "settings.html"},
        {L"日历转换与其他工具", "tools.html"},
        {L"许可协议", "license.html"},
    };
    HelpSystem help(nullptr);
    for (const Case& c : cases) {
        EXPECT_TRUE(help.ShowSection(c.section)) << c.page;
        EXPECT_EQ(PageFile(help), c.page);
        // The page's own heading came through in its encoding.
        EXPECT_TRUE(PageText(help).Contains(c.section)) << c.page;
    }
}

TEST(Help, ClosedByTheUserOpensAgain)
{
    ProgramFolder folder;
    HelpSystem help(nullptr);
    ASSERT_TRUE(help.ShowLicence());
    help.Window()->Close();
    Flush();
    EXPECT_EQ(help.Window(), nullptr);
    EXPECT_EQ(help.CurrentPage(), "");
    ASSERT_TRUE(help.ShowContents());
    Flush();
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_EQ(PageFile(help), "index.html");
}

TEST(Help, MissingBookIsReportedAndOpensNothing)
{
    ProgramFolder folder;
    ASSERT_TRUE(wxRemoveFile(folder.File("help/razuzaza.hhp")));
    HelpSystem help(nullptr);
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(help.ShowContents());
    EXPECT_EQ(help.Window(), nullptr);
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(Dialogs::Messages()[0].StartsWith(wxString(L"不能打开帮助文件：")));
    EXPECT_TRUE(Dialogs::Messages()[0].EndsWith("help/razuzaza.hhp"));
}

TEST(Help, StartPageIsTheLocalHelpPage)
{
    ProgramFolder folder;
    const wxString url = HelpSystem::StartPageUrl();
    EXPECT_TRUE(url.StartsWith("file:"));
    EXPECT_TRUE(url.EndsWith("/help/index.html"));
}

// The main window built for real in a program folder: panes, menus, toolbar,
// status bar and the commands behind them.
#include <algorithm>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/dcclient.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "app/HelpSystem.h"
#include "app/MainFrameIds.h"
#include "app/MainFrameRules.h"
#include "app/WindowLookup.h"
#include "plans/PlanPanel.h"
#include "treelist/TreeListCtrl.h"
#include "settings/BackupDialog.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/CalendarProbe.h"
#include "tests/support/RecordingBrowser.h"

using mainwindow::Command;
using mainwindow::Settle;
using mainwindow::ShownPanes;
using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::RecordingBrowser;

namespace {

const wxString kBaseIni = L"showtips=0\nstatusbar=1\ntoolbarstyle=1011\nsystray=0\n";

class MainWindow : public mainwindow::Fixture {
protected:
    std::vector<wxString> MenuLabels(int menu)
    {
        std::vector<wxString> labels;
        for (wxMenuItem* item : frame->GetMenuBar()->GetMenu(menu)->GetMenuItems())
            labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabel());
        return labels;
    }

    bool IsChecked(int id)
    {
        frame->GetMenuBar()->UpdateMenus();
        return frame->GetMenuBar()->FindItem(id)->IsChecked();
    }

    int StatusBarsOf(wxWindow* window)
    {
        int n = 0;
        for (wxWindow* child : window->GetChildren())
            if (dynamic_cast<wxStatusBar*>(child))
                ++n;
        return n;
    }

    // Ends the current window and builds a new one from the settings file,
    // as the next start would.
    void Restart()
    {
        ASSERT_TRUE(frame->Shutdown());
        Flush();
        GlobalConfig::ReleaseGlobals();
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        Build();
    }
};

wxHtmlHelpFrame* HelpFrame()
{
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* help = dynamic_cast<wxHtmlHelpFrame*>(top))
            if (!help->IsBeingDeleted())
                return help;
    return nullptr;
}

wxString HelpPage()
{
    wxHtmlHelpFrame* help = HelpFrame();
    return help ? help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().AfterLast('/') : wxString();
}

} // namespace

TEST_F(MainWindow, HomePaneIsTheOnlyOneShownAndNamedInTheTitle)
{
    const struct {
        const wchar_t* ini;
        const char* pane;
        const wchar_t* title;
    } cases[] = {
        {L"homepage=计划\n", "PlanPane", L"禄麦助理 - 计划"},
        {L"homepage=人脉\n", "FellowPane", L"禄麦助理 - 人脉"},
        {L"homepage=收支\n", "FinancePane", L"禄麦助理 - 收支"},
        {L"homepage=记事\n", "NotebookPane", L"禄麦助理 - 记事"},
        {L"homepage=\n", "NotebookPane", L"禄麦助理 - 记事"},
        {L"homepage=日程\n", "NotebookPane", L"禄麦助理 - 记事"},
        // Stored under one language, the label still holds under the other.
        {L"homepage=计划\nlang=56\n", "PlanPane", L"Razuzaza - Plan"},
        {L"homepage=Contacts\nlang=56\n", "FellowPane", L"Razuzaza - Contacts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.ini).utf8_str());
        Load(kBaseIni + c.ini);
        Build();
        EXPECT_EQ(ShownPanes(frame), std::vector<wxString>{c.pane});
        EXPECT_EQ(frame->GetTitle(), wxString(c.title));
        ASSERT_TRUE(frame->Shutdown());
        Flush();
        GlobalConfig::ReleaseGlobals();
    }
}

TEST_F(MainWindow, CtrlDigitsSwitchPanesKeepingEachOne)
{
    Load(kBaseIni + L"homepage=计划\n");
    Build();
    wxAuiManager* mgr = wxAuiManager::GetManager(frame);
    const std::vector<wxWindow*> before = {mgr->GetPane("NotebookPane").window, mgr->GetPane("PlanPane").window,
                                           mgr->GetPane("FellowPane").window, mgr->GetPane("FinancePane").window};
    // The shown pane has the focus, as after every switch.
    frame->Raise();
    Settle();

    const struct {
        char key;
        const char* pane;
        const wchar_t* title;
    } cases[] = {
        {'1', "NotebookPane", L"禄麦助理 - 记事"}, {'3', "FellowPane", L"禄麦助理 - 人脉"},
        {'4', "FinancePane", L"禄麦助理 - 收支"},  {'2', "PlanPane", L"禄麦助理 - 计划"},
        {'1', "NotebookPane", L"禄麦助理 - 记事"},
    };
    // The plan tree takes typed characters for its type-ahead search: a
    // Ctrl+digit typed there must still switch panes.
    auto* plans = dynamic_cast<PlanPanel*>(mgr->GetPane("PlanPane").window);
    ASSERT_NE(plans, nullptr);
    wxWindow* planTree = plans->m_tree->GetMainWindow();
    int typedInTheTree = 0;
    wxUIActionSimulator keyboard;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Keys go to whatever window has the focus; another test's window
        // may take it for a moment, so the key is pressed again (switching
        // to the same pane twice changes nothing).
        for (int attempt = 0; attempt < 5 && frame->GetTitle() != c.title; ++attempt) {
            frame->Raise();
            testsupport::WaitUntil([&] { return frame->IsActive(); }, 5);
            if (plans->IsShown()) {
                planTree->SetFocus();
                testsupport::WaitUntil([&] { return wxWindow::FindFocus() == planTree; }, 5);
                typedInTheTree += wxWindow::FindFocus() == planTree;
            }
            keyboard.Char(c.key, wxMOD_CONTROL);
            testsupport::WaitUntil([&] { return frame->GetTitle() == c.title; }, 5);
        }
        EXPECT_EQ(ShownPanes(frame), std::vector<wxString>{c.pane});
        EXPECT_EQ(frame->GetTitle(), wxString(c.title));
    }
    EXPECT_GE(typedInTheTree, 2);
    // The toolbar's tools do the same.
    Command(frame, ID_GOTO_FELLOW);
    EXPECT_EQ(ShownPanes(frame), std::vector<wxString>{"FellowPane"});

    const std::vector<wxWindow*> after = {mgr->GetPane("NotebookPane").window, mgr->GetPane("PlanPane").window,
                                          mgr->GetPane("FellowPane").window, mgr->GetPane("FinancePane").window};
    EXPECT_EQ(after, before);
}

TEST_F(MainWindow, MenusAndToolsReadAsDesigned)
{
    Load(kBaseIni);
    Build();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    const wchar_t* titles[] = {L"系统(&F)", L"视图(&V)", L"转到(&G)", L"工具(&T)", L"帮助(&H)"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), wxString(titles[i]));

    EXPECT_EQ(MenuLabels(0), (std::vector<wxString>{L"备份数据\tAlt+1", L"恢复数据\tAlt+2", "-",
                                                     L"修改密码  \tAlt+3", "-", L"设置  \tAlt+4", "-",
                                                     L"退出  \tAlt+Q"}));
    EXPECT_EQ(MenuLabels(1), (std::vector<wxString>{L"今日提醒  \tAlt+6", "-", L"全屏  \tF12", "-", L"状态栏",
                                                     "-", L"工具栏"}));
    EXPECT_EQ(MenuLabels(2), (std::vector<wxString>{L"记事  \tCtrl+1", L"计划  \tCtrl+2", L"人脉  \tCtrl+3",
                                                     L"收支  \tCtrl+4"}));
    EXPECT_EQ(MenuLabels(3), (std::vector<wxString>{L"日历转换  \tAlt+7", L"语言"}));
    EXPECT_EQ(MenuLabels(4), (std::vector<wxString>{L"帮助内容  \tF1", L"技巧与提示", L"许可协议", L"官方网站",
                                                     L"关于"}));
    EXPECT_EQ(bar->GetHelpString(wxID_EXIT), wxString(L"退出禄麦助理"));

    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetId(), ID_TOOLBAR);
    const struct {
        int id;
        const wchar_t* label;
        const wchar_t* help;
        int width;
    } expected[] = {
        {ID_GOTO_NOTEBOOK, L"记事", L"转到记事面板", 19},
        {ID_GOTO_PLAN, L"计划", L"转到计划面板", 19},
        {ID_GOTO_FELLOW, L"人脉", L"转到人脉面板", 19},
        {ID_GOTO_FINANCE, L"收支", L"转到收支面板", 16},
    };
    ASSERT_EQ(tools->GetToolsCount(), 8u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(tools->GetToolByPos(int(2 * i))->IsSeparator());
        const wxToolBarToolBase* tool = tools->GetToolByPos(int(2 * i + 1));
        EXPECT_EQ(tool->GetId(), expected[i].id);
        EXPECT_EQ(tool->GetLabel(), wxString(expected[i].label));
        EXPECT_EQ(tool->GetShortHelp(), wxString(expected[i].help));
        EXPECT_EQ(tool->GetLongHelp(), wxString(expected[i].help));
        EXPECT_EQ(tool->GetNormalBitmap().GetWidth(), expected[i].width);
        EXPECT_EQ(tool->GetNormalBitmap().GetHeight(), 20);
    }
}

TEST_F(MainWindow, EachCommandOpensItsDialog)
{
    Load(kBaseIni);
    Dialogs::Answer(wxID_OK);  // no tray under the test display
    VarnelApp::CreateMainFrame();
    frame = g_mainFrame;
    Settle();

    const struct {
        int id;
        const char* name;
        int page;  // of the backup dialog's notebook; -1 for the others
    } cases[] = {
        {ID_SETTINGS, "wn_setting", -1},     {ID_TODAY_REMINDERS, "wn_reminding", -1},
        {ID_CALENDAR, "wn_calendar", -1},    {ID_CHANGE_PASSWORD, "wn_pwd", -1},
        {ID_BACKUP, "wn_backup", 0},         {ID_RESTORE, "wn_backup", 1},
        {ID_TIPS, "wn_tips", -1},            {wxID_ABOUT, "wn_about", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::Reset();
        int page = -1;
        bool modal = false;
        Dialogs::Drive([&](wxDialog& dialog) {
            modal = dialog.IsModal();
            if (auto* backup = dynamic_cast<BackupDialog*>(&dialog))
                page = backup->m_notebook->GetSelection();
            dialog.EndModal(wxID_CANCEL);
        });
        Command(frame, c.id);
        ASSERT_EQ(Dialogs::Seen().size(), 1u);
        EXPECT_EQ(Dialogs::Seen()[0].name, c.name);
        EXPECT_TRUE(modal);
        EXPECT_EQ(page, c.page);
        Flush();
        // Gone once closed, but for the one reminder window, which stays.
        int left = 0;
        for (wxWindow* top : wxTopLevelWindows)
            if (top->GetName() == c.name && !top->IsBeingDeleted())
                ++left;
        EXPECT_EQ(left, c.id == ID_TODAY_REMINDERS ? 1 : 0);
    }
}

TEST_F(MainWindow, HelpOpensAtTheContentsAndTheLicence)
{
    Load(kBaseIni);
    Build();
    Command(frame, ID_HELP_CONTENTS);
    Flush();
    ASSERT_NE(HelpFrame(), nullptr);
    EXPECT_TRUE(HelpFrame()->IsShown());
    EXPECT_EQ(HelpPage(), "index.html");

    Command(frame, ID_LICENCE);
    Flush();
    EXPECT_EQ(HelpPage(), "license.html");

    // The web-site command opens the help's own start page, a file of the
    // program's folder.
    RecordingBrowser browser;
    Command(frame, ID_WEB_SITE);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], HelpSystem::StartPageUrl());
    EXPECT_TRUE(browser.opened[0].StartsWith("file://")) << browser.opened[0];
    EXPECT_TRUE(wxFileExists(folder.File("help/index.html")));
    // No browser could open it: the program says so itself.
    browser.starts = false;
    Dialogs::Reset();
    Dialogs::Answer(wxID_OK);
    Command(frame, ID_WEB_SITE);
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_EQ(Dialogs::Messages()[0], wxString(L"不能打开网页：") + HelpSystem::StartPageUrl());
    EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));

    // The help window goes with the main window.
    ASSERT_TRUE(frame->Shutdown());
    Flush();
    EXPECT_EQ(HelpFrame(), nullptr);
}

TEST_F(MainWindow, ToolbarStylesAreStoredAndComeBackAfterARestart)
{
    Load(kBaseIni);
    Build();
    const struct {
        int id;
        bool shown;
        long style;
    } cases[] = {
        {ID_TOOLBAR_TEXT, true, wxTB_TEXT | wxTB_NOICONS},
        {ID_TOOLBAR_NONE, false, 0},
        {ID_TOOLBAR_ICONS, true, 0},
        {ID_TOOLBAR_NONE, false, 0},
        {ID_TOOLBAR_TEXT_AND_ICONS, true, wxTB_TEXT | wxTB_HORZ_LAYOUT},
    };
    const long kTextBits = wxTB_TEXT | wxTB_NOICONS | wxTB_HORZ_LAYOUT;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Command(frame, c.id);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(GlobalConfig::m_toolbarStyle, c.id);
            EXPECT_TRUE(Ini().Contains(wxString::Format("\ntoolbarstyle=%d\n", c.id))) << Ini();
            EXPECT_EQ(frame->GetToolBar()->IsShown(), c.shown);
            EXPECT_EQ(frame->GetToolBar()->GetWindowStyleFlag() & kTextBits, c.style);
            EXPECT_TRUE(frame->GetMenuBar()->FindItem(c.id)->IsChecked());
            if (round == 0)
                Restart();
        }
    }
}

TEST_F(MainWindow, StatusBarShowsTodayAndFollowsItsItem)
{
    // Without the key there is no bar.
    Load(L"showtips=0\ntoolbarstyle=1011\nhomepage=计划\n");
    Build();
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_FALSE(IsChecked(ID_STATUS_BAR));
    const int heightWithout = frame->GetClientSize().y;
    wxWindow* pane = wxAuiManager::GetManager(frame)->GetPane("PlanPane").window;
    const int paneHeightWithout = pane->GetSize().y;

    // The pane gives the bar its room once the frame is laid out again.
    Command(frame, ID_STATUS_BAR);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return pane->GetSize().y < paneHeightWithout; }));
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsChecked(ID_STATUS_BAR));
    EXPECT_TRUE(Ini().Contains("\nstatusbar=1\n")) << Ini();
    ASSERT_EQ(bar->GetFieldsCount(), 4);
    const StatusBarTexts today = MakeStatusBarTexts(wxDateTime::Today());
    EXPECT_EQ(bar->GetStatusText(0), today.welcome);
    EXPECT_EQ(bar->GetStatusText(1), today.solar);
    EXPECT_EQ(bar->GetStatusText(2), today.lunar);
    EXPECT_EQ(bar->GetStatusText(3), today.weekday);
    EXPECT_EQ(bar->GetStatusWidth(1), 180);
    EXPECT_EQ(bar->GetStatusWidth(2), 150);
    EXPECT_EQ(bar->GetStatusWidth(3), 80);
    const int paneHeightWithBar = pane->GetSize().y;

    // Off: the bar is gone at once, not kept as a hidden child, and the pane
    // takes its room.
    Command(frame, ID_STATUS_BAR);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return pane->GetSize().y > paneHeightWithBar; }));
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(StatusBarsOf(frame), 0);
    EXPECT_FALSE(IsChecked(ID_STATUS_BAR));
    EXPECT_TRUE(Ini().Contains("\nstatusbar=0\n")) << Ini();
    EXPECT_GT(pane->GetSize().y, paneHeightWithBar);
    EXPECT_EQ(frame->GetClientSize().y, heightWithout);

    for (int i = 0; i < 3; ++i) {
        Command(frame, ID_STATUS_BAR);
        Command(frame, ID_STATUS_BAR);
    }
    Command(frame, ID_STATUS_BAR);
    EXPECT_EQ(StatusBarsOf(frame), 1);

    Restart();
    EXPECT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_TRUE(IsChecked(ID_STATUS_BAR));
}

// The dates' fields keep their widths where the texts fit (the Chinese
// ones) and widen where they do not: under English the lunar date and the
// weekday were cut short ("Lunar 2026, Elevent...", "Saturda").
TEST_F(MainWindow, StatusBarFieldsHoldTheirTextsWhole)
{
    for (const wchar_t* lang : {L"lang=44\n", L"lang=56\n"}) {
        SCOPED_TRACE(wxString(lang).utf8_string());
        Load(kBaseIni + lang);
        Build();
        Settle();
        wxStatusBar* bar = frame->GetStatusBar();
        ASSERT_NE(bar, nullptr);
        wxClientDC dc(bar);
        dc.SetFont(bar->GetFont());
        const int grip = bar->GetClientSize().y;
        for (int field = 1; field < 4; ++field) {
            wxRect rect;
            ASSERT_TRUE(bar->GetFieldRect(field, rect));
            // As the bar draws a field's text: a margin of two pixels on
            // each side, and the last field shares its room with the size
            // grip whenever the window is not maximised.
            int room = rect.width - 2 * 2;
            if (field == 3)
                room -= grip;
            const wxString text = bar->GetStatusText(field);
            EXPECT_EQ(wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, room), text)
                << field << " " << text.utf8_string() << " in " << room;
            EXPECT_GE(bar->GetStatusWidth(field), std::vector<int>({0, 180, 150, 80})[field]);
        }
        ASSERT_TRUE(frame->Shutdown());
        Flush();
        GlobalConfig::ReleaseGlobals();
    }
}

TEST_F(MainWindow, FullScreenHidesTheBarsAndLeavingItBringsThemBack)
{
    Load(kBaseIni);
    Build();
    Command(frame, ID_FULL_SCREEN);
    Settle();
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_FALSE(frame->GetToolBar()->IsShown());
    EXPECT_FALSE(frame->GetStatusBar()->IsShown());

    Command(frame, ID_FULL_SCREEN);
    Settle();
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_TRUE(frame->GetToolBar()->IsShown());
    EXPECT_TRUE(frame->GetStatusBar()->IsShown());
    EXPECT_FALSE(frame->GetMenuBar()->FindItem(ID_FULL_SCREEN)->IsChecked());
}

TEST_F(MainWindow, LanguageItemsFollowTheSetting)
{
    Load(kBaseIni);
    Build();
    const struct {
        int lang;
        int checked;
    } cases[] = {{44, ID_LANGUAGE_CHINESE}, {56, ID_LANGUAGE_ENGLISH}, {43, ID_LANGUAGE_CHINESE}};
    for (const auto& c : cases) {
        GlobalConfig::m_lang = c.lang;
        EXPECT_TRUE(IsChecked(c.checked)) << c.lang;
    }
}

// After a switch to English while the program runs, every calendar of the
// panes, the date fields' drop-downs included, is one that names months and
// weekdays in the UI language, and begins its weeks on Monday.  The
// toolkit's date field dropped down GTK's calendar, which kept the names of
// the first language of the process and began on Sunday under English.
TEST_F(MainWindow, EveryCalendarOfThePanesFollowsASwitchToEnglish)
{
    Load(kBaseIni);
    GlobalConfig::SetLanguage(kLangEnglish);
    Build();
    const struct {
        int id;
        const char* pane;
        int calendars;  // the day calendar and the two search date fields
    } panes[] = {{ID_GOTO_NOTEBOOK, "NotebookPane", 3},
                 {ID_GOTO_PLAN, "PlanPane", 3},
                 {ID_GOTO_FELLOW, "FellowPane", 0},
                 {ID_GOTO_FINANCE, "FinancePane", 2}};
    for (const auto& p : panes) {
        Command(frame, p.id);
        Settle();
        int calendars = 0;
        std::function<void(wxWindow*)> visit = [&](wxWindow* window) {
            if (auto* calendar = dynamic_cast<wxCalendarCtrlBase*>(window)) {
                ++calendars;
                EXPECT_EQ(testsupport::WeekdayHeads(calendar), testsupport::MondayFirst())
                    << p.pane << " " << window->GetName().utf8_string();
            } else if (auto* combo = dynamic_cast<wxComboCtrl*>(window)) {
                combo->ShowPopup();
                Flush();
                if (combo->GetPopupControl()) {
                    if (auto* calendar =
                            dynamic_cast<wxCalendarCtrlBase*>(combo->GetPopupControl()->GetControl())) {
                        ++calendars;
                        EXPECT_EQ(testsupport::WeekdayHeads(calendar), testsupport::MondayFirst())
                            << p.pane << " date field";
                    }
                }
                combo->HidePopup();
                Flush();
                return;  // its drop-down is one of its children
            }
            for (wxWindow* child : window->GetChildren())
                visit(child);
        };
        visit(wxAuiManager::GetManager(frame)->GetPane(p.pane).window);
        EXPECT_EQ(calendars, p.calendars) << p.pane;
    }
}

TEST_F(MainWindow, OpensMaximisedAndRestoresToAtLeastItsMinimum)
{
    Load(kBaseIni);
    Build();
    EXPECT_TRUE(frame->IsMaximized());
    frame->Maximize(false);
    wxSize granted;
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return !frame->IsMaximized() && testsupport::LaidOut(frame, &granted) && granted.x < wxGetDisplaySize().x;
    })) << "never restored";
    EXPECT_GE(frame->GetSize().x, 750);
    EXPECT_GE(frame->GetSize().y, 660);
}

TEST(WindowLookup, FindsWindowsByNameNeverByLabel)
{
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
    auto* button = new wxButton(owner, wxID_ANY, "wn_about");
    // The toolkit's own lookup falls back to labels: that would close a
    // button in place of a dialog.
    EXPECT_EQ(wxWindow::FindWindowByName("wn_about"), button);
    EXPECT_EQ(FindWindowNamed("wn_about"), nullptr);

    auto* dialog = new wxDialog(owner, wxID_ANY, "about", wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE, "wn_about");
    auto* named = new wxPanel(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "wn_pwd");
    EXPECT_EQ(FindWindowNamed("wn_about"), dialog);
    EXPECT_EQ(FindWindowNamed("wn_pwd"), named);

    // A window already on its way out is not found again.
    dialog->Destroy();
    EXPECT_EQ(FindWindowNamed("wn_about"), nullptr);
    owner->Destroy();
    Flush();
}

namespace {

// The top-level windows bottom to top as the window manager stacks them.
// GDK's calls are looked up at run time, as in WaitUntilMapped.
std::vector<void*> WindowStack()
{
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    using DefaultScreen = void* (*)();
    using ScreenStack = List* (*)(void*);
    using Unref = void (*)(void*);
    using ListFree = void (*)(List*);
    static auto screen = reinterpret_cast<DefaultScreen>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
    static auto stack = reinterpret_cast<ScreenStack>(dlsym(RTLD_DEFAULT, "gdk_screen_get_window_stack"));
    static auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    static auto listFree = reinterpret_cast<ListFree>(dlsym(RTLD_DEFAULT, "g_list_free"));
    std::vector<void*> windows;
    if (!screen || !stack || !unref || !listFree)
        return windows;
    List* list = stack(screen());
    for (List* l = list; l; l = l->next) {
        windows.push_back(l->data);
        unref(l->data);
    }
    listFree(list);
    return windows;
}

bool Above(wxWindow* upper, wxWindow* lower)
{
    using WidgetWindow = void* (*)(void*);
    static auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const std::vector<void*> stack = WindowStack();
    const auto up = std::find(stack.begin(), stack.end(), widgetWindow(upper->GetHandle()));
    const auto low = std::find(stack.begin(), stack.end(), widgetWindow(lower->GetHandle()));
    return up != stack.end() && low != stack.end() && up > low;
}

} // namespace

// A modal window over the main window is brought back over it when the
// window manager activates the main window: at start-up the main window is
// mapped late and came up over the tips or the reminders, and the program
// looked frozen behind its own window.
TEST_F(MainWindow, AModalWindowIsBroughtBackOverTheMainWindowWhenThatIsActivated)
{
    Load(kBaseIni);
    Build();
    mainwindow::WaitUntilMapped(frame);
    bool lowered = false, broughtBack = false;
    Dialogs::Drive([&](wxDialog& dialog) {
        mainwindow::WaitUntilMapped(&dialog);
        // As at start-up: the main window mapped after the modal window went
        // up, which the window manager stacks on top and activates.
        frame->Hide();
        Settle(5);
        frame->Show();
        // Once the main window is mapped again the modal window is over it,
        // at once or after the main window came up over it for a moment.
        // (Within the harness's patience with a driven dialog.)
        mainwindow::WaitUntilMapped(frame);
        broughtBack = testsupport::WaitUntil(
            [&] {
                lowered = lowered || Above(frame, &dialog);
                return Above(&dialog, frame);
            },
            10);
        dialog.EndModal(wxID_CANCEL);
    });
    wxDialog dialog(frame, wxID_ANY, "modal", wxDefaultPosition, wxSize(200, 100));
    dialog.ShowModal();
    ASSERT_TRUE(lowered || broughtBack) << "the main window never came up";
    EXPECT_TRUE(broughtBack);
}

// The main window's services and its end: tray icon, reminder window and
// timer set up and removed, hiding to the tray, the shut-down in order with
// editors that may refuse, the automatic backup, and the language switch.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "app/Database.h"
#include "app/MainFrameIds.h"
#include "app/VarnelTaskIcon.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowTouchDialog.h"
#include "memos/NotebookDialog.h"
#include "plans/PlanDialog.h"
#include "reminders/RemindingDialog.h"
#include "reminders/RemindingTimer.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/FakeSoundPlayer.h"

using mainwindow::Command;
using mainwindow::CountMainFrames;
using mainwindow::Settle;
using mainwindow::WaitUntilMapped;
using testsupport::Dialogs;
using testsupport::Flush;

namespace {

const wxString kNoTray = L"不能设置系统托盘图标";

// A desktop with a system tray, which the test display lacks.
class TrayScope {
public:
    explicit TrayScope(bool available) { VarnelTaskIcon::SetTrayAvailableForTests(&available); }
    ~TrayScope() { VarnelTaskIcon::SetTrayAvailableForTests(nullptr); }
};

void TrayCommand(int id)
{
    ASSERT_NE(g_taskBarIcon, nullptr);
    wxCommandEvent event(wxEVT_MENU, id);
    g_taskBarIcon->SafelyProcessEvent(event);
}

void TrayDoubleClick()
{
    ASSERT_NE(g_taskBarIcon, nullptr);
    wxTaskBarIconEvent event(wxEVT_TASKBAR_LEFT_DCLICK, g_taskBarIcon);
    g_taskBarIcon->SafelyProcessEvent(event);
}

// A task whose reminder is due today since midnight.
void AddDueTask()
{
    ASSERT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(
            "insert into TPlan(title, parent, reminding, remindingday, remindingtime) values (?, '', 1, ?, ?)");
        st.Bind(1, wxString(L"交报告"));
        st.Bind(2, wxDateTime::Today().Format("%Y-%m-%d"));
        st.Bind(3, wxString("00:00:00"));
        st.ExecuteUpdate();
    }));
}

// Right-clicks the tray icon and picks the item `id` from the menu that pops
// up, the way GTK does when the user clicks it.  Returns once the menu has
// closed.  (GTK's call is looked up at run time: the toolkit has GTK loaded,
// and its headers are not part of the build.)
void PickFromTrayMenu(int id)
{
    using ActivateItem = void (*)(void* menuShell, void* menuItem, int forceDeactivate);
    static auto activate = reinterpret_cast<ActivateItem>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_activate_item"));
    ASSERT_TRUE(activate);
    ASSERT_NE(g_taskBarIcon, nullptr);

    class Picker : public wxTimer {
    public:
        wxMenu* menu = nullptr;
        int id = 0;
        ActivateItem activate = nullptr;
        void Notify() override
        {
            // What the toolkit asks before it lets a command through while
            // a modal dialog runs.
            EXPECT_NE(dynamic_cast<wxDialog*>(wxGetTopLevelParent(menu->GetWindow())), nullptr);
            if (wxMenuItem* item = menu->FindItem(id))
                activate(menu->m_menu, item->GetMenuItem(), 1);
        }
    } picker;
    picker.id = id;
    picker.activate = activate;
    auto opened = [&picker](wxMenuEvent& event) {
        picker.menu = event.GetMenu();
        picker.StartOnce(50);
        event.Skip();
    };
    // A menu that never opens would keep its popup loop waiting for ever:
    // that fails the whole test program at once instead.
    class Watchdog : public wxTimer {
    public:
        const Picker* picker = nullptr;
        void Notify() override
        {
            if (picker->menu)
                return;
            std::fprintf(stderr, "FAILED: the tray menu never opened\n");
            std::_Exit(1);
        }
    } watchdog;
    watchdog.picker = &picker;
    watchdog.StartOnce(5000);
    VarnelTaskIcon* icon = g_taskBarIcon;
    icon->Bind(wxEVT_MENU_OPEN, opened);
    wxTaskBarIconEvent click(wxEVT_TASKBAR_CLICK, icon);
    icon->SafelyProcessEvent(click);
    icon->Unbind(wxEVT_MENU_OPEN, opened);
    EXPECT_NE(picker.menu, nullptr) << "the tray menu never opened";
}

bool WindowGone(wxWindow* window)
{
    for (wxWindow* top : wxTopLevelWindows)
        if (top == window)
            return false;
    return true;
}

class Services : public mainwindow::Fixture {
protected:
    // The start-up's part: a new main window shown and set up.
    void Start(const wxString& ini, bool tray = true)
    {
        m_tray.reset();
        m_tray = std::make_unique<TrayScope>(tray);
        Load(ini);
        if (!tray)
            Dialogs::Answer(wxID_OK);
        VarnelApp::CreateMainFrame();
        frame = g_mainFrame;
        WaitUntilMapped(frame);
        Settle();
    }

    // The program has ended: no main window, no services, no window left.
    // The last steps run from the event loop once every modal run has
    // returned, later on a loaded machine.
    void ExpectEnded()
    {
        EXPECT_TRUE(testsupport::WaitUntil([] { return !g_mainFrame && wxTopLevelWindows.empty(); }))
            << "the program never ended";
        EXPECT_EQ(g_mainFrame, nullptr);
        EXPECT_EQ(g_taskBarIcon, nullptr);
        EXPECT_EQ(g_remindingDialog, nullptr);
        EXPECT_EQ(g_remindingTimer, nullptr);
        EXPECT_TRUE(wxTopLevelWindows.empty());
    }

    int DatedBackups()
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder.File("backup"), &files, "autobakup_*.db");
        return int(files.size());
    }

    void TearDown() override
    {
        mainwindow::Fixture::TearDown();
        m_tray.reset();
    }

    void ExpectUsable(std::vector<wxDialog*> stillOpen);

    std::unique_ptr<TrayScope> m_tray;
    testsupport::FakeSoundPlayer m_sound;
};

} // namespace

TEST_F(Services, SetUpGivesOneOfEachAndTheTimerRunsEveryMinute)
{
    Start(L"showtips=0\nsystray=1\n");
    EXPECT_TRUE(frame->GetIcon().IsOk());
    ASSERT_NE(g_taskBarIcon, nullptr);
    EXPECT_TRUE(g_taskBarIcon->IsPlaced());
    EXPECT_TRUE(g_taskBarIcon->IsIconInstalled());
    ASSERT_NE(g_remindingDialog, nullptr);
    EXPECT_EQ(g_remindingDialog->GetName(), "wn_reminding");
    EXPECT_EQ(g_remindingDialog->GetParent(), frame);
    EXPECT_FALSE(g_remindingDialog->IsShown());
    ASSERT_NE(g_remindingTimer, nullptr);
    EXPECT_TRUE(g_remindingTimer->IsRunning());
    EXPECT_EQ(g_remindingTimer->GetInterval(), 60000);
    EXPECT_FALSE(g_remindingTimer->IsOneShot());
    EXPECT_TRUE(Dialogs::Seen().empty());

    std::unique_ptr<wxMenu> menu(g_taskBarIcon->CreatePopupMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), wxString(L"打开禄麦助理"));
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), VarnelTaskIcon::ID_OPEN);
    EXPECT_TRUE(menu->FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabel(), wxString(L"退出"));
    EXPECT_EQ(menu->FindItemByPosition(2)->GetId(), VarnelTaskIcon::ID_EXIT);
}

TEST_F(Services, WithoutATrayItSaysSoAndSetsUpTheRest)
{
    Start(L"showtips=0\nsystray=1\n", false);
    ASSERT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(Dialogs::Seen()[0].message, kNoTray);
    EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));
    ASSERT_NE(g_taskBarIcon, nullptr);
    EXPECT_FALSE(g_taskBarIcon->IsPlaced());
    EXPECT_NE(g_remindingDialog, nullptr);
    ASSERT_NE(g_remindingTimer, nullptr);
    EXPECT_TRUE(g_remindingTimer->IsRunning());

    // Nothing could bring a hidden window back: minimising stays a
    // minimise, and closing ends the program even with `systray` set.
    frame->Iconize();
    Settle();
    EXPECT_TRUE(frame->IsShown());
    frame->Iconize(false);
    Settle();
    frame->Close();
    ExpectEnded();
}

TEST_F(Services, WithSystrayCloseAndExitHideAndTheTrayBringsTheWindowBack)
{
    Start(L"showtips=0\nsystray=1\nautobackupdb=1\n");
    frame->Close();
    Settle();
    EXPECT_FALSE(frame->IsShown());
    EXPECT_FALSE(frame->IsShutDown());

    TrayCommand(VarnelTaskIcon::ID_OPEN);
    EXPECT_TRUE(frame->IsShown());

    Command(frame, wxID_EXIT);
    Settle();
    EXPECT_FALSE(frame->IsShown());
    TrayDoubleClick();
    EXPECT_TRUE(frame->IsShown());

    // Minimised, the window leaves for the tray; the tray restores it, and
    // it stays shown.
    for (int round = 0; round < 2; ++round) {
        Settle(20);
        frame->Iconize();
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !frame->IsShown(); }));
        TrayCommand(VarnelTaskIcon::ID_OPEN);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return frame->IsShown() && !frame->IsIconized(); }));
        EXPECT_TRUE(frame->IsShown());
        EXPECT_FALSE(frame->IsIconized());
    }
    EXPECT_EQ(DatedBackups(), 0);

    // The tray's 退出 ends the program whatever `systray` says.
    TrayCommand(VarnelTaskIcon::ID_EXIT);
    ExpectEnded();
    EXPECT_EQ(DatedBackups(), 1);
}

TEST_F(Services, WithoutSystrayCloseEndsTheProgramWithTheBackupWhenSet)
{
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Start(wxString::Format("showtips=0\nsystray=0\nautobackupdb=%d\n", int(backup)));
        frame->Close();
        ExpectEnded();
        EXPECT_EQ(DatedBackups(), backup ? 1 : 0);
        EXPECT_EQ(wxFileName::FileExists(folder.File("backup/razuzaza.db")), backup);
        EXPECT_EQ(Ini().Contains("\nautobackupdb_time=\n"), !backup) << Ini();
        GlobalConfig::ReleaseGlobals();
    }
}

TEST_F(Services, AChangedEditorCanStopTheShutdown)
{
    Start(L"showtips=0\nsystray=1\nautobackupdb=1\n");
    const struct {
        int answer;
        bool ends;
    } cases[] = {{wxID_CANCEL, false}, {wxID_NO, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Dialogs::Reset();
        auto* editor = new NotebookDialog(frame, 0, "");
        editor->m_modified = true;
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog& d) {
            TrayCommand(VarnelTaskIcon::ID_EXIT);
            // The shut-down runs once the tray's handler is done, and asks
            // about the changes before it closes the editor or gives up.
            EXPECT_TRUE(testsupport::WaitUntil([] { return !Dialogs::Messages().empty(); }))
                << "the shut-down never asked";
            stillOpen = d.IsModal();
            if (stillOpen)
                d.EndModal(99);
        });
        Dialogs::Answer(c.answer);
        editor->ShowModal();
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
        EXPECT_EQ(stillOpen, !c.ends);
        // The editor's caller goes on with everything still in place.
        EXPECT_FALSE(WindowGone(frame));
        editor->Destroy();
        if (!c.ends) {
            EXPECT_FALSE(frame->IsShutDown());
            EXPECT_TRUE(frame->IsShown());
            EXPECT_NE(g_taskBarIcon, nullptr);
            EXPECT_NE(g_remindingDialog, nullptr);
            EXPECT_NE(g_remindingTimer, nullptr);
            EXPECT_EQ(DatedBackups(), 0);
        }
    }
    ExpectEnded();
    EXPECT_EQ(DatedBackups(), 1);
}

// The program either ends or stays as it was; in particular no modal run of
// a closed dialog is left going, hidden, with the instance lock held.
void Services::ExpectUsable(std::vector<wxDialog*> stillOpen)
{
    Flush();
    ASSERT_EQ(g_mainFrame, frame);
    EXPECT_FALSE(frame->IsShuttingDown());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_NE(g_taskBarIcon, nullptr);
    EXPECT_NE(g_remindingDialog, nullptr);
    ASSERT_NE(g_remindingTimer, nullptr);
    EXPECT_TRUE(g_remindingTimer->IsRunning());
    std::vector<wxDialog*> open;
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(top))
            if (d->IsModal())
                open.push_back(d);
    std::sort(open.begin(), open.end());
    std::sort(stillOpen.begin(), stillOpen.end());
    EXPECT_EQ(open, stillOpen);
}

// wxGTK ends only the innermost modal run: the shut-down closes the contact-
// log editor, lets its run return, and only then asks the contact editor.
TEST_F(Services, NestedEditorsCloseFromTheInsideOut)
{
    const struct {
        int logAnswer;
        int contactAnswer;  // 0: not asked
        bool ends;
    } cases[] = {
        {wxID_CANCEL, 0, false},
        {wxID_NO, wxID_CANCEL, false},
        {wxID_NO, wxID_NO, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logAnswer << " " << c.contactAnswer);
        Start(L"showtips=0\nsystray=1\n");
        Dialogs::Reset();
        auto* contact = new FellowDialog(frame, 0, "");
        contact->m_modified = true;
        int logResult = -1;
        int contactResult = -1;
        Dialogs::Drive([&](wxDialog& contactWindow) {
            auto* log = new FellowTouchDialog(&contactWindow, "", 0, "");
            log->m_modified = true;
            Dialogs::Drive([&](wxDialog& logWindow) {
                TrayCommand(VarnelTaskIcon::ID_EXIT);
                Flush();
                if (logWindow.IsModal()) {
                    ExpectUsable({&contactWindow, &logWindow});
                    logWindow.EndModal(99);
                }
            });
            Dialogs::Answer(c.logAnswer);
            if (c.contactAnswer)
                Dialogs::Answer(c.contactAnswer);
            logResult = log->ShowModal();
            log->Destroy();
            // The contact editor is asked once the log editor's run is over.
            Flush();
            if (contactWindow.IsModal()) {
                if (c.logAnswer == wxID_NO)
                    ExpectUsable({&contactWindow});
                contactWindow.EndModal(99);
            }
        });
        contactResult = contact->ShowModal();
        contact->Destroy();
        EXPECT_EQ(logResult, c.logAnswer == wxID_NO ? 1 : 99);
        EXPECT_EQ(contactResult, c.contactAnswer == wxID_NO ? 1 : 99);
        EXPECT_EQ(Dialogs::Messages().size(), c.contactAnswer ? 2u : 1u);
        if (c.ends) {
            ExpectEnded();
        } else {
            ExpectUsable({});
            // Fully usable: the next 退出 ends the program.
            TrayCommand(VarnelTaskIcon::ID_EXIT);
            ExpectEnded();
        }
        GlobalConfig::ReleaseGlobals();
    }
}

// The plan editor with the reminder window over it: the reminder window's
// run is ended first, then the editor is asked.
TEST_F(Services, PlanEditorUnderTheReminderWindowClosesFromTheInsideOut)
{
    AddDueTask();
    for (int answer : {wxID_CANCEL, wxID_NO}) {
        SCOPED_TRACE(answer);
        Dialogs::Skip(0);  // the first check's reminder window
        Start(L"showtips=0\nsystray=1\n");
        Dialogs::Reset();
        auto* editor = new PlanDialog(frame, 0, "", "");
        editor->m_title->SetValue(L"周报");
        ASSERT_TRUE(editor->IsModified());
        bool reminderShown = false;
        Dialogs::Drive([&](wxDialog& plan) {
            // A tick shows the reminder window over the editor; the user
            // leaves from the tray meanwhile.
            Dialogs::Drive([&](wxDialog& reminders) {
                reminderShown = true;
                TrayCommand(VarnelTaskIcon::ID_EXIT);
            });
            Dialogs::Answer(answer);
            g_remindingTimer->Notify();
            Flush();
            if (plan.IsModal()) {
                ExpectUsable({&plan});
                plan.EndModal(99);
            }
        });
        const int result = editor->ShowModal();
        editor->Destroy();
        EXPECT_TRUE(reminderShown);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
        EXPECT_EQ(result, answer == wxID_NO ? 1 : 99);
        if (answer == wxID_NO) {
            ExpectEnded();
        } else {
            ExpectUsable({});
            TrayCommand(VarnelTaskIcon::ID_EXIT);
            ExpectEnded();
        }
        GlobalConfig::ReleaseGlobals();
    }
}

// wxGTK drops menu commands while a modal dialog runs, unless the menu
// belongs to a dialog: the tray's 退出 must reach the program all the same.
TEST_F(Services, TheTrayMenuWorksWhileAnEditorIsOpen)
{
    Start(L"showtips=0\nsystray=1\n");
    auto* editor = new PlanDialog(frame, 0, "", "");
    Dialogs::Drive([&](wxDialog& d) {
        PickFromTrayMenu(VarnelTaskIcon::ID_EXIT);
        Flush();
        if (d.IsModal()) {
            ADD_FAILURE() << "退出 did not reach the program";
            d.EndModal(99);
        }
    });
    EXPECT_EQ(editor->ShowModal(), 1);
    editor->Destroy();
    ExpectEnded();
}

// A message box up when 退出 is chosen ends with the user's answer; the
// shut-down goes on after it, from the inside out.
TEST_F(Services, AMessageBoxOverAnEditorIsAnsweredFirst)
{
    Start(L"showtips=0\nsystray=1\n");
    auto* editor = new PlanDialog(frame, 0, "", "");
    int boxes = 0;
    Dialogs::Drive([&](wxDialog&) {
        // Shown for real: the harness cannot end a message box, so this
        // one is a plain dialog standing for one.
        wxDialog box(frame, wxID_ANY, "box");
        Dialogs::Drive([&](wxDialog& d) {
            TrayCommand(VarnelTaskIcon::ID_EXIT);
            Flush();
            // Not one of the program's named windows: left to the user.
            boxes += d.IsModal();
            d.EndModal(wxID_OK);
        });
        box.ShowModal();
    });
    editor->ShowModal();
    editor->Destroy();
    EXPECT_EQ(boxes, 1);
    ExpectEnded();
}

TEST_F(Services, OpenDialogsAreClosedByTheirNamesAndTheirCallersFinish)
{
    const struct {
        int command;
        const char* name;
    } cases[] = {
        {ID_BACKUP, "wn_backup"},  {ID_SETTINGS, "wn_setting"}, {ID_TODAY_REMINDERS, "wn_reminding"},
        {ID_CALENDAR, "wn_calendar"}, {ID_TIPS, "wn_tips"},    {wxID_ABOUT, "wn_about"},
        {ID_CHANGE_PASSWORD, "wn_pwd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(L"showtips=0\nsystray=1\n");
        Dialogs::Reset();
        wxString seen;
        Dialogs::Drive([&](wxDialog& d) {
            seen = d.GetName();
            TrayCommand(VarnelTaskIcon::ID_EXIT);
        });
        // Returns once the shut-down has closed the dialog; the window that
        // opened it is still there for the handler's last steps.
        Command(frame, c.command);
        EXPECT_EQ(seen, c.name);
        ExpectEnded();
        GlobalConfig::ReleaseGlobals();
    }
}

TEST_F(Services, ReminderWindowOpenFromTheTimerWhenTheTrayEndsTheProgram)
{
    AddDueTask();
    // At set-up the first check shows the window before the timer starts.
    bool timerRunning = true;
    Dialogs::Drive([&](wxDialog& d) {
        EXPECT_EQ(d.GetName(), "wn_reminding");
        timerRunning = g_remindingTimer && g_remindingTimer->IsRunning();
        d.EndModal(0);
    });
    Start(L"showtips=0\nsystray=1\nremindingfile=ring.wav\n");
    EXPECT_FALSE(timerRunning);
    ASSERT_NE(g_remindingTimer, nullptr);
    EXPECT_TRUE(g_remindingTimer->IsRunning());
    EXPECT_EQ(m_sound.played.size(), 1u);

    // A later tick shows it again; the user leaves from the tray meanwhile.
    Dialogs::Drive([&](wxDialog&) { TrayCommand(VarnelTaskIcon::ID_EXIT); });
    g_remindingTimer->Notify();
    EXPECT_EQ(m_sound.played.size(), 2u);
    ExpectEnded();
}

TEST_F(Services, LeavingFromTheTrayDuringTheFirstCheckStartsNoTimer)
{
    AddDueTask();
    m_tray = std::make_unique<TrayScope>(true);
    Load(L"showtips=0\nsystray=1\n");
    RemindingTimer* timer = nullptr;
    Dialogs::Drive([&](wxDialog&) {
        timer = g_remindingTimer;
        TrayCommand(VarnelTaskIcon::ID_EXIT);
    });
    VarnelApp::CreateMainFrame();
    // The timer is still there until the event loop turns again, but it was
    // never started.
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(g_mainFrame->IsShuttingDown());
    ExpectEnded();
}

TEST_F(Services, EnglishFromTheMenuReplacesTheWindowAndItsServices)
{
    AddDueTask();
    Dialogs::Skip(0);  // the reminder window of the first check
    Start(L"showtips=0\nsystray=1\nautobackupdb=1\nlang=44\nremindingfile=ring.wav\n");
    MainFrame* old = frame;
    VarnelTaskIcon* oldIcon = g_taskBarIcon;
    RemindingTimer* oldTimer = g_remindingTimer;

    Dialogs::Skip(0);  // and of the check the new window runs
    Command(old, ID_LANGUAGE_ENGLISH);
    Flush();
    frame = g_mainFrame;
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame, old);
    EXPECT_TRUE(WindowGone(old));
    EXPECT_EQ(CountMainFrames(), 1);
    EXPECT_EQ(wxTheApp->GetTopWindow(), frame);
    EXPECT_TRUE(frame->IsShown());

    EXPECT_TRUE(Ini().Contains("\nlang=56\n")) << Ini();
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&System");
    EXPECT_EQ(frame->GetTitle(), "Razuzaza - Memo");

    ASSERT_NE(g_taskBarIcon, nullptr);
    EXPECT_NE(g_taskBarIcon, oldIcon);
    EXPECT_TRUE(g_taskBarIcon->IsPlaced());
    int reminderWindows = 0;
    for (wxWindow* top : wxTopLevelWindows)
        reminderWindows += top->GetName() == "wn_reminding";
    EXPECT_EQ(reminderWindows, 1);
    ASSERT_NE(g_remindingDialog, nullptr);
    EXPECT_EQ(g_remindingDialog->GetParent(), frame);
    ASSERT_NE(g_remindingTimer, nullptr);
    EXPECT_NE(g_remindingTimer, oldTimer);
    EXPECT_TRUE(g_remindingTimer->IsRunning());

    // The check ran once more, and the old window's shut-down made its backup.
    std::vector<wxString> names;
    for (const auto& d : Dialogs::Seen())
        names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<wxString>{"wn_reminding", "wn_reminding"}));
    EXPECT_EQ(m_sound.played.size(), 2u);
    EXPECT_EQ(DatedBackups(), 1);

    // The tray icon acts on the new window.
    WaitUntilMapped(frame);
    frame->Close();
    Settle();
    EXPECT_FALSE(frame->IsShown());
    TrayDoubleClick();
    EXPECT_TRUE(frame->IsShown());

    Dialogs::Skip(0);
    Command(frame, ID_LANGUAGE_CHINESE);
    Flush();
    frame = g_mainFrame;
    EXPECT_EQ(CountMainFrames(), 1);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), wxString(L"系统(&F)"));
    EXPECT_TRUE(Ini().Contains("\nlang=44\n")) << Ini();
}

TEST_F(Services, ARefusedShutdownBuildsNoSecondWindow)
{
    Start(L"showtips=0\nsystray=1\nlang=44\n");
    MainFrame* old = frame;
    auto* editor = new NotebookDialog(frame, 0, "");
    editor->m_modified = true;
    Dialogs::Drive([&](wxDialog& d) {
        Command(old, ID_LANGUAGE_ENGLISH);
        d.EndModal(99);
    });
    Dialogs::Answer(wxID_CANCEL);
    editor->ShowModal();
    editor->Destroy();
    Flush();
    EXPECT_EQ(CountMainFrames(), 1);
    EXPECT_EQ(g_mainFrame, old);
    EXPECT_EQ(wxTheApp->GetTopWindow(), old);
    EXPECT_FALSE(old->IsShutDown());
    EXPECT_NE(g_taskBarIcon, nullptr);
}

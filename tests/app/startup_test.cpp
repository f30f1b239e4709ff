// The real program's start-up, run as a child process in a temporary program
// folder with its dialogs answered unattended.
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include "app/Database.h"
#include "contacts/Birthday.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProgramRun.h"

using testsupport::DialogLine;
using testsupport::ProgramFolder;
using testsupport::ProgramRun;

namespace {

const wxString kCaption = L"禄麦助理提醒您";
const wxString kTipsShown = DialogLine(L"提示与技巧", "", "wn_tips");
// The test display has no system tray: the main window's set-up says so.
const wxString kNoTray = DialogLine(kCaption, L"不能设置系统托盘图标");
const wxString kCannotStart = DialogLine("Error", "Can't initialize the system!");

class Startup : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::InstallProgram(folder, RAZ_PROGRAM_BINARY));
    }

    // Any value other than 0 asks for the login; the start-up writes it
    // back as 1.
    void SetNeedLogin(const wxString& value)
    {
        ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name='needlogin'");
            st.Bind(1, value);
            st.ExecuteUpdate();
        }));
    }

    wxString NeedLoginRow()
    {
        wxString value;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3ResultSet rs = db.ExecuteQuery("select value from TConfig where name='needlogin'");
            if (rs.NextRow())
                value = rs.GetAsString(0);
        }));
        return value;
    }

    static wxString LockFileName() { return "home/RaZuzAza_MainFrame-" + wxGetUserId(); }
    wxString LockFile() const { return folder.File(LockFileName()); }

    ProgramFolder folder;
};

} // namespace

TEST_F(Startup, FromAnotherDirectoryItWorksInItsOwnFolder)
{
    // Without showtips (and most other keys) the tips dialog is shown, last.
    folder.WriteFile("razuzaza.ini", L"# mine\nhomepage=人脉\n");
    ProgramRun run(folder, "/tmp");
    ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
    EXPECT_EQ(run.Lines(), (std::vector<wxString>{kNoTray, kTipsShown, "running"}));

    // It read and wrote its own settings file, not one in /tmp.
    const wxString ini = folder.ReadFile("razuzaza.ini");
    EXPECT_TRUE(ini.StartsWith(L"# mine\nhomepage=人脉\n")) << ini;
    EXPECT_TRUE(ini.Contains("\nlang=43\n"));
    EXPECT_TRUE(ini.Contains("\nshowtips=1\n"));
    EXPECT_FALSE(wxFileName::Exists("/tmp/razuzaza.ini.tmp"));
    EXPECT_TRUE(wxFileName::FileExists(LockFile()));
    EXPECT_TRUE(run.Running());
}

TEST_F(Startup, WithoutSettingsFileItEndsWithItsMessages)
{
    ASSERT_TRUE(wxRemoveFile(folder.File("razuzaza.ini")));
    ProgramRun run(folder);
    EXPECT_NE(run.WaitForExit(), 0);
    EXPECT_EQ(run.Lines(), (std::vector<wxString>{DialogLine(kCaption, L"无效的配置文件!"), kCannotStart}));
    EXPECT_FALSE(wxFileName::Exists(folder.File("razuzaza.ini")));
    EXPECT_FALSE(wxFileName::Exists(LockFile()));
}

TEST_F(Startup, BrokenDatabaseEndsWithItsMessage)
{
    const wxString before = folder.ReadFile("razuzaza.ini");
    folder.WriteFile("razuzaza.db", wxString('x', 4096));
    ProgramRun run(folder);
    EXPECT_NE(run.WaitForExit(), 0);
    const std::vector<wxString> lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.Log();
    EXPECT_TRUE(lines[0].StartsWith(DialogLine(kCaption, ""))) << lines[0];
    EXPECT_TRUE(lines[0].Contains("not a database")) << lines[0];
    EXPECT_EQ(lines[1], kCannotStart);
    EXPECT_EQ(folder.ReadFile("razuzaza.ini"), before);
}

TEST_F(Startup, SecondInstanceIsRefusedAndTheFirstRunsOn)
{
    folder.WriteFile("razuzaza.ini", L"showtips=0\nlang=56\n");
    ProgramRun first(folder);
    ASSERT_TRUE(first.WaitForLine("running")) << first.Log();

    // The second one has loaded (and so rewritten) the settings before it
    // finds the first; its message is in the configured language.
    folder.WriteFile("razuzaza.ini", L"showtips=0\nlang=56\n");
    ProgramRun second(folder, "/");
    EXPECT_NE(second.WaitForExit(), 0);
    EXPECT_EQ(second.Lines(),
              (std::vector<wxString>{DialogLine("Razuzaza reminds you", "Razuzaza is already running!")}));
    EXPECT_TRUE(folder.ReadFile("razuzaza.ini").Contains("\nnumOfBkFiles=10\n"));

    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(wxFileName::FileExists(LockFile()));
}

// A kill or a power cut leaves the lock file behind, naming a process id
// that may belong to any other process by the next start (after a reboot,
// often one that runs long): neither refuses a start.  A program that runs
// still refuses the next one.
TEST_F(Startup, LockFileLeftBehindDoesNotRefuseAStart)
{
    folder.WriteFile("razuzaza.ini", L"showtips=0\n");
    const std::vector<wxString> started{kNoTray, "running"};
    for (const long pid : {long(getpid()), 1L}) {
        SCOPED_TRACE(pid);
        // As the toolkit's checker left it: its id, for the user alone.
        folder.WriteFile(LockFileName(), wxString::Format("%ld", pid));
        ASSERT_EQ(chmod(LockFile().fn_str(), 0600), 0);
        ProgramRun run(folder);
        ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
        EXPECT_EQ(run.Lines(), started);
        run.Stop();
    }

    ProgramRun killed(folder);
    ASSERT_TRUE(killed.WaitForLine("running")) << killed.Log();
    kill(killed.Pid(), SIGKILL);
    killed.WaitForExit();
    ASSERT_TRUE(wxFileName::FileExists(LockFile()));

    ProgramRun next(folder);
    ASSERT_TRUE(next.WaitForLine("running")) << next.Log();
    ProgramRun second(folder);
    EXPECT_NE(second.WaitForExit(), 0);
    EXPECT_EQ(second.Lines(),
              (std::vector<wxString>{DialogLine(kCaption, L"已经有一个禄麦助理实例在运行了！")}));
    EXPECT_TRUE(next.Running());
}

TEST_F(Startup, LoginWindowComesFirstAndClosingItEndsStartUp)
{
    SetNeedLogin(wxS("2"));
    ProgramRun run(folder);
    EXPECT_NE(run.WaitForExit(), 0);
    // No main window and no tips: the login was the only window.
    EXPECT_EQ(run.Lines(), (std::vector<wxString>{DialogLine(L"登录", "", "dialog")}));
    EXPECT_FALSE(wxFileName::Exists(LockFile()));
    // The settings were loaded and written back before the login.
    EXPECT_EQ(NeedLoginRow(), "1");
}

TEST_F(Startup, TipsFollowTheSettingAndTheLanguage)
{
    const struct {
        const wchar_t* ini;
        std::vector<wxString> lines;
    } cases[] = {
        {L"showtips=0\n", {kNoTray, "running"}},
        {L"showtips=1\nlang=44\n", {kNoTray, kTipsShown, "running"}},
        {L"lang=56\n",
         {DialogLine("Razuzaza reminds you", "Cannot put the icon in the system tray"),
          DialogLine("Tips and tricks", "", "wn_tips"), "running"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.ini));
        folder.WriteFile("razuzaza.ini", c.ini);
        ProgramRun run(folder);
        ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
        EXPECT_EQ(run.Lines(), c.lines);
        run.Stop();
    }
}

// GTK reports a widget laid out into less room than it needs on stderr, as
// "(razuzaza:pid): Gtk-CRITICAL **: ..." or "Gtk-WARNING": the main window
// once came up laid into 2 x 1 pixels first, the menus and the toolbar
// squeezed, at every start.  In both languages (the English toolbar is
// wider) the window comes up, maximised, without one such line.
TEST_F(Startup, MainWindowComesUpWithoutToolkitComplaints)
{
    for (const wchar_t* ini : {L"showtips=0\nlang=44\n", L"showtips=0\nlang=56\n"}) {
        SCOPED_TRACE(wxString(ini));
        folder.WriteFile("razuzaza.ini", ini);
        ProgramRun run(folder);
        ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
        ASSERT_TRUE(run.WaitForShownWindow(wxGetDisplaySize().x)) << run.Log();
        run.Stop();
        for (const wxString& line : wxSplit(run.Log(), '\n', '\0'))
            EXPECT_FALSE(line.Contains("-CRITICAL **") || line.Contains("-WARNING **")) << line;
    }
}

// The first reminder check runs while the main window is set up: a reminder
// due at start-up brings its window up (silently, with no sound chosen)
// before the tips.  Here a lunar birthday stored the old way, as the birthday
// itself: the check moves it on to this year's occurrence, today.
TEST_F(Startup, DueBirthdayShowsItsWindowBeforeTheTips)
{
    const DayNumbers lunarToday = LunarDayOf(wxDateTime::Today());
    const wxString birthday = wxString::Format("1970-%02d-%02d", lunarToday.month, lunarToday.day);
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(
            "insert into TFellow(name, birthday, birthdaytype, remindingday) values (?, ?, 1, ?)");
        st.Bind(1, wxString(L"张三"));
        st.Bind(2, birthday);
        st.Bind(3, birthday);
        st.ExecuteUpdate();
    }));
    folder.WriteFile("razuzaza.ini", L"showtips=1\nremindingfile=\n");
    ProgramRun run(folder);
    ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
    EXPECT_EQ(run.Lines(),
              (std::vector<wxString>{kNoTray, DialogLine(L"今日提醒", "", "wn_reminding"), kTipsShown, "running"}));
}

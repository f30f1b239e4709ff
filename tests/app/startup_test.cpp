// The real program started as a child process in a temporary program folder,
// with its own HOME and its dialogs answered unattended (RAZ_HEADLESS_DIALOGS:
// each dialog comes back as a line on stderr).
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "app/Database.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::ProgramFolder;

namespace {

const auto kPatience = std::chrono::seconds(60);

// One run of the program.  Started from `cwd`, never from its own folder.
class ProgramRun {
public:
    ProgramRun(const ProgramFolder& folder, const char* cwd = "/",
               std::vector<std::string> env = {})
        : m_log(folder.File(wxString::Format("run-%d.log", ++s_runs)))
    {
        const std::string program = std::string(folder.File("razuzaza").utf8_str());
        const std::string home = "HOME=" + std::string(folder.File("home").utf8_str());
        env.push_back(home);
        env.push_back("RAZ_HEADLESS_DIALOGS=1");
        for (const char* keep : {"DISPLAY", "LANG", "ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
            if (const char* v = std::getenv(keep))
                env.push_back(std::string(keep) + "=" + v);
        // Made before the child starts, so that it can be read at once.
        const int fd = open(m_log.utf8_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        m_pid = fork();
        if (m_pid == 0) {
            std::vector<char*> envp;
            for (std::string& e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            if (fd < 0 || dup2(fd, 2) < 0 || chdir(cwd) != 0)
                _exit(126);
            char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
            execve(program.c_str(), argv, envp.data());
            _exit(127);
        }
        if (fd >= 0)
            close(fd);
    }

    ~ProgramRun() { Stop(); }

    // The dialog and report lines the program has written so far; the rest
    // of its stderr is the toolkit's and the sanitizers' business.
    std::vector<wxString> Lines() const
    {
        std::vector<wxString> lines;
        for (const wxString& line : wxSplit(Log(), '\n', '\0'))
            if (line.StartsWith("dialog\t") || line == "running")
                lines.push_back(line);
        return lines;
    }

    wxString Log() const
    {
        wxFile f(m_log);
        wxString text;
        if (f.IsOpened())
            f.ReadAll(&text, wxConvUTF8);
        return text;
    }

    bool WaitForLine(const wxString& line)
    {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < end) {
            for (const wxString& l : Lines())
                if (l == line)
                    return true;
            if (!Running())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The exit status once the program has ended on its own; -1 when it was
    // still running after a long wait.
    int WaitForExit()
    {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < end) {
            if (!Running())
                return m_status;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    bool Running()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == 0)
            return true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        m_pid = -1;
        return false;
    }

    void Stop()
    {
        if (Running()) {
            kill(m_pid, SIGTERM);
            int status;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

private:
    static int s_runs;
    wxString m_log;
    pid_t m_pid = -1;
    int m_status = -1;
};

int ProgramRun::s_runs = 0;

wxString Dialog(const wxString& title, const wxString& message, const wxString& name = "")
{
    return "dialog\t" + name + "\t" + title + "\t" + message;
}

const wxString kCaption = L"禄麦助理提醒您";
const wxString kTipsShown = Dialog(L"提示与技巧", "", "wn_tips");
// The test display has no system tray: the main window's set-up says so.
const wxString kNoTray = Dialog(kCaption, L"不能设置系统托盘图标");
const wxString kCannotStart = Dialog("Error", "Can't initialize the system!");

class Startup : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxCopyFile(RAZ_PROGRAM_BINARY, folder.File("razuzaza")));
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

    wxString LockFile() const { return folder.File("home/RaZuzAza_MainFrame-" + wxGetUserId()); }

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
    EXPECT_EQ(run.Lines(), (std::vector<wxString>{Dialog(kCaption, L"无效的配置文件!"), kCannotStart}));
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
    EXPECT_TRUE(lines[0].StartsWith(Dialog(kCaption, ""))) << lines[0];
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
              (std::vector<wxString>{Dialog("Razuzaza reminds you", "Razuzaza is already running!")}));
    EXPECT_TRUE(folder.ReadFile("razuzaza.ini").Contains("\nnumOfBkFiles=10\n"));

    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(wxFileName::FileExists(LockFile()));
}

TEST_F(Startup, LoginWindowComesFirstAndClosingItEndsStartUp)
{
    SetNeedLogin(wxS("2"));
    ProgramRun run(folder);
    EXPECT_NE(run.WaitForExit(), 0);
    // No main window and no tips: the login was the only window.
    EXPECT_EQ(run.Lines(), (std::vector<wxString>{Dialog(L"登录", "", "dialog")}));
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
         {Dialog("Razuzaza reminds you", "Cannot put the icon in the system tray"),
          Dialog("Tips and tricks", "", "wn_tips"), "running"}},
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

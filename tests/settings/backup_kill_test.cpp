// A backup or a restore killed part-way (SIGKILL, at random points, many
// times over a database of several MB) never leaves a damaged database or
// backup behind, and the next backup clears what the killed one left.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "settings/BackupFiles.h"
#include "settings/DatabaseBackup.h"
#include "tests/settings/BackupChecks.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using backuptest::AddMemos;
using backuptest::Integrity;
using backuptest::MemoCount;
using testsupport::ProgramFolder;

namespace {

const int kKills = 50;
const int kKeep = 2;

// One run of the child, killed when the test says so.
class ChildRun {
public:
    explicit ChildRun(const std::vector<std::string>& args)
    {
        int out[2], err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        std::vector<std::string> env = {"RAZ_HEADLESS_DIALOGS=1"};
        for (const char* keep : {"DISPLAY", "LANG", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
            if (const char* v = std::getenv(keep))
                env.push_back(std::string(keep) + "=" + v);
        m_pid = fork();
        if (m_pid == 0) {
            std::vector<char*> argv = {const_cast<char*>(RAZ_KILL_CHILD)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (std::string& e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            if (dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0)
                _exit(126);
            execve(RAZ_KILL_CHILD, argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }

    ~ChildRun()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
        close(m_err);
    }

    // Waits until the child says it is about to start; false when it ended
    // or took too long.
    bool WaitUntilReady()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_output.find("ready\n") == std::string::npos) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            pollfd p = {m_out, POLLIN, 0};
            if (poll(&p, 1, 100) > 0 && !ReadSome(m_out, &m_output))
                return false;
        }
        return true;
    }

    // Kills the child; the status it ended with.
    int Kill()
    {
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        while (ReadSome(m_out, &m_output)) {
        }
        while (ReadSome(m_err, &m_errors)) {
        }
        return status;
    }

    // What it wrote after "ready": one character per operation done.
    size_t Done() const { return m_output.size() - m_output.find("ready\n") - 6; }
    const std::string& Errors() const { return m_errors; }

private:
    static bool ReadSome(int fd, std::string* to)
    {
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        to->append(buffer, size_t(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    std::string m_output;
    std::string m_errors;
};

std::vector<wxString> Temporaries(const wxString& folder)
{
    std::vector<wxString> found;
    for (const wxString& name : FileNamesIn(folder))
        if (name.EndsWith(".tmp") || name.EndsWith("-journal"))
            found.push_back(name);
    return found;
}

class KilledPartWay : public testing::Test {
protected:
    void SetUp() override
    {
        const unsigned seed = std::random_device{}();
        std::printf("random seed %u\n", seed);
        m_random.seed(seed);
        GlobalConfig::m_numOfBkFiles = kKeep;
        AddMemos(folder.File("razuzaza.db"), 1000, seed);
        ASSERT_GT(wxFileName::GetSize(folder.File("razuzaza.db")), wxULongLong(4000000));
    }

    // A random moment within about three runs of `operation`.
    std::chrono::microseconds RandomDelay(std::chrono::microseconds operation)
    {
        std::uniform_int_distribution<long> pick(0, 3 * operation.count());
        return std::chrono::microseconds(pick(m_random));
    }

    // Kills a child started with `args` at a random point; false when the
    // child did not end by that kill.
    bool RunAndKill(const std::vector<std::string>& args, std::chrono::microseconds operation, size_t* done)
    {
        ChildRun child(args);
        if (!child.WaitUntilReady()) {
            ADD_FAILURE() << "the child never got ready: " << child.Errors();
            return false;
        }
        std::this_thread::sleep_for(RandomDelay(operation));
        const int status = child.Kill();
        *done += child.Done();
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ADD_FAILURE() << "the child ended by itself, status " << status << ": " << child.Errors();
            return false;
        }
        if (child.Errors().find("dialog\t") != std::string::npos) {
            ADD_FAILURE() << "the child showed a message: " << child.Errors();
            return false;
        }
        return true;
    }

    // The next backup, made by the program itself, leaves no temporary file.
    void NextBackupClearsUp()
    {
        ASSERT_TRUE(MakeAutomaticBackup());
        EXPECT_EQ(Temporaries(folder.Path()), std::vector<wxString>{});
        EXPECT_EQ(Temporaries(folder.File("backup")), std::vector<wxString>{});
    }

    ProgramFolder folder;
    std::mt19937 m_random;
};

} // namespace

TEST_F(KilledPartWay, BackupLeavesTheDatabaseAndEveryCopyWhole)
{
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(MakeAutomaticBackup());
    const auto operation =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    size_t done = 0;
    int leftOver = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(RunAndKill({"backup", std::string(folder.Path().utf8_str()), std::to_string(kKeep)},
                               operation, &done));
        if (!Temporaries(folder.File("backup")).empty() || !Temporaries(folder.Path()).empty())
            ++leftOver;
        ASSERT_EQ(Integrity(folder.File("razuzaza.db")), "ok");
        ASSERT_EQ(Integrity(folder.File("backup/razuzaza.db")), "ok");
        for (const wxString& name : FileNamesIn(folder.File("backup"))) {
            if (IsDatedCopyName(name)) {
                ASSERT_EQ(Integrity(folder.File("backup/" + name)), "ok") << name;
            }
        }
        NextBackupClearsUp();
    }
    std::printf("%d kills, %d left temporary files, %zu backups done by the children, %lld us each\n",
                kKills, leftOver, done, static_cast<long long>(operation.count()));
    // The kills hit copies in progress, not only the gaps between them.
    EXPECT_GT(leftOver, 0);
}

TEST_F(KilledPartWay, RestoreLeavesTheDatabaseEitherAsItWasOrRestored)
{
    // Two sources of several MB, told apart by their number of memos.
    ASSERT_TRUE(wxMkdir(folder.File("sources")));
    const wxString sources[] = {folder.File("sources/a.db"), folder.File("sources/b.db")};
    const long memos[] = {1000, 1050};
    ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), sources[0]));
    ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), sources[1]));
    AddMemos(sources[1], 50, 7);
    ASSERT_TRUE(MakeAutomaticBackup());

    const auto start = std::chrono::steady_clock::now();
    {
        RestoreCandidate candidate(sources[1]);
        ASSERT_EQ(candidate.Check(), RestoreSource::Valid);
        wxString error;
        ASSERT_TRUE(candidate.Restore(&error)) << error;
    }
    const auto operation =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    const auto isOneOfThem = [&](const wxString& file) {
        EXPECT_EQ(Integrity(file), "ok") << file;
        const long count = MemoCount(file);
        EXPECT_TRUE(count == memos[0] || count == memos[1]) << file << ": " << count << " memos";
    };
    size_t done = 0;
    int leftOver = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(RunAndKill({"restore", std::string(folder.Path().utf8_str()),
                                std::string(sources[kill % 2].utf8_str()),
                                std::string(sources[1 - kill % 2].utf8_str())},
                               operation, &done));
        if (!Temporaries(folder.File("backup")).empty() || !Temporaries(folder.Path()).empty())
            ++leftOver;
        isOneOfThem(folder.File("razuzaza.db"));
        isOneOfThem(folder.File("backup/" + SafetyCopyName()));
        ASSERT_EQ(Integrity(folder.File("backup/razuzaza.db")), "ok");
        ASSERT_FALSE(HasFailure());
        NextBackupClearsUp();
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(MemoCount(sources[i]), memos[i]);
    std::printf("%d kills, %d left temporary files, %zu restores done by the children, %lld us each\n",
                kKills, leftOver, done, static_cast<long long>(operation.count()));
    EXPECT_GT(leftOver, 0);
}

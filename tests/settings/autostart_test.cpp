// The autostart entry: where it goes, that it is a valid desktop entry whose
// Exec the session's launcher turns back into the program's path whatever
// characters the path holds, and how it is written and removed.  The entry is
// checked with desktop-file-validate and launched with GLib's launcher (the
// one GNOME's session uses) where those tools are installed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "settings/Autostart.h"
#include "tests/support/ProgramFolder.h"

using testsupport::FilesIn;

namespace {

// Runs a shell command; its exit code, with its output (both streams).
int RunCommand(const std::string& command, std::string* output)
{
    output->clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output->append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ShellQuoted(const wxString& text)
{
    std::string quoted = "'";
    for (const char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool Installed(const char* tool)
{
    std::string output;
    return RunCommand(std::string("command -v ") + tool, &output) == 0;
}

std::string Contents(const wxString& file)
{
    wxFFile f(file, "rb");
    std::string bytes;
    if (f.IsOpened()) {
        bytes.resize(size_t(f.Length()));
        f.Read(&bytes[0], bytes.size());
    }
    return bytes;
}

void Write(const wxString& file, const std::string& bytes)
{
    wxFFile f(file, "wb");
    ASSERT_TRUE(f.IsOpened()) << file.utf8_str();
    f.Write(bytes.data(), bytes.size());
}

// A temporary folder for the configuration files and the programs the
// entries start, with XDG_CONFIG_HOME pointing into it.
class Autostart : public testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/razuzaza-autostart-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = wxString::FromUTF8(templ);
        m_config = m_root + "/config";
        setenv("XDG_CONFIG_HOME", m_config.utf8_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_CONFIG_HOME");
        wxFileName::Rmdir(m_root, wxPATH_RMDIR_RECURSIVE);
    }

    wxString Entry() const { return m_config + "/autostart/razuzaza.desktop"; }

    wxString m_root;
    wxString m_config;
    testsupport::ProgramFolder m_folder;  // its own HOME, for the defaults
};

} // namespace

TEST_F(Autostart, EntryLiesInTheConfigurationFolderOfTheSession)
{
    const wxString home = m_folder.File("home");
    const struct {
        const char* configHome;  // null: unset
        wxString entry;
    } cases[] = {
        {"/etc/xdg-user", "/etc/xdg-user/autostart/razuzaza.desktop"},
        {"/etc/xdg-user//", "/etc/xdg-user/autostart/razuzaza.desktop"},
        {nullptr, home + "/.config/autostart/razuzaza.desktop"},
        {"", home + "/.config/autostart/razuzaza.desktop"},
        // A relative folder is invalid and ignored.
        {"my-config", home + "/.config/autostart/razuzaza.desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configHome ? c.configHome : "(unset)");
        if (c.configHome)
            setenv("XDG_CONFIG_HOME", c.configHome, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(AutostartEntryPath(), c.entry);
    }
}

TEST_F(Autostart, EntryIsValidAndStartsTheProgramWhateverItsPath)
{
    const bool validate = Installed("desktop-file-validate");
    const bool launch = Installed("gio");
    if (!validate)
        std::printf("desktop-file-validate not installed: entries not validated\n");
    if (!launch)
        std::printf("gio not installed: entries not launched\n");

    const wxString names[] = {
        "razuzaza",
        "with spaces/razuzaza",
        "quotes \"double\" and 'single'/razuzaza",
        "dollar $HOME and `date` and \\ backslash\\/razuzaza",
        "tab\tand line\nbreak/razuzaza",
        wxString(L"禄麦助理/程序"),
        "100% sure/razuzaza",
        "-starts-like-an-option/=equals;semicolon#hash/razuzaza",
    };
    const wxString marker = m_root + "/started";
    for (const wxString& name : names) {
        const wxString program = m_root + "/programs/" + name;
        SCOPED_TRACE(program.utf8_str());
        ASSERT_TRUE(wxFileName::Mkdir(wxFileName(program).GetPath(), 0755, wxPATH_MKDIR_FULL));
        // The program says by which path it was started.
        Write(program, "#!/bin/sh\nprintf '%s' \"$0\" > '" + std::string(marker.utf8_str()) + ".tmp' && mv '" +
                           std::string(marker.utf8_str()) + ".tmp' '" + std::string(marker.utf8_str()) + "'\n");
        ASSERT_EQ(chmod(program.fn_str(), 0755), 0);

        wxString error;
        ASSERT_TRUE(SetAutostart(true, program, &error)) << error.utf8_str();
        EXPECT_TRUE(HasAutostartEntry());
        EXPECT_EQ(Contents(Entry()), DesktopEntryText(program));
        EXPECT_EQ(FilesIn(m_config + "/autostart"), std::vector<wxString>{"razuzaza.desktop"});

        std::string output;
        if (validate) {
            EXPECT_EQ(RunCommand("desktop-file-validate " + ShellQuoted(Entry()), &output), 0) << output;
            EXPECT_EQ(output, "");
        }
        // GLib looks the program up before it undoes the doubling of "%",
        // so it cannot start a program with "%" in its path at all; the
        // entry is as the rules for desktop entries want it.
        if (launch && !name.Contains("%")) {
            if (wxFileExists(marker))
                wxRemoveFile(marker);
            ASSERT_EQ(RunCommand("gio launch " + ShellQuoted(Entry()), &output), 0) << output;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!wxFileExists(marker) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_EQ(wxString::FromUTF8(Contents(marker)), program);
        }
    }
}

TEST_F(Autostart, WrittenWhenOnAndRemovedWhenOff)
{
    // Nothing there yet: removing is no failure, and leaves no folder behind.
    wxString error;
    EXPECT_FALSE(HasAutostartEntry());
    EXPECT_TRUE(SetAutostart(false, "/opt/razuzaza/razuzaza", &error)) << error.utf8_str();
    EXPECT_FALSE(wxDirExists(m_config));

    // The folders are made on the way, private to the user.
    ASSERT_TRUE(SetAutostart(true, "/opt/razuzaza/razuzaza", &error)) << error.utf8_str();
    EXPECT_TRUE(HasAutostartEntry());
    struct stat st;
    ASSERT_EQ(stat(m_config.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Written again for a program that moved: the new path replaces the old.
    ASSERT_TRUE(SetAutostart(true, "/usr/local/bin/razuzaza", &error)) << error.utf8_str();
    EXPECT_EQ(Contents(Entry()), DesktopEntryText("/usr/local/bin/razuzaza"));
    EXPECT_EQ(FilesIn(m_config + "/autostart"), std::vector<wxString>{"razuzaza.desktop"});

    ASSERT_TRUE(SetAutostart(false, "/usr/local/bin/razuzaza", &error)) << error.utf8_str();
    EXPECT_FALSE(HasAutostartEntry());
    EXPECT_TRUE(FilesIn(m_config + "/autostart").empty());
    EXPECT_TRUE(SetAutostart(false, "/usr/local/bin/razuzaza", &error)) << error.utf8_str();
}

TEST_F(Autostart, FailureIsToldAndLeavesTheEntryAsItWas)
{
    // A file where the autostart folder belongs: no entry can be written.
    ASSERT_TRUE(wxFileName::Mkdir(m_config, 0700, wxPATH_MKDIR_FULL));
    Write(m_config + "/autostart", "not a folder");
    wxString error;
    EXPECT_FALSE(SetAutostart(true, "/opt/razuzaza/razuzaza", &error));
    EXPECT_TRUE(error.Contains(m_config + "/autostart")) << error.utf8_str();
    EXPECT_FALSE(HasAutostartEntry());
    EXPECT_EQ(Contents(m_config + "/autostart"), "not a folder");

    // A folder where the entry belongs: no entry can be written, and there
    // is none to remove.
    ASSERT_TRUE(wxRemoveFile(m_config + "/autostart"));
    ASSERT_TRUE(wxFileName::Mkdir(Entry() + "/inside", 0700, wxPATH_MKDIR_FULL));
    error.clear();
    EXPECT_FALSE(SetAutostart(true, "/opt/razuzaza/razuzaza", &error));
    EXPECT_TRUE(error.Contains(Entry())) << error.utf8_str();
    EXPECT_FALSE(HasAutostartEntry());
    EXPECT_TRUE(SetAutostart(false, "/opt/razuzaza/razuzaza", &error));
    EXPECT_TRUE(wxDirExists(Entry() + "/inside"));
    EXPECT_EQ(FilesIn(m_config + "/autostart"), std::vector<wxString>{});

    // An entry in a folder the user may not change stays, and says so.  The
    // superuser may change any folder: there the check cannot be made.
    ASSERT_TRUE(wxFileName::Rmdir(Entry(), wxPATH_RMDIR_RECURSIVE));
    ASSERT_TRUE(SetAutostart(true, "/opt/razuzaza/razuzaza", &error)) << error.utf8_str();
    if (geteuid() == 0) {
        std::printf("running as the superuser: a removal that fails is not checked\n");
        return;
    }
    ASSERT_EQ(chmod((m_config + "/autostart").fn_str(), 0500), 0);
    error.clear();
    EXPECT_FALSE(SetAutostart(false, "/opt/razuzaza/razuzaza", &error));
    EXPECT_TRUE(error.Contains(Entry())) << error.utf8_str();
    EXPECT_TRUE(HasAutostartEntry());
    chmod((m_config + "/autostart").fn_str(), 0700);
}

// The entry read before a change is put back as it was: its bytes (edited by
// hand or not), or no entry.  One that cannot be read says so.
TEST_F(Autostart, EntryReadIsPutBackAsItWas)
{
    const std::string edited = DesktopEntryText("/opt/old/razuzaza") + "X-GNOME-Autostart-Delay=5\n";
    const struct {
        const char* what;
        const std::string* before;  // null: no entry
        bool on;                    // the change made after reading it
    } cases[] = {
        {"none, then made", nullptr, true},
        {"edited, then rewritten", &edited, true},
        {"edited, then removed", &edited, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxString error;
        ASSERT_TRUE(SetAutostart(false, "", &error)) << error.utf8_str();
        if (c.before) {
            ASSERT_TRUE(SetAutostart(true, "/opt/old/razuzaza", &error)) << error.utf8_str();
            Write(Entry(), *c.before);
        }
        AutostartEntry entry;
        ASSERT_TRUE(ReadAutostartEntry(&entry, &error)) << error.utf8_str();
        EXPECT_EQ(entry.present, c.before != nullptr);
        ASSERT_TRUE(SetAutostart(c.on, "/usr/local/bin/razuzaza", &error)) << error.utf8_str();

        ASSERT_TRUE(PutBackAutostartEntry(entry, &error)) << error.utf8_str();
        EXPECT_EQ(HasAutostartEntry(), c.before != nullptr);
        if (c.before) {
            EXPECT_EQ(Contents(Entry()), *c.before);
        }
    }

    // A folder where the entry belongs is no entry, and stays.
    wxString error;
    ASSERT_TRUE(SetAutostart(false, "", &error)) << error.utf8_str();
    ASSERT_TRUE(wxFileName::Mkdir(Entry() + "/inside", 0700, wxPATH_MKDIR_FULL));
    AutostartEntry entry;
    ASSERT_TRUE(ReadAutostartEntry(&entry, &error)) << error.utf8_str();
    EXPECT_FALSE(entry.present);
    EXPECT_TRUE(PutBackAutostartEntry(entry, &error)) << error.utf8_str();
    EXPECT_TRUE(wxDirExists(Entry() + "/inside"));
    ASSERT_TRUE(wxFileName::Rmdir(Entry(), wxPATH_RMDIR_RECURSIVE));

    // The superuser reads any file: there the check cannot be made.
    if (geteuid() == 0) {
        std::printf("running as the superuser: an entry that cannot be read is not checked\n");
        return;
    }
    ASSERT_TRUE(SetAutostart(true, "/opt/razuzaza/razuzaza", &error)) << error.utf8_str();
    ASSERT_EQ(chmod(Entry().fn_str(), 0), 0);
    error.clear();
    EXPECT_FALSE(ReadAutostartEntry(&entry, &error));
    EXPECT_TRUE(error.Contains(Entry())) << error.utf8_str();
    chmod(Entry().fn_str(), 0600);
}

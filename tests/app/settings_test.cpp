// The settings file, the 'needlogin' row and the UI language, in a real
// program folder with its encrypted database.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "app/SafeFile.h"
#include "app/Utf8Check.h"
#include "tests/app/SettingsSaveFailures.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Dialogs;
using testsupport::ProgramFolder;

namespace {

const wxString kIni = wxS("razuzaza.ini");

// Every member back to the value it has before start-up.
void ResetSettings()
{
    GlobalConfig::ReleaseGlobals();
    GlobalConfig::m_needLogin = false;
    GlobalConfig::m_autoBackupDb = false;
    GlobalConfig::m_sysStartup = false;
    GlobalConfig::m_sysTray = false;
    GlobalConfig::m_toolbarStyle = 0;
    GlobalConfig::m_statusBar = false;
    GlobalConfig::m_showTips = true;
    GlobalConfig::m_homePage.clear();
    GlobalConfig::m_remindingFile.clear();
    GlobalConfig::m_autoBackupDbTime.clear();
    GlobalConfig::m_lang = 0;
    GlobalConfig::m_numOfBkFiles = 10;
}

class Settings : public testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override
    {
        ResetSettings();
        unsetenv("LOCPATH");
    }

    wxArrayString IniLines() const { return wxSplit(folder.ReadFile(kIni).BeforeLast('\n'), '\n', '\0'); }

    void SetRow(const wxString& name, const wxString& value)
    {
        ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name=?");
            st.Bind(1, value);
            st.Bind(2, name);
            st.ExecuteUpdate();
        }));
    }

    wxString Row(const wxString& name)
    {
        wxString value = wxS("<none>");
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("select value from TConfig where name=?");
            st.Bind(1, name);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow())
                value = rs.GetAsString(0);
        }));
        return value;
    }

    ProgramFolder folder;
};

struct LoadCase {
    const char* name;
    const wchar_t* ini;
    bool autoBackupDb, sysStartup, sysTray;
    int toolbarStyle;
    bool statusBar, showTips;
    const wchar_t* homePage;
    const wchar_t* remindingFile;
    const wchar_t* autoBackupDbTime;
    int lang, numOfBkFiles;
};

const LoadCase kLoadCases[] = {
    {"all keys", L"autobackupdb=1\nsysstartup=1\nsystray=1\nhomepage=计划\nremindingfile=/snd/a.wav\n"
                 L"autobackupdb_time=2024-03-06 10:00:00\nlang=44\ntoolbarstyle=1012\nstatusbar=1\n"
                 L"showtips=0\nnumOfBkFiles=5\n",
     true, true, true, 1012, true, false, L"计划", L"/snd/a.wav", L"2024-03-06 10:00:00", 44, 5},
    {"no keys", L"", false, false, false, 0, false, true, L"", L"", L"", 43, 10},
    {"not whole numbers count as missing",
     L"autobackupdb=yes\nsystray=1.0\ntoolbarstyle=12x\nstatusbar=\nshowtips=off\nlang=english\n"
     L"numOfBkFiles=99999999999\n",
     false, false, false, 0, false, true, L"", L"", L"", 43, 10},
    {"any non-zero number is set", L"autobackupdb=2\nsysstartup=-1\nsystray= 1 \nshowtips=0\n", true,
     true, true, 0, false, false, L"", L"", L"", 43, 10},
    {"unknown language counts as 43", L"lang=129\n", false, false, false, 0, false, true, L"", L"", L"",
     43, 10},
    {"values taken as written", L"homepage=\" 人脉 \"\nremindingfile=$HOME/b\\\\c.wav\n", false, false,
     false, 0, false, true, L" 人脉 ", L"$HOME/b\\c.wav", L"", 43, 10},
    {"comments and other keys", L"; my settings\n# more\nfoo=bar\nlang=56\n[group]\nx=1\n", false, false,
     false, 0, false, true, L"", L"", L"", 56, 10},
};

} // namespace

TEST_F(Settings, LoadReadsEveryKeyAndWritesBothBack)
{
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        ResetSettings();
        folder.WriteFile(kIni, c.ini);
        // Not as the save writes it, so the write-back shows.
        SetRow(wxS("needlogin"), wxS("2"));
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_NE(GlobalConfig::m_systemSkin, nullptr);
        EXPECT_EQ(GlobalConfig::m_autoBackupDb, c.autoBackupDb);
        EXPECT_EQ(GlobalConfig::m_sysStartup, c.sysStartup);
        EXPECT_EQ(GlobalConfig::m_sysTray, c.sysTray);
        EXPECT_EQ(GlobalConfig::m_toolbarStyle, c.toolbarStyle);
        EXPECT_EQ(GlobalConfig::m_statusBar, c.statusBar);
        EXPECT_EQ(GlobalConfig::m_showTips, c.showTips);
        EXPECT_EQ(GlobalConfig::m_homePage, wxString(c.homePage));
        EXPECT_EQ(GlobalConfig::m_remindingFile, wxString(c.remindingFile));
        EXPECT_EQ(GlobalConfig::m_autoBackupDbTime, wxString(c.autoBackupDbTime));
        EXPECT_EQ(GlobalConfig::m_lang, c.lang);
        EXPECT_EQ(GlobalConfig::m_numOfBkFiles, c.numOfBkFiles);
        EXPECT_TRUE(GlobalConfig::m_needLogin);

        // Applying the language wrote everything back; a second load of
        // that file gives the same values.
        EXPECT_EQ(Row(wxS("needlogin")), "1");
        GlobalConfig::m_needLogin = false;
        ResetSettings();
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_EQ(GlobalConfig::m_homePage, wxString(c.homePage));
        EXPECT_EQ(GlobalConfig::m_remindingFile, wxString(c.remindingFile));
        EXPECT_EQ(GlobalConfig::m_lang, c.lang);
        EXPECT_EQ(GlobalConfig::m_numOfBkFiles, c.numOfBkFiles);
        EXPECT_EQ(GlobalConfig::m_showTips, c.showTips);
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(Settings, NeedLoginFollowsTheRow)
{
    const struct {
        const char* value;
        bool needLogin;
    } cases[] = {{"1", true}, {"0", false}, {"", false}};
    for (const auto& c : cases) {
        ResetSettings();
        SetRow(wxS("needlogin"), c.value);
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_EQ(GlobalConfig::m_needLogin, c.needLogin) << c.value;
    }

    // No row (an older or damaged file): no login, and every save puts the
    // row back with the flag, so that the choice made is stored.
    const auto deleteRow = [] {
        ASSERT_TRUE(RunDatabaseAction(
            [](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TConfig where name = 'needlogin'"); }));
    };
    ResetSettings();
    deleteRow();
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_FALSE(GlobalConfig::m_needLogin);
    EXPECT_EQ(Row(wxS("needlogin")), "0");
    deleteRow();
    GlobalConfig::m_needLogin = true;
    EXPECT_TRUE(GlobalConfig::SaveConfig());
    EXPECT_EQ(Row(wxS("needlogin")), "1");
    ResetSettings();
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_TRUE(GlobalConfig::m_needLogin);
}

TEST_F(Settings, FileWrittenFromScratchHasTheElevenKeysInOrder)
{
    GlobalConfig::m_autoBackupDb = true;
    GlobalConfig::m_homePage = L"收支";
    GlobalConfig::m_lang = 56;
    GlobalConfig::m_toolbarStyle = 1013;
    GlobalConfig::m_numOfBkFiles = 7;
    GlobalConfig::m_needLogin = true;
    ASSERT_TRUE(wxRemoveFile(folder.File(kIni)));

    Dialogs::Answer(wxID_OK);
    EXPECT_TRUE(GlobalConfig::SaveConfig());
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"无效的配置文件!"});

    const wxString expected[] = {L"autobackupdb=1", L"sysstartup=0", L"systray=0", L"homepage=收支",
                                 L"remindingfile=", L"autobackupdb_time=", L"lang=56",
                                 L"toolbarstyle=1013", L"statusbar=0", L"showtips=1",
                                 L"numOfBkFiles=7"};
    const wxArrayString lines = IniLines();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
    // UTF-8 without a byte-order mark.
    EXPECT_TRUE(folder.ReadFile(kIni).StartsWith("autobackupdb=1\n"));
    EXPECT_EQ(Row(wxS("needlogin")), "1");
}

TEST_F(Settings, SaveKeepsOtherLinesAndAddsMissingKeysAtTheEnd)
{
    folder.WriteFile(kIni, L"; written by hand\nlang=44\nfavourite=蓝色\n# last line\nsystray=1\n");
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    GlobalConfig::m_statusBar = true;
    EXPECT_TRUE(GlobalConfig::SaveConfig());

    const wxString expected[] = {L"; written by hand", L"lang=44", L"favourite=蓝色", L"# last line",
                                 L"systray=1", L"autobackupdb=0", L"sysstartup=0", L"homepage=",
                                 L"remindingfile=", L"autobackupdb_time=", L"toolbarstyle=0",
                                 L"statusbar=1", L"showtips=1", L"numOfBkFiles=10"};
    const wxArrayString lines = IniLines();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
}

TEST_F(Settings, ByteOrderMarkSelectsTheEncoding)
{
    // UTF-16 little-endian with its mark: "homepage=人脉\n".
    const unsigned char utf16[] = {0xff, 0xfe, 'h', 0, 'o', 0, 'm', 0, 'e', 0, 'p', 0, 'a', 0,
                                   'g', 0, 'e', 0, '=', 0, 0xba, 0x4e, 0x09, 0x81, '\n', 0};
    wxFile f(folder.File(kIni), wxFile::write);
    ASSERT_TRUE(f.Write(utf16, sizeof utf16));
    f.Close();
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"人脉"));
    // Written back as UTF-8.
    EXPECT_TRUE(folder.ReadFile(kIni).StartsWith(L"homepage=人脉\n"));
}

// A hand edit in another encoding: "Música" in Latin-1 (its ú one byte, which
// no UTF-8 text holds) and a comment in GBK.
const std::string kLatin1Line = "remindingfile=/snd/M\xfasica.wav";
const std::string kGbkComment = "; \xce\xd2\xb5\xc4\xc9\xe8\xd6\xc3";

std::string ReadBytes(const wxString& path)
{
    std::string bytes;
    wxFFile f(path, "rb");
    char buffer[4096];
    while (f.IsOpened() && !f.Eof() && !f.Error())
        bytes.append(buffer, f.Read(buffer, sizeof buffer));
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile f(path, "wb");
    ASSERT_TRUE(f.IsOpened());
    ASSERT_EQ(f.Write(bytes.data(), bytes.size()), bytes.size());
}

// A file in UTF-16 or UTF-32 is written back in UTF-8, where no line of it
// can be kept byte for byte: one holding what is no character cannot be
// read, and start-up ends with the file as it was.
TEST_F(Settings, WideFileHoldingWhatIsNoCharacterIsNotReadNorRewritten)
{
    const std::string lang = std::string("\nlang=56\n");
    const auto utf16 = [](const std::string& ascii) {
        std::string wide;
        for (char c : ascii)
            wide += std::string{c, '\0'};
        return wide;
    };
    const auto utf32 = [](const std::string& ascii) {
        std::string wide;
        for (char c : ascii)
            wide += std::string{c, '\0', '\0', '\0'};
        return wide;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-32, above U+10FFFF",
         std::string("\xff\xfe\0\0", 4) + utf32("h=") + std::string("\0\0\x11\0", 4) + utf32(lang)},
        {"UTF-32, a surrogate", std::string("\xff\xfe\0\0", 4) + utf32("h=") + std::string("\0\xd8\0\0", 4) + utf32(lang)},
        {"UTF-32, a zero", std::string("\xff\xfe\0\0", 4) + utf32("h=") + std::string(4, '\0') + utf32(lang)},
        {"UTF-16, a zero", "\xff\xfe" + utf16("h=") + std::string(2, '\0') + utf16(lang)},
        {"UTF-16, a lone surrogate", "\xff\xfe" + utf16("h=") + std::string("\0\xd8", 2) + utf16(lang)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSettings();
        Dialogs::Reset();
        WriteBytes(folder.File(kIni), c.bytes);
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(GlobalConfig::LoadConfig());
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"无效的配置文件!"});
        EXPECT_TRUE(ReadBytes(folder.File(kIni)) == c.bytes);
    }
}

// A line that is not UTF-8 is unreadable on its own: every other line is read
// as it stands, the unreadable key takes its default, and the line goes back
// byte for byte until the user sets that key in the program.
TEST_F(Settings, LineThatIsNotUtf8IsKeptAndOnlyItIsUnreadable)
{
    const std::string homepage = wxString(L"homepage=计划").ToStdString(wxConvUTF8);
    const std::string original = homepage + "\n" + kLatin1Line + "\r\n" + kGbkComment + "\nlang=44\n";
    WriteBytes(folder.File(kIni), original);
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"计划"));
    EXPECT_EQ(GlobalConfig::m_remindingFile, wxString());
    EXPECT_EQ(GlobalConfig::m_lang, 44);
    EXPECT_TRUE(Dialogs::Messages().empty());

    // Start-up wrote the file back: the keys it lacked added at the end, the
    // rest as it was (its line ends aside), and no "remindingfile" of the
    // program's beside the user's.
    const std::string written = ReadBytes(folder.File(kIni));
    const std::string kept = homepage + "\n" + kLatin1Line + "\n" + kGbkComment + "\nlang=44\n";
    EXPECT_EQ(written.substr(0, kept.size()), kept);
    EXPECT_EQ(written.find("remindingfile="), kept.find("remindingfile="));
    EXPECT_NE(written.find("numOfBkFiles=10\n"), std::string::npos);

    // And it reads the same again, every later start.
    ResetSettings();
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"计划"));
    EXPECT_EQ(ReadBytes(folder.File(kIni)), written);

    // Set in the program, the key's new value replaces the unreadable line;
    // the comment stays.
    GlobalConfig::m_remindingFile = wxS("/snd/b.wav");
    EXPECT_TRUE(GlobalConfig::SaveConfig());
    const std::string changed = ReadBytes(folder.File(kIni));
    EXPECT_EQ(changed.find(kLatin1Line), std::string::npos);
    EXPECT_NE(changed.find("\nremindingfile=/snd/b.wav\n"), std::string::npos);
    EXPECT_NE(changed.find(kGbkComment + "\n"), std::string::npos);
    EXPECT_EQ(changed.substr(0, homepage.size() + 1), homepage + "\n");
}

// Byte sequences a lenient decoder takes for text, and the forms that are
// text, each inside a line.
const struct {
    const char* what;
    std::string bytes;
    bool utf8;
} kByteCases[] = {
    {"two bytes, lowest", "\xc2\x80", true},
    {"two bytes, highest", "\xdf\xbf", true},
    {"three bytes, lowest", "\xe0\xa0\x80", true},
    {"three bytes, CJK", "\xe8\xae\xa1", true},
    {"three bytes, last before the surrogates", "\xed\x9f\xbf", true},
    {"three bytes, first after the surrogates", "\xee\x80\x80", true},
    {"three bytes, highest", "\xef\xbf\xbf", true},
    {"four bytes, lowest", "\xf0\x90\x80\x80", true},
    {"four bytes, musical symbol", "\xf0\x9d\x84\x9e", true},
    {"four bytes, U+10FFFF", "\xf4\x8f\xbf\xbf", true},
    {"overlong slash", "\xc0\xaf", false},
    {"overlong two bytes", "\xc1\xbf", false},
    {"overlong three bytes", "\xe0\x80\x80", false},
    {"overlong three bytes, highest", "\xe0\x9f\xbf", false},
    {"overlong four bytes", "\xf0\x80\x80\x80", false},
    {"overlong four bytes, highest", "\xf0\x8f\xbf\xbf", false},
    {"first surrogate", "\xed\xa0\x80", false},
    {"last surrogate", "\xed\xbf\xbf", false},
    {"above U+10FFFF", "\xf4\x90\x80\x80", false},
    {"lead byte beyond U+10FFFF", "\xf5\x80\x80\x80", false},
    {"five bytes", "\xf8\x88\x80\x80\x80", false},
    {"byte FF", "\xff", false},
    {"stray continuation", "\x80", false},
    {"stray continuation after a character", "\xc3\xa9\xbf", false},
    {"missing continuation", "\xc3" "A", false},
    {"missing last continuation", "\xe8\xae" "A", false},
    {"truncated at the end", "\xe8\xae", false},
    {"four bytes truncated at the end", "\xf0\x9d\x84", false},
    {"zero byte", std::string("\0", 1), false},
};

TEST(Utf8Check, TakesOnlyWhatTheRulesAllow)
{
    for (const auto& c : kByteCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsStrictUtf8(c.bytes.data(), c.bytes.size()), c.utf8);
        const std::string inLine = "a" + c.bytes + "b";
        EXPECT_EQ(IsStrictUtf8(inLine.data(), inLine.size()), c.utf8);
        // Cut anywhere inside it, a character is no text.
        for (size_t cut = 1; c.utf8 && cut < c.bytes.size(); ++cut)
            EXPECT_FALSE(IsStrictUtf8(c.bytes.data(), cut)) << cut;
    }
    EXPECT_TRUE(IsStrictUtf8("", 0));
    EXPECT_TRUE(IsStrictUtf8("plain ASCII = 1", 15));
}

// A line holding any of those bytes is unreadable as a whole and kept byte
// for byte; the lines around it, before and after, read as they stand.  No
// toolkit assertion on the way (each one fails the test).
TEST_F(Settings, EveryLineThatIsNoUtf8ByTheRulesIsKeptAndOnlyItIsUnreadable)
{
    const std::string head = wxString(L"; 我的设置\nhomepage=计划\n").ToStdString(wxConvUTF8);
    for (const auto& c : kByteCases) {
        SCOPED_TRACE(c.what);
        ResetSettings();
        const std::string line = "remindingfile=/snd/a" + c.bytes + "b.wav";
        const std::string original = head + line + "\n# after it\nlang=56\n";
        WriteBytes(folder.File(kIni), original);
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"计划"));
        EXPECT_EQ(GlobalConfig::m_lang, kLangEnglish);
        if (c.utf8)
            EXPECT_EQ(GlobalConfig::m_remindingFile, wxString::FromUTF8(line.substr(14)));
        else
            EXPECT_EQ(GlobalConfig::m_remindingFile, wxString());
        EXPECT_TRUE(Dialogs::Messages().empty());

        // Start-up wrote it back: every line as it was, the keys it lacked
        // after them, and no second "remindingfile".
        const std::string written = ReadBytes(folder.File(kIni));
        EXPECT_EQ(written.substr(0, original.size()), original);
        EXPECT_EQ(written.find("remindingfile="), head.size());
        EXPECT_EQ(written.find("remindingfile=", head.size() + 1), std::string::npos);
        EXPECT_NE(written.find("\nnumOfBkFiles=10\n", original.size() - 1), std::string::npos);

        // The next start reads the same and writes the same.
        ResetSettings();
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"计划"));
        EXPECT_EQ(ReadBytes(folder.File(kIni)), written);
    }
}

// Lines under a group heading that cannot be read belong to no group the
// program knows; they neither set its keys nor get lost.  A line of the user's
// that looks like the stand-ins the reading uses is no stand-in.
TEST_F(Settings, UnreadableGroupKeepsItsLinesOutOfTheProgramsKeys)
{
    // The heading in GBK.
    const std::string head = wxString(L"homepage=计划\n").ToStdString(wxConvUTF8);
    const std::string tail = ";unreadable line 0\n[\xc9\xe8\xd6\xc3]\n" +
                             wxString(L"homepage=人脉\nlang=56\n").ToStdString(wxConvUTF8);
    WriteBytes(folder.File(kIni), head + tail);
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"计划"));
    EXPECT_EQ(GlobalConfig::m_lang, kLangChinese);
    // The keys the program adds go among its own, before any group.
    const std::string written = ReadBytes(folder.File(kIni));
    ASSERT_GT(written.size(), head.size() + tail.size());
    EXPECT_EQ(written.substr(0, head.size()), head);
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
    EXPECT_NE(written.find("\nlang=43\n"), std::string::npos);
}

// Whichever of the two cannot be stored, the failure is told and neither
// the file nor the row changes (whoever saves: the status bar, the time of
// the automatic backup, the language); the next save stores both.
TEST_F(Settings, SaveThatCannotStoreTheFileOrTheRowStoresNeither)
{
    int saves = 0;
    for (const settingstest::SaveFailure& failure : settingstest::SaveFailures()) {
        SCOPED_TRACE(failure.what);
        for (const bool rowThere : {true, false}) {
            if (failure.slow && !rowThere)
                continue;
            SCOPED_TRACE(rowThere ? "with its row" : "no row");
            ResetSettings();
            Dialogs::Reset();
            SetRow(wxS("needlogin"), wxS("0"));
            ASSERT_TRUE(GlobalConfig::LoadConfig());
            if (!rowThere) {
                ASSERT_TRUE(RunDatabaseAction(
                    [](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TConfig where name = 'needlogin'"); }));
            }
            const std::string before = ReadBytes(folder.File(kIni));
            const wxString row = Row(wxS("needlogin"));
            ASSERT_EQ(row, rowThere ? "0" : "<none>");

            // A value the file has not held yet, so that any write shows.
            const wxString homePage = wxString::Format(L"首页 %d", ++saves);
            GlobalConfig::m_homePage = homePage;
            GlobalConfig::m_needLogin = true;
            const std::function<void()> undo = failure.make();
            Dialogs::Answer(wxID_OK);
            EXPECT_FALSE(GlobalConfig::SaveConfig());
            undo();
            ASSERT_EQ(Dialogs::Messages().size(), 1u);
            EXPECT_TRUE(Dialogs::Messages()[0].Contains(failure.message)) << Dialogs::Messages()[0];
            EXPECT_TRUE(ReadBytes(folder.File(kIni)) == before);
            EXPECT_EQ(Row(wxS("needlogin")), row);
            EXPECT_FALSE(wxFileName::Exists(TemporaryFileFor(folder.File(kIni))));

            EXPECT_TRUE(GlobalConfig::SaveConfig());
            EXPECT_TRUE(folder.ReadFile(kIni).Contains(L"homepage=" + homePage + L"\n"));
            EXPECT_EQ(Row(wxS("needlogin")), "1");
            EXPECT_EQ(Dialogs::Messages().size(), 1u);
        }
    }
}

TEST_F(Settings, LoadFailuresEndStartUp)
{
    // No settings file: its message; the skin exists all the same; no file
    // is created.
    ASSERT_TRUE(wxRemoveFile(folder.File(kIni)));
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(GlobalConfig::LoadConfig());
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"无效的配置文件!"});
    EXPECT_NE(GlobalConfig::m_systemSkin, nullptr);
    EXPECT_FALSE(wxFileName::Exists(folder.File(kIni)));

    // A database that is not one: the database's message; the file keeps
    // its values and is not rewritten, the language not applied.
    ResetSettings();
    Dialogs::Reset();
    folder.WriteFile(kIni, L"lang=56\nhomepage=计划\n");
    folder.WriteFile(wxS("razuzaza.db"), wxString('x', 4096));
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(GlobalConfig::LoadConfig());
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(Dialogs::Messages()[0].Contains("not a database")) << Dialogs::Messages()[0];
    EXPECT_EQ(GlobalConfig::m_homePage, wxString(L"计划"));
    EXPECT_EQ(GlobalConfig::m_locale, nullptr);
    EXPECT_EQ(folder.ReadFile(kIni), wxString(L"lang=56\nhomepage=计划\n"));
}

TEST_F(Settings, LanguageChoosesTheCatalog)
{
    const struct {
        int lang;
        const wchar_t* caption;
    } cases[] = {
        {43, L"禄麦助理提醒您"},
        {44, L"禄麦助理提醒您"},
        {56, L"Razuzaza reminds you"},
    };
    for (const auto& c : cases) {
        ResetSettings();
        folder.WriteFile(kIni, wxString::Format("lang=%d\n", c.lang));
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_EQ(MessageCaption(), wxString(c.caption)) << c.lang;
        EXPECT_EQ(_(L"密码不对！"), c.lang == 56 ? wxString("Wrong password!") : wxString(L"密码不对！"));
        // Keys are never translated.
        EXPECT_NE(IniLines().Index(wxString::Format("lang=%d", c.lang)), wxNOT_FOUND);
    }

    // A switch at run time, and back.
    GlobalConfig::SetLanguage(kLangEnglish);
    EXPECT_EQ(MessageCaption(), "Razuzaza reminds you");
    GlobalConfig::SetLanguage(kLangChineseSimplified);
    EXPECT_EQ(MessageCaption(), wxString(L"禄麦助理提醒您"));
    EXPECT_NE(IniLines().Index("lang=44"), wxNOT_FOUND);

    // Release restores the process as it was: no locale, source texts.
    GlobalConfig::SetLanguage(kLangEnglish);
    GlobalConfig::ReleaseGlobals();
    EXPECT_EQ(GlobalConfig::m_locale, nullptr);
    EXPECT_EQ(GlobalConfig::m_systemSkin, nullptr);
    EXPECT_EQ(MessageCaption(), wxString(L"禄麦助理提醒您"));
}

TEST_F(Settings, LanguageTheSystemLacksLeavesEverythingAsItWas)
{
    folder.WriteFile(kIni, L"lang=56\n");
    SetRow(wxS("needlogin"), wxS("1"));
    // No locale data anywhere: as on a system where the locale was never
    // generated.
    setenv("LOCPATH", "/nonexistent", 1);
    Dialogs::Answer(wxID_OK);
    EXPECT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_EQ(Dialogs::Messages(),
              std::vector<wxString>{"This language is not supported by the system."});
    EXPECT_EQ(GlobalConfig::m_lang, 56);
    EXPECT_EQ(folder.ReadFile(kIni), "lang=56\n");
    EXPECT_EQ(MessageCaption(), wxString(L"禄麦助理提醒您"));
    EXPECT_TRUE(testsupport::TakeLogErrors().empty());
    // The toolkit's own warning about the locale stays quiet: the user got
    // the program's message.
    EXPECT_EQ(testsupport::TakeLogWarnings(), std::vector<wxString>{});

    // The same at run time: the language stays what it was.
    unsetenv("LOCPATH");
    GlobalConfig::SetLanguage(kLangChineseSimplified);
    setenv("LOCPATH", "/nonexistent", 1);
    Dialogs::Answer(wxID_OK);
    GlobalConfig::SetLanguage(kLangEnglish);
    EXPECT_EQ(GlobalConfig::m_lang, 44);
    EXPECT_TRUE(folder.ReadFile(kIni).Contains("lang=44"));
    EXPECT_EQ(testsupport::TakeLogWarnings(), std::vector<wxString>{});
}

// The program's log keeps the toolkit's complaints out of message boxes.
TEST(ToolkitLog, NeverPopsUpABox)
{
    // What the toolkit gives a GUI program that sets nothing.
    wxLog* harness = wxLog::SetActiveTarget(new wxLogGui);
    KeepToolkitLogOffScreen();
    wxLogError("the toolkit failed");
    wxLogWarning("the toolkit warns");
    wxLog::FlushActive();
    delete wxLog::SetActiveTarget(harness);
    EXPECT_TRUE(testsupport::Dialogs::Seen().empty());
}

// The settings dialog in a real program folder: every setting stored by
// "保存并关闭(&S)" into the settings file and the 'needlogin' row and shown
// again at the next start, nothing stored by "关闭(&C)" or the close box, the
// autostart entry, the sound preview, and the backup and restore at once.
#include <functional>

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/tokenzr.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "finance/FinanceTable.h"
#include "settings/Autostart.h"
#include "settings/BackupFiles.h"
#include "settings/SettingDialog.h"
#include "tests/app/SettingsSaveFailures.h"
#include "tests/settings/BackupChecks.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/FakeSoundPlayer.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Click;
using testsupport::Dialogs;
using testsupport::FilesIn;
using testsupport::Flush;
using testsupport::ProgramFolder;
using testsupport::SpinTo;
using testsupport::Tick;

namespace {

class Settings : public SettingDialog {
public:
    using SettingDialog::SettingDialog;
    using UI_SettingDialog::m_autoBackupCheck;
    using UI_SettingDialog::m_backupNowButton;
    using UI_SettingDialog::m_closeButton;
    using UI_SettingDialog::m_homePageList;
    using UI_SettingDialog::m_lastBackupLabel;
    using UI_SettingDialog::m_needLoginCheck;
    using UI_SettingDialog::m_notebook;
    using UI_SettingDialog::m_numOfBkFilesSpin;
    using UI_SettingDialog::m_playSoundButton;
    using UI_SettingDialog::m_restoreNowButton;
    using UI_SettingDialog::m_saveAndCloseButton;
    using UI_SettingDialog::m_showTipsCheck;
    using UI_SettingDialog::m_soundPicker;
    using UI_SettingDialog::m_sysStartupCheck;
    using UI_SettingDialog::m_sysTrayCheck;
};

// The values of the eight settings the dialog stores.
struct Values {
    bool autoBackupDb;
    bool sysStartup;
    wxString homePage;
    bool sysTray;
    wxString remindingFile;
    bool needLogin;
    bool showTips;
    int numOfBkFiles;
};

Values Current()
{
    return {GlobalConfig::m_autoBackupDb, GlobalConfig::m_sysStartup, GlobalConfig::m_homePage,
            GlobalConfig::m_sysTray,      GlobalConfig::m_remindingFile, GlobalConfig::m_needLogin,
            GlobalConfig::m_showTips,     GlobalConfig::m_numOfBkFiles};
}

void ExpectSame(const Values& a, const Values& b)
{
    EXPECT_EQ(a.autoBackupDb, b.autoBackupDb);
    EXPECT_EQ(a.sysStartup, b.sysStartup);
    EXPECT_EQ(a.homePage, b.homePage);
    EXPECT_EQ(a.sysTray, b.sysTray);
    EXPECT_EQ(a.remindingFile, b.remindingFile);
    EXPECT_EQ(a.needLogin, b.needLogin);
    EXPECT_EQ(a.showTips, b.showTips);
    EXPECT_EQ(a.numOfBkFiles, b.numOfBkFiles);
}

class SettingDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        m_owner = new wxFrame(nullptr, wxID_ANY, "owner");
    }
    void TearDown() override
    {
        m_owner->Destroy();
        Flush();
        GlobalConfig::ReleaseGlobals();
    }

    // Opens the dialog modally and runs `script` inside its modal run; the
    // script ends the run through the dialog's buttons.  The run's result.
    int Run(const std::function<void(Settings&)>& script)
    {
        auto* dialog = new Settings(m_owner);
        Dialogs::Drive([&](wxDialog&) {
            script(*dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->EndModal(99);
            }
        });
        const int result = dialog->ShowModal();
        dialog->Destroy();
        Flush();
        return result;
    }

    // The value of `key` in the settings file, "<none>" without it.
    wxString Ini(const wxString& key) const
    {
        for (const wxString& line : wxSplit(folder.ReadFile("razuzaza.ini"), '\n', '\0'))
            if (line.StartsWith(key + "="))
                return line.Mid(key.length() + 1);
        return "<none>";
    }

    bool NeedLoginRow()
    {
        bool value = false;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { value = ConfigTable::ReadNeedLogin(db); }));
        return value;
    }

    ProgramFolder folder;
    wxFrame* m_owner = nullptr;
};

} // namespace

TEST_F(SettingDialogTest, EverySettingIsStoredAndShownAtTheNextStart)
{
    folder.WriteFile(L"提醒 声音.wav", "RIFF");
    // Each setting with the control that shows it and what the two rounds
    // set it to; the second round undoes the first.
    struct Setting {
        const char* key;  // in the settings file; "needlogin": the TConfig row
        std::function<void(Settings&, int round)> choose;
        std::function<void(Settings&, int round)> expectShown;
        wxString stored[2];
    };
    auto check = [](wxCheckBox* Settings::*box, bool first) {
        return std::make_pair(
            [=](Settings& d, int round) { Tick(d.*box, round == 0 ? first : !first); },
            [=](Settings& d, int round) { EXPECT_EQ((d.*box)->GetValue(), round == 0 ? first : !first); });
    };
    const auto autoBackup = check(&Settings::m_autoBackupCheck, true);
    const auto startup = check(&Settings::m_sysStartupCheck, true);
    const auto tray = check(&Settings::m_sysTrayCheck, false);
    const auto login = check(&Settings::m_needLoginCheck, true);
    const auto tips = check(&Settings::m_showTipsCheck, false);
    const wxString sound = folder.File(L"提醒 声音.wav");
    const Setting settings[] = {
        {"autobackupdb", autoBackup.first, autoBackup.second, {"1", "0"}},
        {"sysstartup", startup.first, startup.second, {"1", "0"}},
        {"homepage",
         [](Settings& d, int round) { d.m_homePageList->SetSelection(round == 0 ? 2 : 0); },
         [](Settings& d, int round) { EXPECT_EQ(d.m_homePageList->GetSelection(), round == 0 ? 2 : 0); },
         {L"人脉", L"记事"}},
        {"systray", tray.first, tray.second, {"0", "1"}},
        {"remindingfile",
         [&](Settings& d, int round) { d.m_soundPicker->SetPath(round == 0 ? sound : wxString()); },
         [&](Settings& d, int round) { EXPECT_EQ(d.m_soundPicker->GetPath(), round == 0 ? sound : wxString()); },
         {sound, ""}},
        {"needlogin", login.first, login.second, {"1", "0"}},
        {"showtips", tips.first, tips.second, {"0", "1"}},
        {"numOfBkFiles",
         [](Settings& d, int round) { SpinTo(d.m_numOfBkFilesSpin, round == 0 ? 20 : 200); },
         [](Settings& d, int round) { EXPECT_EQ(d.m_numOfBkFilesSpin->GetValue(), round == 0 ? 20 : 200); },
         {"20", "200"}},
    };
    // The seed's values are the second round's, but for the copies kept.
    EXPECT_EQ(Ini("homepage"), wxString(L"记事"));
    EXPECT_EQ(Ini("numOfBkFiles"), "5");

    for (int round : {0, 1}) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Run([&](Settings& d) {
                      for (const Setting& s : settings)
                          s.choose(d, round);
                      Click(d.m_saveAndCloseButton);
                  }),
                  1);
        for (const Setting& s : settings) {
            SCOPED_TRACE(s.key);
            if (wxString(s.key) == "needlogin")
                EXPECT_EQ(NeedLoginRow(), s.stored[round] == "1");
            else
                EXPECT_EQ(Ini(s.key), s.stored[round]);
        }
        EXPECT_EQ(HasAutostartEntry(), round == 0);
        if (round == 0) {
            EXPECT_EQ(folder.ReadFile("home/.config/autostart/razuzaza.desktop"),
                      wxString::FromUTF8(DesktopEntryText(ProgramPath())));
        }

        // The next start reads them all back, and the dialog shows them.
        GlobalConfig::m_autoBackupDb = GlobalConfig::m_sysTray = GlobalConfig::m_needLogin =
            GlobalConfig::m_showTips = GlobalConfig::m_sysStartup = round == 1;
        GlobalConfig::m_homePage = GlobalConfig::m_remindingFile = "stale";
        GlobalConfig::m_numOfBkFiles = 7;
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        EXPECT_EQ(GlobalConfig::m_sysStartup, round == 0);
        EXPECT_EQ(Run([&](Settings& d) {
                      EXPECT_EQ(d.m_notebook->GetSelection(), 0);
                      for (const Setting& s : settings) {
                          SCOPED_TRACE(s.key);
                          s.expectShown(d, round);
                      }
                      Click(d.m_closeButton);
                  }),
                  0);
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(SettingDialogTest, ClosingStoresNothing)
{
    folder.WriteFile("ring.wav", "RIFF");
    const struct {
        const char* how;
        bool entryBefore;
        std::function<void(Settings&)> close;
        int result;
    } cases[] = {
        {"关闭", false, [](Settings& d) { Click(d.m_closeButton); }, 0},
        {"close box", false, [](Settings& d) { d.Close(); }, wxID_CANCEL},
        {"关闭, started with the session", true, [](Settings& d) { Click(d.m_closeButton); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        wxString error;
        ASSERT_TRUE(SetAutostart(c.entryBefore, "/opt/razuzaza/razuzaza", &error)) << error.utf8_str();
        const wxString ini = folder.ReadFile("razuzaza.ini");
        const Values before = Current();
        const bool row = NeedLoginRow();
        EXPECT_EQ(Run([&](Settings& d) {
                      EXPECT_EQ(d.m_sysStartupCheck->GetValue(), c.entryBefore);
                      for (wxCheckBox* box : {d.m_autoBackupCheck, d.m_sysStartupCheck, d.m_sysTrayCheck,
                                              d.m_needLoginCheck, d.m_showTipsCheck})
                          Tick(box, !box->GetValue());
                      d.m_homePageList->SetSelection(3);
                      d.m_soundPicker->SetPath(folder.File("ring.wav"));
                      SpinTo(d.m_numOfBkFilesSpin, 150);
                      c.close(d);
                  }),
                  c.result);
        EXPECT_EQ(folder.ReadFile("razuzaza.ini"), ini);
        ExpectSame(Current(), before);
        EXPECT_EQ(NeedLoginRow(), row);
        EXPECT_EQ(HasAutostartEntry(), c.entryBefore);
        if (c.entryBefore) {
            EXPECT_EQ(folder.ReadFile("home/.config/autostart/razuzaza.desktop"),
                      wxString::FromUTF8(DesktopEntryText("/opt/razuzaza/razuzaza")));
        }
    }
}

TEST_F(SettingDialogTest, AutostartFailureIsToldAndNothingIsStored)
{
    // A file where the autostart folder belongs.
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("home/.config"), 0700, wxPATH_MKDIR_FULL));
    folder.WriteFile("home/.config/autostart", "in the way");
    const wxString ini = folder.ReadFile("razuzaza.ini");
    const Values before = Current();

    EXPECT_EQ(Run([&](Settings& d) {
                  Dialogs::Answer(wxID_OK);
                  Tick(d.m_sysStartupCheck, true);
                  Tick(d.m_autoBackupCheck, !d.m_autoBackupCheck->GetValue());
                  Click(d.m_saveAndCloseButton);
                  // Still open, the box as it was, the other choices kept.
                  EXPECT_TRUE(d.IsModal());
                  EXPECT_FALSE(d.m_sysStartupCheck->GetValue());
                  EXPECT_NE(d.m_autoBackupCheck->GetValue(), before.autoBackupDb);
                  Click(d.m_closeButton);
              }),
              0);
    const std::vector<wxString> messages = Dialogs::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith(wxString(L"无法设置随操作系统启动："))) << messages[0].utf8_str();
    EXPECT_TRUE(messages[0].Contains(folder.File("home/.config/autostart"))) << messages[0].utf8_str();
    EXPECT_EQ(folder.ReadFile("razuzaza.ini"), ini);
    ExpectSame(Current(), before);
    EXPECT_FALSE(HasAutostartEntry());
}

TEST_F(SettingDialogTest, FailedSaveKeepsTheDialogOpenAndTheSettingsAsTheyWere)
{
    // A folder where the settings file belongs: it can be neither read nor
    // replaced.
    ASSERT_TRUE(wxRemoveFile(folder.File("razuzaza.ini")));
    ASSERT_TRUE(wxMkdir(folder.File("razuzaza.ini")));
    const Values before = Current();

    EXPECT_EQ(Run([&](Settings& d) {
                  Dialogs::Answer(wxID_OK);  // 无效的配置文件!
                  Dialogs::Answer(wxID_OK);  // 无法保存配置文件
                  SpinTo(d.m_numOfBkFilesSpin, 42);
                  Tick(d.m_sysTrayCheck, !d.m_sysTrayCheck->GetValue());
                  Click(d.m_saveAndCloseButton);
                  EXPECT_TRUE(d.IsModal());
                  EXPECT_EQ(d.m_numOfBkFilesSpin->GetValue(), 42);
                  Click(d.m_closeButton);
              }),
              0);
    ASSERT_EQ(Dialogs::Messages().size(), 2u);
    EXPECT_EQ(Dialogs::Messages()[0], wxString(L"无效的配置文件!"));
    ExpectSame(Current(), before);
}

// A save the user is told failed changes nothing: neither the settings file,
// nor the login row, nor the autostart entry (written first, and put back as
// it was), nor the settings in memory; the dialog stays open, and saving
// again once the cause is gone stores every choice.  (Every failure of the
// settings save is one to the dialog; the slow one is left to the settings
// test.)
TEST_F(SettingDialogTest, SaveThatCannotStoreTheFileOrTheRowChangesNothing)
{
    const wxString entryFile = "home/.config/autostart/razuzaza.desktop";
    const struct {
        const char* what;
        const char* before;  // the program the entry starts, null: no entry
        bool ticked;
    } entries[] = {
        {"entry made", nullptr, true},
        {"entry rewritten", "/opt/old/razuzaza", true},
        {"entry removed", "/opt/old/razuzaza", false},
    };
    for (const settingstest::SaveFailure& failure : settingstest::SaveFailures()) {
        if (failure.slow)
            continue;
        for (const auto& entry : entries) {
            SCOPED_TRACE(std::string(failure.what) + ", " + entry.what);
            wxString error;
            ASSERT_TRUE(SetAutostart(entry.before != nullptr, entry.before ? entry.before : "", &error)) << error;
            ASSERT_TRUE(RunDatabaseAction(
                [](wxSQLite3Database& db) { ConfigTable::WriteNeedLogin(db, false); }));
            ASSERT_TRUE(GlobalConfig::LoadConfig());
            const std::string ini = backuptest::Bytes(folder.File("razuzaza.ini"));
            const std::string entryBytes = backuptest::Bytes(folder.File(entryFile));
            const Values before = Current();
            Dialogs::Reset();

            EXPECT_EQ(Run([&](Settings& d) {
                          Tick(d.m_needLoginCheck, true);
                          Tick(d.m_sysTrayCheck, !before.sysTray);
                          Tick(d.m_sysStartupCheck, entry.ticked);
                          const std::function<void()> undo = failure.make();
                          Dialogs::Answer(wxID_OK);
                          Click(d.m_saveAndCloseButton);
                          undo();
                          EXPECT_TRUE(d.IsModal());
                          ASSERT_EQ(Dialogs::Messages().size(), 1u);
                          EXPECT_TRUE(Dialogs::Messages()[0].Contains(failure.message)) << Dialogs::Messages()[0];
                          EXPECT_TRUE(backuptest::Bytes(folder.File("razuzaza.ini")) == ini);
                          EXPECT_FALSE(NeedLoginRow());
                          EXPECT_EQ(HasAutostartEntry(), entry.before != nullptr);
                          EXPECT_TRUE(backuptest::Bytes(folder.File(entryFile)) == entryBytes);
                          ExpectSame(Current(), before);
                          // The choices are still there to be saved.
                          Click(d.m_saveAndCloseButton);
                      }),
                      1);
            EXPECT_EQ(Dialogs::Messages().size(), 1u);
            EXPECT_TRUE(NeedLoginRow());
            EXPECT_EQ(Ini("systray"), before.sysTray ? "0" : "1");
            EXPECT_EQ(HasAutostartEntry(), entry.ticked);
        }
    }
}

// A file that lost its login row (an older or damaged one): the save puts
// the row back with the choice, and the next start asks for the password.
TEST_F(SettingDialogTest, LoginRowMissingIsInsertedBySaving)
{
    ASSERT_TRUE(RunDatabaseAction(
        [](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TConfig where name = 'needlogin'"); }));
    EXPECT_EQ(Run([&](Settings& d) {
                  EXPECT_FALSE(d.m_needLoginCheck->GetValue());
                  Tick(d.m_needLoginCheck, true);
                  Click(d.m_saveAndCloseButton);
              }),
              1);
    long rows = 0;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        rows = db.ExecuteScalar("select count(*) from TConfig where name = 'needlogin'");
    }));
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(NeedLoginRow());
    GlobalConfig::m_needLogin = false;
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    EXPECT_TRUE(GlobalConfig::m_needLogin);
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(SettingDialogTest, KeptCopiesNeverGoBelowWhatTheControlOffers)
{
    // Typed into the control, or put into the settings file by hand.
    const struct {
        const char* typed;
        int stored;  // in the settings file before
        int kept;
    } cases[] = {
        {"0", 10, 5},    {"-3", 10, 5},  {"1", 10, 5},     {"abc", 10, 5},
        {"999", 10, 200}, {nullptr, 0, 5}, {nullptr, -5, 5}, {nullptr, 1000, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : std::to_string(c.stored).c_str());
        GlobalConfig::m_numOfBkFiles = c.stored;
        ASSERT_TRUE(GlobalConfig::SaveConfig());
        EXPECT_EQ(Run([&](Settings& d) {
                      if (c.typed)
                          d.m_numOfBkFilesSpin->SetValue(wxString(c.typed));
                      Click(d.m_saveAndCloseButton);
                  }),
                  1);
        EXPECT_EQ(GlobalConfig::m_numOfBkFiles, c.kept);
        EXPECT_EQ(Ini("numOfBkFiles"), wxString::Format("%d", c.kept));
    }
}

TEST_F(SettingDialogTest, HomePageStoredUnderEitherLanguageIsShownAndKept)
{
    const struct {
        int lang;
        const wchar_t* stored;
        int shown;          // the item selected, -1 none
        int chosen;         // the item the user picks, -1 none: left alone
        const wchar_t* kept;
    } cases[] = {
        {kLangChinese, L"Plan", 1, -1, L"Plan"},
        {kLangEnglish, L"计划", 1, -1, L"计划"},
        {kLangEnglish, L"Income and Expenses", 3, -1, L"Income and Expenses"},
        {kLangChinese, L"收支", 3, 2, L"人脉"},
        {kLangEnglish, L"计划", 1, 2, L"Contacts"},
        // Neither language's: no item; kept while left alone.
        {kLangChinese, L"首页", -1, -1, L"首页"},
        {kLangChinese, L"", -1, -1, L""},
        {kLangChinese, L"", -1, 1, L"计划"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.stored).utf8_string() + " " + std::to_string(c.lang));
        GlobalConfig::SetLanguage(c.lang);
        GlobalConfig::m_homePage = c.stored;
        EXPECT_EQ(Run([&](Settings& d) {
                      EXPECT_EQ(d.m_homePageList->GetSelection(), c.shown);
                      if (c.chosen >= 0)
                          d.m_homePageList->SetSelection(c.chosen);
                      Click(d.m_saveAndCloseButton);
                  }),
                  1);
        EXPECT_EQ(GlobalConfig::m_homePage, wxString(c.kept));
        EXPECT_EQ(Ini("homepage"), wxString(c.kept));
    }
    GlobalConfig::SetLanguage(kLangChinese);
}

TEST_F(SettingDialogTest, PlayPreviewsTheFileInThePickerThroughThePlayer)
{
    testsupport::FakeSoundPlayer player;
    folder.WriteFile("ring.wav", "RIFF");
    GlobalConfig::m_remindingFile = "stored.wav";
    Run([&](Settings& d) {
        // Not yet stored: the picker's file is played.
        d.m_soundPicker->SetPath(folder.File("ring.wav"));
        Click(d.m_playSoundButton);
        EXPECT_EQ(player.played, std::vector<wxString>{folder.File("ring.wav")});
        EXPECT_TRUE(Dialogs::Messages().empty());

        player.playable = false;
        Dialogs::Answer(wxID_OK);
        Click(d.m_playSoundButton);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"不能播放声音文件：") + folder.File("ring.wav")});
        Click(d.m_closeButton);
    });
    EXPECT_EQ(player.played.size(), 2u);
    EXPECT_EQ(GlobalConfig::m_remindingFile, "stored.wav");
}

TEST_F(SettingDialogTest, BackupNowShowsTheNewTimeAndStoresNoUnsavedChoice)
{
    GlobalConfig::m_autoBackupDbTime = "";
    ASSERT_TRUE(GlobalConfig::SaveConfig());
    Run([&](Settings& d) {
        EXPECT_EQ(d.m_lastBackupLabel->GetLabel(), "");
        Tick(d.m_autoBackupCheck, true);
        Dialogs::Answer(wxID_OK);
        Click(d.m_backupNowButton);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"备份成功！")});
        EXPECT_NE(GlobalConfig::m_autoBackupDbTime, "");
        EXPECT_EQ(d.m_lastBackupLabel->GetLabel(), GlobalConfig::m_autoBackupDbTime);
        // The label has room for the time.
        EXPECT_GE(d.m_lastBackupLabel->GetSize().GetWidth(), d.m_lastBackupLabel->GetBestSize().GetWidth());
        Click(d.m_closeButton);
    });
    EXPECT_EQ(Ini("autobackupdb_time"), GlobalConfig::m_autoBackupDbTime);
    EXPECT_EQ(Ini("autobackupdb"), "0");
    EXPECT_TRUE(wxFileExists(folder.File("backup/razuzaza.db")));
}

TEST_F(SettingDialogTest, BackupNowThatFailsSaysSoOnce)
{
    ASSERT_TRUE(wxFileName::Rmdir(folder.File("backup"), wxPATH_RMDIR_RECURSIVE));
    GlobalConfig::m_autoBackupDbTime = "2009-03-07 21:05:09";
    Run([&](Settings& d) {
        Dialogs::Answer(wxID_OK);
        Click(d.m_backupNowButton);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"备份不成功！")});
        EXPECT_EQ(d.m_lastBackupLabel->GetLabel(), "2009-03-07 21:05:09");
        Click(d.m_closeButton);
    });
}

TEST_F(SettingDialogTest, RestoreNowAsksTheDialogsQuestionFirst)
{
    ASSERT_TRUE(SettingDialog::BackupDatabase());
    wxDialog* asker = nullptr;
    Run([&](Settings& d) {
        asker = &d;
        Dialogs::Answer(wxID_NO);
        Click(d.m_restoreNowButton);
        ASSERT_EQ(Dialogs::Messages().size(), 1u);
        EXPECT_EQ(Dialogs::Messages()[0], wxString(L"恢复数据库将覆盖现有的数据，确认要恢复？"));

        Dialogs::Answer(wxID_YES);
        Dialogs::Answer(wxID_OK);
        Click(d.m_restoreNowButton);
        EXPECT_EQ(Dialogs::Messages().back(), wxString(L"恢复成功！"));
        EXPECT_TRUE(d.IsModal());
        Click(d.m_closeButton);
    });
    EXPECT_TRUE(wxFileExists(folder.File("backup/" + SafetyCopyName())));
}

// 立即恢复 brings the backup's login row back: the box shows it at once, and
// saving the dialog then stores it rather than the flag the dialog opened
// with.  Both ways.
TEST_F(SettingDialogTest, RestoreNowShowsTheRestoredLoginFlagAndTheSaveKeepsIt)
{
    const auto setRow = [](bool on) {
        ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3Statement st = db.PrepareStatement("update TConfig set value = ? where name = 'needlogin'");
            st.BindBool(1, on);
            st.ExecuteUpdate();
        }));
    };
    for (const bool restored : {true, false}) {
        SCOPED_TRACE(restored ? "restored on" : "restored off");
        setRow(restored);
        ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), folder.File("backup/razuzaza.db")));
        setRow(!restored);
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        Dialogs::Reset();
        EXPECT_EQ(Run([&](Settings& d) {
                      EXPECT_EQ(d.m_needLoginCheck->GetValue(), !restored);
                      Dialogs::Answer(wxID_YES);
                      Dialogs::Answer(wxID_OK);
                      Click(d.m_restoreNowButton);
                      EXPECT_EQ(Dialogs::Messages().back(), wxString(L"恢复成功！"));
                      EXPECT_EQ(d.m_needLoginCheck->GetValue(), restored);
                      Click(d.m_saveAndCloseButton);
                  }),
                  1);
        EXPECT_EQ(NeedLoginRow(), restored);
        EXPECT_EQ(GlobalConfig::m_needLogin, restored);
    }
}

TEST_F(SettingDialogTest, RestoreNowChecksTheBackupAsItIsWhenAnsweredAndRestoresOnlyTheProgramsTables)
{
    const wxString backup = folder.File("backup/razuzaza.db");
    // The backup replaced while the question is open, by `statements` run on
    // a copy of the live database.
    const auto replacedBy = [&](const wxString& statements) {
        return [=] {
            ASSERT_TRUE(wxCopyFile("razuzaza.db", "other.db"));
            wxSQLite3Database db;
            OpenDatabaseFile(&db, "other.db");
            db.ExecuteUpdate(statements);
            db.Close();
            ASSERT_TRUE(wxRenameFile("other.db", backup, true));
        };
    };
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool restored;
    };
    const Case cases[] = {
        {"a trigger that deletes every new entry",
         replacedBy("create trigger eat after insert on TFinance begin delete from TFinance where pk=new.pk; end"),
         false},
        // Restored, its entries kept, and its table the program's own.
        {"one entry a day, a second replacing the first",
         replacedBy("drop table TFinance; create table TFinance (pk INTEGER PRIMARY KEY, whichday TEXT, type TEXT, "
                    "category TEXT, value TEXT, desc TEXT, UNIQUE(whichday) ON CONFLICT REPLACE);"
                    "insert into TFinance(whichday, value) values ('2024-05-01', '10')"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SettingDialog::BackupDatabase());
        const std::string live = backuptest::Bytes("razuzaza.db");
        Dialogs::Reset();
        Run([&](Settings& d) {
            Dialogs::Answer(wxID_YES, c.meanwhile);
            Dialogs::Answer(wxID_OK);
            Click(d.m_restoreNowButton);
            Click(d.m_closeButton);
        });
        EXPECT_EQ(Dialogs::Messages(), (std::vector<wxString>{L"恢复数据库将覆盖现有的数据，确认要恢复？",
                                                               c.restored ? L"恢复成功！" : L"恢复不成功！"}));
        EXPECT_EQ(backuptest::Schema("razuzaza.db"), backuptest::Schema(testsupport::SeedFolder() + "/razuzaza.db"));
        EXPECT_EQ(backuptest::HiddenFiles(folder.Path()), std::vector<wxString>{});
        if (!c.restored) {
            EXPECT_TRUE(backuptest::Bytes("razuzaza.db") == live);
        }
        FinanceRecord entry;
        entry.day = FinanceTable::ParseDay("2024-05-01");
        entry.amount = "1";
        wxString error;
        ASSERT_TRUE(TryDatabaseAction(
            [&](wxSQLite3Database& db) {
                EXPECT_EQ(db.ExecuteScalar("select count(*) from TFinance"), c.restored ? 1 : 0);
                FinanceTable::Insert(db, entry);
                FinanceTable::Insert(db, entry);
                EXPECT_EQ(db.ExecuteScalar("select count(*) from TFinance where whichday = '2024-05-01'"),
                          c.restored ? 3 : 2);
            },
            &error))
            << error;
    }
}

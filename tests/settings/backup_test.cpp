// The automatic backup in a real program folder.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/GlobalConfig.h"
#include "settings/BackupFiles.h"
#include "settings/SettingDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Dialogs;
using testsupport::FilesIn;
using testsupport::ProgramFolder;

namespace {

std::string Bytes(const wxString& file)
{
    wxFFile f(file, "rb");
    std::string bytes;
    if (!f.IsOpened())
        return bytes;
    bytes.resize(size_t(f.Length()));
    f.Read(&bytes[0], bytes.size());
    return bytes;
}

class Backup : public testing::Test {
protected:
    void SetUp() override
    {
        GlobalConfig::m_autoBackupDbTime = "";
        GlobalConfig::m_numOfBkFiles = 10;
    }
    ProgramFolder folder;
};

}  // namespace

TEST_F(Backup, FirstBackupMakesLatestAndDatedCopyAndRecordsTheTime)
{
    // The file as it stood when copied: recording the time writes the
    // settings back, the login flag row included, which changes the file.
    const std::string database = Bytes(folder.File("razuzaza.db"));
    ASSERT_FALSE(database.empty());
    const wxDateTime before = wxDateTime::Now();
    ASSERT_TRUE(SettingDialog::BackupDatabase());
    const wxDateTime after = wxDateTime::Now();

    EXPECT_TRUE(Bytes(folder.File("backup/razuzaza.db")) == database);

    const std::vector<wxString> files = FilesIn(folder.File("backup"));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1], "razuzaza.db");
    EXPECT_TRUE(Bytes(folder.File("backup/" + files[0])) == database);

    // The dated copy and the recorded time are one moment of this backup.
    wxDateTime recorded;
    ASSERT_TRUE(recorded.ParseFormat(GlobalConfig::m_autoBackupDbTime, "%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(files[0], DatedCopyName(recorded));
    EXPECT_GE(recorded, wxDateTime(before).SetMillisecond(0));
    EXPECT_LE(recorded, after);
    // ... and the time is in the settings file for the next start.
    EXPECT_TRUE(folder.ReadFile("razuzaza.ini").Contains("autobackupdb_time=" + GlobalConfig::m_autoBackupDbTime));
    EXPECT_TRUE(Dialogs::Seen().empty());
}

TEST_F(Backup, KeepsTheNewestDatedCopiesAndClearsLeftoversOfKilledCopies)
{
    GlobalConfig::m_numOfBkFiles = 3;
    for (const char* name :
         {"autobakup_2009-01-01-00-00-00.db", "autobakup_2008-01-01-00-00-00.db",
          "autobakup_2010-01-01-00-00-00.db", "autobakup_2011-01-01-00-00-00.db", "razuzaza.db", "notes.txt",
          "autobakup_old.txt", "autobakup_2000-01-01-00-00-00.db.bak",
          // What copies killed part-way leave, and a hidden file of the user's.
          ".autobakup_2007-01-01-00-00-00.db.tmp", ".razuzaza.db.tmp", ".razuzaza-before-restore.db.tmp",
          ".notes.tmp"})
        folder.WriteFile(wxString("backup/") + name, "old");
    folder.WriteFile(".razuzaza.db.tmp", "half a restore");

    const std::string database = Bytes(folder.File("razuzaza.db"));
    ASSERT_TRUE(SettingDialog::BackupDatabase());

    wxDateTime recorded;
    ASSERT_TRUE(recorded.ParseFormat(GlobalConfig::m_autoBackupDbTime, "%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(FilesIn(folder.File("backup")),
              (std::vector<wxString>{".notes.tmp", "autobakup_2000-01-01-00-00-00.db.bak",
                                     "autobakup_2010-01-01-00-00-00.db", "autobakup_2011-01-01-00-00-00.db",
                                     DatedCopyName(recorded), "autobakup_old.txt", "notes.txt", "razuzaza.db"}));
    EXPECT_TRUE(Bytes(folder.File("backup/razuzaza.db")) == database);
    EXPECT_FALSE(wxFileExists(folder.File(".razuzaza.db.tmp")));
}

// Numbers a settings file edited by hand may hold.
TEST_F(Backup, KeepingNoneStillKeepsTheCopyJustMadeAndANegativeNumberRemovesNothing)
{
    for (int keep : {0, -5}) {
        SCOPED_TRACE(keep);
        GlobalConfig::m_numOfBkFiles = keep;
        ProgramFolder fresh;
        for (const char* name : {"autobakup_2009-01-01-00-00-00.db", "autobakup_2008-01-01-00-00-00.db"})
            fresh.WriteFile(wxString("backup/") + name, "old");
        ASSERT_TRUE(SettingDialog::BackupDatabase());
        wxDateTime recorded;
        ASSERT_TRUE(recorded.ParseFormat(GlobalConfig::m_autoBackupDbTime, "%Y-%m-%d %H:%M:%S"));
        const std::vector<wxString> kept =
            keep < 0 ? std::vector<wxString>{"autobakup_2008-01-01-00-00-00.db", "autobakup_2009-01-01-00-00-00.db",
                                             DatedCopyName(recorded), "razuzaza.db"}
                     : std::vector<wxString>{DatedCopyName(recorded), "razuzaza.db"};
        EXPECT_EQ(FilesIn(fresh.File("backup")), kept);
        EXPECT_TRUE(Bytes(fresh.File("backup/" + DatedCopyName(recorded))) == Bytes(fresh.File("backup/razuzaza.db")));
    }
}

TEST_F(Backup, FailedDatedCopyIsReportedAndNeitherRecordedNorRotated)
{
    GlobalConfig::m_numOfBkFiles = 1;
    GlobalConfig::m_autoBackupDbTime = "2009-03-07 21:05:09";
    folder.WriteFile("backup/autobakup_2009-01-01-00-00-00.db", "old");
    folder.WriteFile("backup/autobakup_2008-01-01-00-00-00.db", "older");
    // Folders in the way of every dated copy the next seconds can name.
    std::vector<wxString> blocked;
    const wxDateTime now = wxDateTime::Now();
    for (int s = -1; s < 30; ++s) {
        blocked.push_back(DatedCopyName(now + wxTimeSpan::Seconds(s)));
        ASSERT_TRUE(wxMkdir(folder.File("backup/" + blocked.back())));
    }
    const wxString settings = folder.ReadFile("razuzaza.ini");

    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(SettingDialog::BackupDatabase());
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"备份不成功！")});
    EXPECT_EQ(GlobalConfig::m_autoBackupDbTime, "2009-03-07 21:05:09");
    EXPECT_EQ(folder.ReadFile("razuzaza.ini"), settings);
    EXPECT_EQ(FilesIn(folder.File("backup")),
              (std::vector<wxString>{"autobakup_2008-01-01-00-00-00.db", "autobakup_2009-01-01-00-00-00.db",
                                     "razuzaza.db"}));
}

TEST_F(Backup, FailedFirstCopyIsReportedAndChangesNothing)
{
    struct Case {
        const char* what;
        const char* removed;
    };
    const Case cases[] = {
        {"no backup folder", "backup"},
        {"no database file", "razuzaza.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder fresh;
        fresh.WriteFile("backup/razuzaza.db", "the good copy");
        GlobalConfig::m_autoBackupDbTime = "2009-03-07 21:05:09";
        if (wxDirExists(fresh.File(c.removed)))
            ASSERT_TRUE(wxFileName::Rmdir(fresh.File(c.removed), wxPATH_RMDIR_RECURSIVE));
        else
            ASSERT_TRUE(wxRemoveFile(fresh.File(c.removed)));
        const wxString settings = fresh.ReadFile("razuzaza.ini");

        Dialogs::Reset();
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(SettingDialog::BackupDatabase());
        ASSERT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"备份不成功！")});
        EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));
        EXPECT_EQ(GlobalConfig::m_autoBackupDbTime, "2009-03-07 21:05:09");
        EXPECT_EQ(fresh.ReadFile("razuzaza.ini"), settings);
        if (wxDirExists(fresh.File("backup"))) {
            EXPECT_EQ(FilesIn(fresh.File("backup")), std::vector<wxString>{"razuzaza.db"});
            EXPECT_EQ(fresh.ReadFile("backup/razuzaza.db"), "the good copy");
        }
    }
}

// Naming and rotation of the dated backup copies, and the whole-file copy
// the backups are made with.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "app/SafeFile.h"
#include "settings/BackupFiles.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::FilesIn;
using testsupport::ProgramFolder;

TEST(BackupFiles, DatedCopyNameRunsFromYearToSecond)
{
    EXPECT_EQ(DatedCopyName(wxDateTime(7, wxDateTime::Mar, 2009, 21, 5, 9)),
              "autobakup_2009-03-07-21-05-09.db");
    EXPECT_EQ(DatedCopyName(wxDateTime(31, wxDateTime::Dec, 2024, 0, 0, 0)),
              "autobakup_2024-12-31-00-00-00.db");
}

TEST(BackupFiles, RotationRemovesTheOldestBeyondTheNumberKept)
{
    // As a folder listing may deliver them: not in time order.
    const std::vector<wxString> twelve = {
        "autobakup_2009-03-07-21-05-09.db", "autobakup_2008-01-02-00-00-00.db",
        "autobakup_2010-05-01-10-00-00.db", "autobakup_2009-03-07-21-05-08.db",
        "autobakup_2011-01-01-00-00-00.db", "autobakup_2008-12-31-23-59-59.db",
        "autobakup_2012-01-01-00-00-00.db", "autobakup_2013-01-01-00-00-00.db",
        "autobakup_2014-01-01-00-00-00.db", "autobakup_2015-01-01-00-00-00.db",
        "autobakup_2016-01-01-00-00-00.db", "autobakup_2017-01-01-00-00-00.db",
    };
    struct Case {
        const char* what;
        std::vector<wxString> names;
        int keep;
        std::vector<wxString> removed;
    };
    const Case cases[] = {
        {"empty folder", {}, 10, {}},
        {"twelve, keep ten: the two oldest",
         twelve,
         10,
         {"autobakup_2008-01-02-00-00-00.db", "autobakup_2008-12-31-23-59-59.db"}},
        {"eleven, keep ten",
         std::vector<wxString>(twelve.begin() + 1, twelve.end()),
         10,
         {"autobakup_2008-01-02-00-00-00.db"}},
        {"ten, keep ten", std::vector<wxString>(twelve.begin() + 2, twelve.end()), 10, {}},
        {"keep none: every dated copy",
         {"autobakup_2009-03-07-21-05-09.db", "razuzaza.db"},
         0,
         {"autobakup_2009-03-07-21-05-09.db"}},
        {"negative keep: nothing", twelve, -1, {}},
        // Whatever matches the listing pattern counts; the latest copy and
        // other files never do.
        {"pattern decides what counts",
         {"razuzaza.db", "autobakup_old.txt", "notes.txt", "autobakup_2009-03-07-21-05-09.db",
          "autobakup_noext"},
         1,
         {"autobakup_2009-03-07-21-05-09.db"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatedCopiesToRemove(c.names, c.keep), c.removed) << c.what;
}

TEST(BackupFiles, ListingFindsOnlyDatedCopyFiles)
{
    ProgramFolder folder;
    const wxString backup = folder.File("backup/");
    for (const char* name : {"autobakup_2009-03-07-21-05-09.db", "autobakup_old.txt", "razuzaza.db",
                             "notes.txt", ".autobakup_hidden.db"})
        folder.WriteFile(wxString("backup/") + name, "x");
    wxMkdir(backup + "autobakup_folder.d");
    std::vector<wxString> listed = ListDatedCopies(backup);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<wxString>{"autobakup_2009-03-07-21-05-09.db", "autobakup_old.txt"}));
    EXPECT_TRUE(ListDatedCopies(folder.File("nowhere/")).empty());
}

TEST(BackupFiles, CopyReplacesTheTargetWhole)
{
    ProgramFolder folder;
    folder.WriteFile("source.db", "new contents");
    folder.WriteFile("backup/copy.db", "older and longer contents");
    wxString error;
    ASSERT_TRUE(ReplaceFileFrom(folder.File("backup/copy.db"), folder.File("source.db"), &error)) << error;
    EXPECT_EQ(folder.ReadFile("backup/copy.db"), "new contents");
    EXPECT_EQ(FilesIn(folder.File("backup")), std::vector<wxString>{"copy.db"});
}

TEST(BackupFiles, FailedCopyLeavesTheTargetAsItWas)
{
    ProgramFolder folder;
    folder.WriteFile("backup/copy.db", "the good copy");
    struct Case {
        const char* what;
        wxString from;
        wxString to;
    };
    const Case cases[] = {
        {"missing source", folder.File("missing.db"), folder.File("backup/copy.db")},
        // Opens, then fails at the first read: the copy breaks off midway.
        {"read error", "/proc/self/mem", folder.File("backup/copy.db")},
        {"missing folder", folder.File("razuzaza.db"), folder.File("nowhere/copy.db")},
    };
    for (const Case& c : cases) {
        wxString error;
        EXPECT_FALSE(ReplaceFileFrom(c.to, c.from, &error)) << c.what;
        EXPECT_EQ(folder.ReadFile("backup/copy.db"), "the good copy") << c.what;
        EXPECT_EQ(FilesIn(folder.File("backup")), std::vector<wxString>{"copy.db"}) << c.what;
    }
    EXPECT_FALSE(wxDirExists(folder.File("nowhere")));
}

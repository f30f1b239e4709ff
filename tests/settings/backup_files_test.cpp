// Naming and rotation of the dated backup copies, and the whole-file copy
// the backups are made with.
#include <limits>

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

TEST(BackupFiles, OnlyTheExactFormIsADatedCopy)
{
    const struct {
        const char* name;
        bool dated;
    } cases[] = {
        {"autobakup_2009-03-07-21-05-09.db", true},
        {"autobakup_0000-00-00-00-00-00.db", true},
        // What the listing pattern "autobakup_*.*" also caught.
        {"autobakup_old.txt", false},
        {"autobakup_2009-03-07-21-05-09.db.bak", false},
        {"autobakup_2009-03-07-21-05-09.txt", false},
        {"autobakup_2009-03-07-21-05-9.db", false},
        {"autobakup_2009-03-07-21-05-090.db", false},
        {"autobakup_2009-03-07 21-05-09.db", false},
        {"autobakup_2009_03_07_21_05_09.db", false},
        {"autobakup_2009-03-07-21-05-0x.db", false},
        {"Autobakup_2009-03-07-21-05-09.db", false},
        {"xautobakup_2009-03-07-21-05-09.db", false},
        {".autobakup_2009-03-07-21-05-09.db.tmp", false},
        {"razuzaza.db", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDatedCopyName(c.name), c.dated) << c.name;
}

TEST(BackupFiles, RotationRemovesTheOldestBeyondTheNumberKeptButNeverTheNewCopy)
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
    const wxString newest = "autobakup_2017-01-01-00-00-00.db";
    struct Case {
        const char* what;
        std::vector<wxString> names;
        int keep;
        wxString justMade;
        std::vector<wxString> removed;
    };
    const Case cases[] = {
        {"only the new copy", {newest}, 10, newest, {}},
        {"twelve, keep ten: the two oldest",
         twelve,
         10,
         newest,
         {"autobakup_2008-01-02-00-00-00.db", "autobakup_2008-12-31-23-59-59.db"}},
        {"eleven, keep ten",
         std::vector<wxString>(twelve.begin() + 1, twelve.end()),
         10,
         newest,
         {"autobakup_2008-01-02-00-00-00.db"}},
        {"ten, keep ten", std::vector<wxString>(twelve.begin() + 2, twelve.end()), 10, newest, {}},
        // Keeping none would take the copy just made with the others.
        {"keep none keeps the new copy",
         {"autobakup_2009-03-07-21-05-09.db", newest, "razuzaza.db"},
         0,
         newest,
         {"autobakup_2009-03-07-21-05-09.db"}},
        // Edited by hand into the settings file: nothing is removed.
        {"negative keep", twelve, -1, newest, {}},
        {"most negative keep", twelve, std::numeric_limits<int>::min(), newest, {}},
        // A clock set back: the copy just made is the oldest by its name and
        // still stays; the newest of the others fill up what is kept.
        {"clock set back",
         {"autobakup_2030-01-01-00-00-00.db", "autobakup_2031-01-01-00-00-00.db",
          "autobakup_2032-01-01-00-00-00.db", "autobakup_2001-01-01-00-00-00.db"},
         2,
         "autobakup_2001-01-01-00-00-00.db",
         {"autobakup_2030-01-01-00-00-00.db", "autobakup_2031-01-01-00-00-00.db"}},
        // Names that only look like dated copies are the user's files.
        {"only the exact form counts",
         {"razuzaza.db", "autobakup_old.txt", "notes.txt", "autobakup_2009-03-07-21-05-09.db",
          "autobakup_noext", "autobakup_2009-03-07-21-05-09.db.bak", ".autobakup_2008-01-01-00-00-00.db.tmp",
          newest},
         1,
         newest,
         {"autobakup_2009-03-07-21-05-09.db"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatedCopiesToRemove(c.names, c.keep, c.justMade), c.removed) << c.what;
}

TEST(BackupFiles, LeftoverTemporariesAreThoseOfTheBackupCopies)
{
    const std::vector<wxString> names = {
        ".razuzaza.db.tmp",
        ".autobakup_2009-03-07-21-05-09.db.tmp",
        ".razuzaza-before-restore.db.tmp",
        "razuzaza.db",
        "autobakup_2009-03-07-21-05-09.db",
        // Not ours: the user's files, the settings file's temporary.
        ".razuzaza.ini.tmp",
        ".autobakup_old.txt.tmp",
        ".notes.tmp",
        "razuzaza.db.tmp",
        "..razuzaza.db.tmp",
        ".tmp",
    };
    EXPECT_EQ(LeftoverTemporaries(names),
              (std::vector<wxString>{".razuzaza.db.tmp", ".autobakup_2009-03-07-21-05-09.db.tmp",
                                     ".razuzaza-before-restore.db.tmp"}));
}

TEST(BackupFiles, FolderListingHasFilesOnlyHiddenOnesIncluded)
{
    ProgramFolder folder;
    const wxString backup = folder.File("backup/");
    for (const char* name : {"autobakup_2009-03-07-21-05-09.db", "notes.txt", ".razuzaza.db.tmp"})
        folder.WriteFile(wxString("backup/") + name, "x");
    wxMkdir(backup + "autobakup_2010-03-07-21-05-09.db");
    folder.WriteFile("backup/autobakup_2010-03-07-21-05-09.db/inner.db", "x");
    std::vector<wxString> listed = FileNamesIn(backup);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<wxString>{".razuzaza.db.tmp", "autobakup_2009-03-07-21-05-09.db", "notes.txt"}));
    EXPECT_TRUE(FileNamesIn(folder.File("nowhere/")).empty());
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

TEST(BackupFiles, CopyRunsTheLastStepBeforeTheRenameAndCanGiveUp)
{
    ProgramFolder folder;
    folder.WriteFile("source.db", "new contents");
    for (bool goOn : {false, true}) {
        SCOPED_TRACE(goOn);
        folder.WriteFile("backup/copy.db", "the good copy");
        wxString seenTemporary;
        wxString error;
        const bool copied = ReplaceFileFrom(folder.File("backup/copy.db"), folder.File("source.db"), &error,
                                            [&](wxString* why) {
                                                // The new contents are whole, the old file still there.
                                                seenTemporary = folder.ReadFile("backup/.copy.db.tmp");
                                                EXPECT_EQ(folder.ReadFile("backup/copy.db"), "the good copy");
                                                if (!goOn)
                                                    *why = "given up";
                                                return goOn;
                                            });
        EXPECT_EQ(copied, goOn);
        EXPECT_EQ(seenTemporary, "new contents");
        EXPECT_EQ(folder.ReadFile("backup/copy.db"), goOn ? "new contents" : "the good copy");
        if (!goOn) {
            EXPECT_EQ(error, "given up");
        }
        EXPECT_EQ(FilesIn(folder.File("backup")), std::vector<wxString>{"copy.db"});
    }
}

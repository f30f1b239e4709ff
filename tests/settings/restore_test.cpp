// Restoring the database: the check of the file offered, the replacement of
// the live file with its safety copy, the restore from the backup folder
// with its question and messages, and the rows carried into the program's
// own tables whatever the file defined them as.  (The panes after a restore
// and a file changed during the question: the backup dialog's test.)
#include <functional>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "contacts/FellowTable.h"
#include "finance/FinanceTable.h"
#include "memos/MemoTable.h"
#include "plans/PlanTable.h"
#include "reminders/ReminderData.h"
#include "settings/BackupFiles.h"
#include "settings/DatabaseBackup.h"
#include "tests/settings/BackupChecks.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

using backuptest::AddMemos;
using backuptest::Bytes;
using backuptest::CopyHalfWritten;
using backuptest::HiddenFiles;
using backuptest::Integrity;
using backuptest::MemoCount;
using backuptest::Schema;
using backuptest::StoredRows;
using testsupport::Dialogs;
using testsupport::FilesIn;
using testsupport::ProgramFolder;

namespace {

// A database file beside the program, made from the seed with `memos`
// memos in it.
void MakeDatabase(const ProgramFolder& folder, const wxString& name, int memos)
{
    ASSERT_TRUE(wxCopyFile(testsupport::SeedFolder() + "/razuzaza.db", folder.File(name)));
    if (memos > 0)
        AddMemos(folder.File(name), memos, unsigned(memos));
}

// A database with the given tables, plain SQLite or under the program's key.
void MakeTables(const wxString& file, bool encrypted, std::vector<const char*> tables)
{
    wxSQLite3Database db;
    if (encrypted)
        OpenDatabaseFile(&db, file, true);
    else
        db.Open(file, wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
    for (const char* table : tables)
        db.ExecuteUpdate(wxString::Format("create table %s (pk integer primary key, name text, value text)", table));
    db.Close();
}

// Runs `statements` on the database file under the program's key.
void Change(const wxString& file, const wxString& statements)
{
    wxSQLite3Database db;
    OpenDatabaseFile(&db, file);
    db.ExecuteUpdate(statements);
    db.Close();
}

// The seed's columns of `table`, each with its declared type and key.
std::vector<wxString> SeedColumns(const char* table)
{
    wxSQLite3Database db;
    OpenDatabaseFileReadOnly(&db, testsupport::SeedFolder() + "/razuzaza.db");
    std::vector<wxString> columns;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format("PRAGMA table_info(%s)", table));
    while (rs.NextRow())
        columns.push_back(rs.GetAsString("name") + " " + rs.GetAsString("type") +
                          (rs.GetInt("pk") ? " PRIMARY KEY" : ""));
    rs.Finalize();
    db.Close();
    return columns;
}

// Whether the file opens under the program's key and its schema reads whole:
// every table there, and the columns of each.
bool SchemaReads(const wxString& file)
{
    wxSQLite3Database db;
    bool whole = true;
    try {
        OpenDatabaseFileReadOnly(&db, file);
        for (const char* table : kDatabaseTables) {
            wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format("PRAGMA table_info(%s)", table));
            whole = whole && rs.NextRow();
            rs.Finalize();
        }
    } catch (const wxSQLite3Exception&) {
        whole = false;
    }
    if (db.IsOpen())
        db.Close();
    return whole;
}

void Damage(const wxString& file, wxFileOffset at, size_t length)
{
    wxFile f(file, wxFile::read_write);
    ASSERT_TRUE(f.IsOpened());
    f.Seek(at);
    const std::string junk(length, '\x5a');
    f.Write(junk.data(), junk.size());
}

void Truncate(const wxString& file, size_t keep)
{
    const std::string bytes = Bytes(file);
    wxFile f(file, wxFile::write);
    f.Write(bytes.data(), keep);
}

class Restore : public testing::Test {
protected:
    void SetUp() override { AddMemos(folder.File("razuzaza.db"), 20, 1); }

    // Every file of the folder and of the backup folder with its bytes.
    std::map<wxString, std::string> Snapshot()
    {
        std::map<wxString, std::string> files;
        for (const wxString& name : FilesIn(folder.Path()))
            files[name] = Bytes(folder.File(name));
        for (const wxString& name : FilesIn(folder.File("backup")))
            files["backup/" + name] = Bytes(folder.File("backup/" + name));
        return files;
    }

    ProgramFolder folder;
};

} // namespace

TEST_F(Restore, CheckRefusesWhatIsNotAWholeDatabaseOfTheProgramAndChangesNothing)
{
    MakeDatabase(folder, "valid.db", 30);
    folder.WriteFile("text.db", "just some text, not a database at all");
    MakeTables(folder.File("plain.db"), false,
               {"TConfig", "TPlan", "TMemo", "TFellow", "TFellowContact", "TFinance"});
    // Under the key, but with none of the program's tables.
    MakeTables(folder.File("none.db"), true, {"Notes"});
    // All the old check asked for.
    MakeTables(folder.File("memo-only.db"), true, {"TMemo"});
    MakeTables(folder.File("no-finance.db"), true, {"TConfig", "TPlan", "TMemo", "TFellow", "TFellowContact"});
    // Every table, but none of the program's columns (TConfig's aside).
    MakeTables(folder.File("bare.db"), true, {"TConfig", "TPlan", "TMemo", "TFellow", "TFellowContact", "TFinance"});
    folder.WriteFile("zero.db", "");
    // A real database with a statement of its own: every new entry is
    // deleted as it is saved, without a word.
    MakeDatabase(folder, "trigger.db", 1);
    Change(folder.File("trigger.db"),
           "create trigger eat after insert on TFinance begin delete from TFinance where pk=new.pk; end");
    MakeDatabase(folder, "view.db", 1);
    Change(folder.File("view.db"), "create view Memos as select title from TMemo");
    // A key column the database does not fill: read as any other, and its
    // rows carried into the program's keyed table (see below).
    MakeDatabase(folder, "unkeyed.db", 1);
    Change(folder.File("unkeyed.db"), "drop table TFinance; create table TFinance (pk text, whichday text, type text, "
                                      "category text, value text, desc text)");
    // An older file, to which the reminder check added its indexes.
    MakeDatabase(folder, "indexed.db", 1);
    Change(folder.File("indexed.db"), "drop index TPlan_reminder; drop index TFellow_reminder");
    {
        wxSQLite3Database db;
        OpenDatabaseFile(&db, folder.File("indexed.db"));
        ReminderData::EnsureIndexes(db);
        EXPECT_EQ(db.ExecuteScalar("select count(*) from sqlite_master where name in "
                                   "('TPlan_reminder', 'TFellow_reminder')"),
                  2);
        db.Close();
    }
    MakeDatabase(folder, "damaged.db", 30);
    Damage(folder.File("damaged.db"), 5 * 4096 + 700, 64);
    MakeDatabase(folder, "truncated.db", 30);
    Truncate(folder.File("truncated.db"), size_t(wxFileName::GetSize(folder.File("truncated.db")).GetValue() / 2));
    // Its journal would mend it, but only by writing to it.
    CopyHalfWritten(folder.File("valid.db"), folder.File("half-written.db"));
    // The same, but its pages read whole without the journal: most of its
    // entries hold a change that was never committed.
    MakeDatabase(folder, "entries.db", 0);
    Change(folder.File("entries.db"), "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                                      "insert into TFinance(whichday, value) select '2024-05-01', '100' from n");
    CopyHalfWritten(folder.File("entries.db"), folder.File("half-changed.db"), "update TFinance set value = '200'");
    ASSERT_EQ(symlink(folder.File("razuzaza.db").fn_str(), folder.File("link.db").fn_str()), 0);
    ASSERT_EQ(link(folder.File("razuzaza.db").fn_str(), folder.File("hard.db").fn_str()), 0);

    const struct {
        wxString path;
        RestoreSource found;
    } cases[] = {
        {"valid.db", RestoreSource::Valid},
        {folder.File("valid.db"), RestoreSource::Valid},
        {"indexed.db", RestoreSource::Valid},
        {"zero.db", RestoreSource::Unreadable},
        {"", RestoreSource::Missing},
        {"nowhere.db", RestoreSource::Missing},
        {"backup", RestoreSource::Missing},
        {"text.db", RestoreSource::Unreadable},
        {"plain.db", RestoreSource::Unreadable},
        {"damaged.db", RestoreSource::Unreadable},
        {"truncated.db", RestoreSource::Unreadable},
        {"half-written.db", RestoreSource::Unreadable},
        {"half-changed.db", RestoreSource::Unreadable},
        {"none.db", RestoreSource::Foreign},
        {"memo-only.db", RestoreSource::Foreign},
        {"no-finance.db", RestoreSource::Foreign},
        {"bare.db", RestoreSource::Foreign},
        {"trigger.db", RestoreSource::Foreign},
        {"view.db", RestoreSource::Foreign},
        {"unkeyed.db", RestoreSource::Valid},
        {"razuzaza.db", RestoreSource::LiveDatabase},
        {folder.File("razuzaza.db"), RestoreSource::LiveDatabase},
        {"./razuzaza.db", RestoreSource::LiveDatabase},
        {"backup/../razuzaza.db", RestoreSource::LiveDatabase},
        {"link.db", RestoreSource::LiveDatabase},
        {"hard.db", RestoreSource::LiveDatabase},
    };
    const auto before = Snapshot();
    for (const auto& c : cases) {
        EXPECT_EQ(int(CheckRestoreSource(c.path)), int(c.found)) << c.path;
        // The restore finds the same of its private copy, which goes with it.
        EXPECT_EQ(int(RestoreCandidate(c.path).Check()), int(c.found)) << c.path;
    }
    EXPECT_TRUE(Snapshot() == before) << "the check changed a file or left one";
    // The fixtures' half-written files are databases their journals mend,
    // and the second one passes the check without its journal.
    EXPECT_EQ(Integrity(folder.File("half-written.db")), "ok");
    ASSERT_TRUE(wxRenameFile(folder.File("half-changed.db-journal"), folder.File("journal")));
    EXPECT_EQ(int(CheckRestoreSource("half-changed.db")), int(RestoreSource::Valid));
    ASSERT_TRUE(wxRenameFile(folder.File("journal"), folder.File("half-changed.db-journal")));
    EXPECT_EQ(Integrity(folder.File("half-changed.db")), "ok");
}

TEST_F(Restore, CheckRefusesAFileLackingAnyColumnOfTheSeed)
{
    for (const char* table : kDatabaseTables) {
        const std::vector<wxString> columns = SeedColumns(table);
        ASSERT_FALSE(columns.empty()) << table;
        // The table built anew from all its columns passes: what a lacking
        // one is refused for is the column alone.
        for (size_t lacking = 0; lacking <= columns.size(); ++lacking) {
            wxString kept;
            for (size_t i = 0; i < columns.size(); ++i)
                if (i != lacking)
                    kept += (kept.empty() ? "" : ", ") + columns[i];
            SCOPED_TRACE(wxString(table) + " without " + (lacking < columns.size() ? columns[lacking] : "nothing"));
            MakeDatabase(folder, "lacking.db", 0);
            Change(folder.File("lacking.db"), wxString::Format("alter table %s rename to Kept; create table %s (%s)",
                                                               table, table, kept));
            EXPECT_EQ(int(CheckRestoreSource("lacking.db")),
                      int(lacking < columns.size() ? RestoreSource::Foreign : RestoreSource::Valid));
        }
    }
}

// Damage that neither the open nor the schema reads come across: SQLite's
// quick check finds it.
TEST_F(Restore, CheckFindsDamageInsideAFileWhoseSchemaReadsWhole)
{
    // Large enough that the schema lies far from the last pages.
    MakeDatabase(folder, "damaged-inside.db", 300);
    const wxFileOffset size = wxFileName::GetSize(folder.File("damaged-inside.db")).GetValue();
    ASSERT_GT(size, 40 * 4096);
    MakeDatabase(folder, "cut-short.db", 300);
    // A page of the memos' text, near the end: its checksum fails.
    Damage(folder.File("damaged-inside.db"), size - 3 * 4096 + 700, 64);
    // Short of its last page by less than a page.
    Truncate(folder.File("cut-short.db"), size_t(size - 100));
    for (const char* file : {"damaged-inside.db", "cut-short.db"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(SchemaReads(file));
        EXPECT_EQ(int(CheckRestoreSource(file)), int(RestoreSource::Unreadable));
    }
}

TEST_F(Restore, ReplacementKeepsTheLiveFileAsSafetyCopyAndLeavesNoStaleJournal)
{
    struct Case {
        const char* what;
        std::function<void(const ProgramFolder&)> prepare;
        long safetyMemos;  // -1: no safety copy
    };
    const Case cases[] = {
        {"a whole live file", [](const ProgramFolder&) {}, 20},
        // Rolled back before it is kept: the safety copy is the database as
        // last committed.
        {"a live file whose last write never finished",
         [](const ProgramFolder& f) {
             MakeDatabase(f, "other.db", 40);
             CopyHalfWritten(f.File("other.db"), f.File("razuzaza.db"));
         },
         40},
        // Nothing rolls this journal back; on the new file it would do damage.
        {"no live file, its journal left",
         [](const ProgramFolder& f) {
             MakeDatabase(f, "other.db", 40);
             CopyHalfWritten(f.File("other.db"), f.File("razuzaza.db"));
             ASSERT_TRUE(wxRemoveFile(f.File("razuzaza.db")));
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder fresh;
        AddMemos(fresh.File("razuzaza.db"), 20, 1);
        MakeDatabase(fresh, "source.db", 30);
        const std::string source = Bytes(fresh.File("source.db"));
        c.prepare(fresh);

        wxString error;
        ASSERT_TRUE(ReplaceLiveDatabase("source.db", &error)) << error;
        EXPECT_TRUE(Bytes(fresh.File("razuzaza.db")) == source);
        EXPECT_EQ(Integrity(fresh.File("razuzaza.db")), "ok");
        EXPECT_EQ(MemoCount(fresh.File("razuzaza.db")), 30);
        if (c.safetyMemos < 0) {
            EXPECT_FALSE(wxFileExists(fresh.File("backup/" + SafetyCopyName())));
        } else {
            EXPECT_EQ(Integrity(fresh.File("backup/" + SafetyCopyName())), "ok");
            EXPECT_EQ(MemoCount(fresh.File("backup/" + SafetyCopyName())), c.safetyMemos);
        }
        std::vector<wxString> files = FilesIn(fresh.Path());
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [](const wxString& n) { return !n.StartsWith("razuzaza.db") && !n.StartsWith("."); }),
                    files.end());
        EXPECT_EQ(files, std::vector<wxString>{"razuzaza.db"});
        EXPECT_EQ(FilesIn(fresh.File("backup")), (c.safetyMemos < 0 ? std::vector<wxString>{}
                                                                     : std::vector<wxString>{SafetyCopyName()}));
    }
}

TEST_F(Restore, FromTheSafetyCopyItselfSwapsTheTwo)
{
    MakeDatabase(folder, "source.db", 30);
    wxString error;
    ASSERT_TRUE(ReplaceLiveDatabase("source.db", &error)) << error;
    ASSERT_EQ(MemoCount(folder.File("razuzaza.db")), 30);
    ASSERT_TRUE(ReplaceLiveDatabase("backup/" + SafetyCopyName(), &error)) << error;
    EXPECT_EQ(MemoCount(folder.File("razuzaza.db")), 20);
    EXPECT_EQ(MemoCount(folder.File("backup/" + SafetyCopyName())), 30);
}

TEST_F(Restore, WithoutPlaceForTheSafetyCopyNothingIsReplaced)
{
    MakeDatabase(folder, "source.db", 30);
    ASSERT_TRUE(wxFileName::Rmdir(folder.File("backup"), wxPATH_RMDIR_RECURSIVE));
    const std::string live = Bytes(folder.File("razuzaza.db"));
    wxString error;
    EXPECT_FALSE(ReplaceLiveDatabase("source.db", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Bytes(folder.File("razuzaza.db")) == live);
    EXPECT_FALSE(wxFileExists(folder.File(".razuzaza.db.tmp")));
}

TEST_F(Restore, FromTheBackupFolderAsksChecksAndReports)
{
    struct Case {
        const char* what;
        std::function<void(const ProgramFolder&)> prepare;
        std::vector<int> answers;
        std::vector<const wchar_t*> messages;
        bool restored;
    };
    const wchar_t* const question = L"恢复数据库将覆盖现有的数据，确认要恢复？";
    const Case cases[] = {
        {"answered no", [](const ProgramFolder& f) { MakeDatabase(f, "backup/razuzaza.db", 30); }, {wxID_NO},
         {question}, false},
        {"no backup yet", [](const ProgramFolder&) {}, {wxID_YES, wxID_OK}, {question, L"尚未做任何备份！"}, false},
        {"not a database",
         [](const ProgramFolder& f) { f.WriteFile("backup/razuzaza.db", "text"); },
         {wxID_YES, wxID_OK, wxID_OK},
         {question, L"指定的文件不是一个有效的数据库文件！", L"恢复不成功！"},
         false},
        {"not the program's database",
         [](const ProgramFolder& f) { MakeTables(f.File("backup/razuzaza.db"), true, {"TMemo"}); },
         {wxID_YES, wxID_OK},
         {question, L"恢复不成功！"},
         false},
        {"a whole backup", [](const ProgramFolder& f) { MakeDatabase(f, "backup/razuzaza.db", 30); },
         {wxID_YES, wxID_OK}, {question, L"恢复成功！"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder fresh;
        AddMemos(fresh.File("razuzaza.db"), 20, 1);
        c.prepare(fresh);
        const std::string live = Bytes(fresh.File("razuzaza.db"));
        const std::string backup = Bytes(fresh.File("backup/razuzaza.db"));

        Dialogs::Reset();
        for (int answer : c.answers)
            Dialogs::Answer(answer);
        EXPECT_EQ(RestoreFromBackupFolder(nullptr), c.restored);
        std::vector<wxString> expected(c.messages.begin(), c.messages.end());
        EXPECT_EQ(Dialogs::Messages(), expected);
        for (const auto& seen : Dialogs::Seen())
            EXPECT_EQ(seen.title, wxString(L"禄麦助理提醒您"));
        if (c.restored) {
            EXPECT_EQ(StoredRows(fresh.File("razuzaza.db")), StoredRows(fresh.File("backup/razuzaza.db")));
            EXPECT_TRUE(Bytes(fresh.File("backup/" + SafetyCopyName())) == live);
        } else {
            EXPECT_TRUE(Bytes(fresh.File("razuzaza.db")) == live);
            EXPECT_FALSE(wxFileExists(fresh.File("backup/" + SafetyCopyName())));
        }
        EXPECT_TRUE(Bytes(fresh.File("backup/razuzaza.db")) == backup);
        EXPECT_EQ(HiddenFiles(fresh.Path()), std::vector<wxString>{});
    }
}

namespace {

// Gives `table` of the database `file` the definition `redefine` makes of
// its own (its rows kept): what a file from elsewhere may hold under the
// program's table and column names.
void Redefine(const wxString& file, const wxString& table, const std::function<wxString(wxString)>& redefine)
{
    wxSQLite3Database db;
    OpenDatabaseFile(&db, file);
    wxSQLite3Statement st = db.PrepareStatement("select sql from sqlite_master where type = 'table' and name = ?");
    st.Bind(1, table);
    const wxString sql = st.ExecuteQuery().GetAsString(0);
    st.Finalize();
    const wxString redefined = redefine(sql);
    ASSERT_NE(redefined, sql);
    db.ExecuteUpdate(wxString::Format("alter table %s rename to Old; %s; insert into %s select * from Old; drop table Old",
                                      table, redefined, table));
    db.Close();
}

// The definition with `text` put in place of the first `part`.
std::function<wxString(wxString)> Replacing(const wxString& part, const wxString& text)
{
    return [=](wxString sql) {
        sql.Replace(part, text, false);
        return sql;
    };
}

// The definition with `constraint` added after the last column.
std::function<wxString(wxString)> Adding(const wxString& constraint)
{
    return [=](wxString sql) { return sql.BeforeLast(')') + ", " + constraint + ")"; };
}

// The restore from the backup folder, answered yes; the messages it showed.
std::vector<wxString> RestoreBackup()
{
    Dialogs::Reset();
    Dialogs::Answer(wxID_YES);
    Dialogs::Answer(wxID_OK);
    RestoreFromBackupFolder(nullptr);
    return Dialogs::Messages();
}

const wchar_t kQuestion[] = L"恢复数据库将覆盖现有的数据，确认要恢复？";

class Carried : public Restore, public testsupport::StoredData {
protected:
    void SetUp() override
    {
        Restore::SetUp();
        MakeBackup(folder);
    }

    // The backup of `f`: the seed with one row in each table of records.
    void MakeBackup(const ProgramFolder& f)
    {
        backup = f.File("backup/razuzaza.db");
        ASSERT_TRUE(wxCopyFile(testsupport::SeedFolder() + "/razuzaza.db", backup));
        Change(backup, wxString(L"insert into TPlan(pk, title, parent) values (1, '旧计划', '');"
                                L"insert into TMemo(pk, title) values (1, '旧记事');"
                                L"insert into TFellow(pk, name) values (1, 'Li');"
                                L"insert into TFellowContact(pk, fellowpk, contactday) values (1, '1', '2024-05-01');"
                                L"insert into TFinance(pk, whichday, type, value) values (1, '2024-05-01', '收入', '10');"));
    }

    wxString backup;
};

FinanceRecord Entry(const wxString& day, const wxString& amount)
{
    FinanceRecord entry;
    entry.day = FinanceTable::ParseDay(day);
    entry.type = L"支出";
    entry.category = L"餐饮";
    entry.amount = amount;
    entry.desc = L"一条很长的说明，长过任何检查";
    return entry;
}

int Entries(wxSQLite3Database& db, const wxString& day)
{
    std::vector<FinanceListRow> rows;
    FinanceFilter filter;
    filter.fromDay = filter.toDay = FinanceTable::ParseDay(day);
    FinanceTable::List(db, filter, &rows);
    return int(rows.size());
}

} // namespace

TEST_F(Carried, ARealBackupComesBackRowForRowWithItsKeysTypesAndNulls)
{
    // Every kind of value a column of the program's may hold, NULLs, keys
    // far apart and below zero, and the settings rows of a user with a
    // password.  The reminder check added its indexes to the file.
    Change(backup, wxString(L"insert into TPlan(pk, title, desc, reminding, rcount, category, parent, y_value1) values "
                            L"(9007199254740993, '远的键', NULL, 'x', 2.5, '', '1', x'00ff'),"
                            L"(-5, NULL, '', 1, 0, NULL, NULL, '一月');"
                            L"insert into TFellow(pk, name, birthday, birthdaytype, sex) values "
                            L"(7, '王', '1990-13-45', 1, NULL), (8, '', '2000-02-30', '阴历', '女');"
                            L"insert into TFellowContact(fellowpk, contactday, contactdesc) values ('7', NULL, 3.25);"
                            L"insert into TFinance(whichday, type, category, value, desc) values "
                            L"('2024-05-02', '支出', NULL, '280.50', x'');"
                            L"update TConfig set value = 1 where name = 'needlogin';"
                            L"update TConfig set value = 'c2VjcmV0' where name = 'password';"
                            L"insert into TConfig(name, value) values ('other', NULL);"
                            L"drop index TPlan_reminder; drop index TFellow_reminder;"));
    {
        wxSQLite3Database db;
        OpenDatabaseFile(&db, backup);
        ReminderData::EnsureIndexes(db);
        db.Close();
    }
    const auto rows = StoredRows(backup);
    ASSERT_EQ(rows.at("TPlan").size(), 3u);
    ASSERT_EQ(rows.at("TConfig").size(), 3u);

    EXPECT_EQ(RestoreBackup(), (std::vector<wxString>{kQuestion, L"恢复成功！"}));
    EXPECT_EQ(StoredRows("razuzaza.db"), rows);
    EXPECT_EQ(Schema("razuzaza.db"), Schema(testsupport::SeedFolder() + "/razuzaza.db"));
    EXPECT_EQ(Integrity("razuzaza.db"), "ok");
    EXPECT_EQ(HiddenFiles(folder.Path()), std::vector<wxString>{});
}

TEST_F(Carried, EveryTableRestoredActsOnEveryWriteAsTheProgramsOwn)
{
    struct Case {
        const char* what;
        const char* table;
        std::function<wxString(wxString)> redefine;
        std::function<void(wxSQLite3Database&)> write;  // through the program's table, on the restored file
        // Every value comes back as it was stored; a text key comes back as
        // the number it is (the write checks it).
        bool sameRows = true;
    };
    const Case cases[] = {
        {"a second entry of a day replacing the first", "TFinance", Adding("UNIQUE(whichday) ON CONFLICT REPLACE"),
         [](wxSQLite3Database& db) {
             FinanceTable::Insert(db, Entry("2024-05-01", "1"));
             FinanceTable::Insert(db, Entry("2024-05-01", "2"));
             EXPECT_EQ(Entries(db, "2024-05-01"), 3);
         }},
        {"an index of its own refusing a second entry of a day", "TFinance",
         [](wxString sql) { return sql + "; create unique index OneADay on TFinance(whichday)"; },
         [](wxSQLite3Database& db) {
             FinanceTable::Insert(db, Entry("2024-05-01", "1"));
             EXPECT_EQ(Entries(db, "2024-05-01"), 2);
         }},
        {"a key in descending order, which is no row id", "TFinance",
         Replacing("INTEGER PRIMARY KEY", "INTEGER PRIMARY KEY DESC"),
         [](wxSQLite3Database& db) {
             const wxString pk = FinanceTable::Insert(db, Entry("2024-05-03", "3"));
             FinanceRecord loaded;
             EXPECT_EQ(pk, "2");
             EXPECT_TRUE(FinanceTable::Load(db, pk, &loaded));
             EXPECT_EQ(loaded.amount, "3");
         }},
        {"a key column that is no key", "TFinance", Replacing("INTEGER PRIMARY KEY", "INTEGER"),
         [](wxSQLite3Database& db) {
             const wxString pk = FinanceTable::Insert(db, Entry("2024-05-03", "3"));
             EXPECT_EQ(pk, "2");
             EXPECT_EQ(db.ExecuteScalar("select count(*) from TFinance where pk = 2 and value = '3'"), 1);
         }},
        {"a day that must not be empty, or the entry is dropped", "TFinance",
         Replacing("whichday TEXT", "whichday TEXT NOT NULL ON CONFLICT IGNORE"),
         [](wxSQLite3Database& db) {
             FinanceTable::Insert(db, Entry("", "4"));
             EXPECT_EQ(db.ExecuteScalar("select count(*) from TFinance where whichday is null and value = '4'"), 1);
         }},
        {"a table without row ids", "TPlan", [](wxString sql) { return sql + " WITHOUT ROWID"; },
         [](wxSQLite3Database& db) {
             PlanRecord plan;
             plan.title = L"新计划";
             const wxString pk = PlanTable::Insert(db, plan);
             PlanRecord loaded;
             EXPECT_EQ(pk, "2");
             EXPECT_TRUE(PlanTable::Load(db, pk, &loaded));
             EXPECT_EQ(loaded.title, wxString(L"新计划"));
         }},
        {"a text key", "TFellow", Replacing("INTEGER PRIMARY KEY", "TEXT PRIMARY KEY"),
         [](wxSQLite3Database& db) {
             FellowRecord fellow;
             fellow.name = L"新人";
             const wxString pk = FellowTable::Insert(db, fellow, wxDateTime(1, wxDateTime::May, 2024));
             FellowRecord loaded;
             EXPECT_EQ(pk, "2");
             EXPECT_TRUE(FellowTable::Load(db, pk, &loaded));
             EXPECT_EQ(loaded.name, wxString(L"新人"));
             EXPECT_TRUE(FellowTable::Load(db, "1", &loaded));
             EXPECT_EQ(loaded.name, "Li");
             EXPECT_EQ(db.ExecuteScalar("select count(*) from TFellow where typeof(pk) = 'integer'"), 2);
         },
         false},
        {"names told apart by case only, kept apart no more", "TFellow",
         Replacing("name          TEXT", "name TEXT UNIQUE COLLATE NOCASE"),
         [](wxSQLite3Database& db) {
             FellowRecord fellow;
             fellow.name = "li";
             FellowTable::Insert(db, fellow, wxDateTime(1, wxDateTime::May, 2024));
             EXPECT_EQ(db.ExecuteScalar("select count(*) from TFellow"), 2);
         }},
        {"a reminder time that a new contact gets unasked", "TFellow",
         Replacing("remindingtime TEXT", "remindingtime TEXT DEFAULT '00:00:00'"),
         [](wxSQLite3Database& db) {
             FellowRecord fellow;
             fellow.name = L"新人";
             const wxString pk = FellowTable::Insert(db, fellow, wxDateTime(1, wxDateTime::May, 2024));
             EXPECT_EQ(db.ExecuteScalar("select count(*) from TFellow where pk = " + pk + " and remindingtime is null"),
                       1);
         }},
        {"a check that no long title passes", "TMemo", Adding("CHECK(length(title) < 5)"),
         [](wxSQLite3Database& db) {
             MemoRecord memo;
             memo.title = L"一个相当长的标题";
             const wxString pk = MemoTable::Insert(db, memo);
             MemoRecord loaded;
             EXPECT_TRUE(MemoTable::Load(db, pk, &loaded));
             EXPECT_EQ(loaded.title, memo.title);
         }},
    };
    const std::vector<wxString> programSchema = Schema(testsupport::SeedFolder() + "/razuzaza.db");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder fresh;
        MakeBackup(fresh);
        Redefine(backup, c.table, c.redefine);
        if (HasFatalFailure())
            return;
        const auto rows = StoredRows(backup);

        EXPECT_EQ(RestoreBackup(), (std::vector<wxString>{kQuestion, L"恢复成功！"}));
        if (c.sameRows) {
            EXPECT_EQ(StoredRows("razuzaza.db"), rows);
        }
        EXPECT_EQ(Schema("razuzaza.db"), programSchema);
        RunSql(c.write);
        EXPECT_EQ(HiddenFiles(fresh.Path()), std::vector<wxString>{});
    }
}

TEST_F(Carried, ARowThatCannotBeCarriedRefusesTheWholeFile)
{
    struct Case {
        const char* what;
        std::function<wxString(wxString)> redefine;
        const char* rows;  // added to TFinance so redefined
    };
    const Case cases[] = {
        {"a text key that is no number", Replacing("INTEGER PRIMARY KEY", "TEXT PRIMARY KEY"),
         "insert into TFinance(pk, value) values ('a', '1')"},
        // Carried as 7, it would no longer be the key a reference names.
        {"a text key that is a number written otherwise", Replacing("INTEGER PRIMARY KEY", "TEXT PRIMARY KEY"),
         "insert into TFinance(pk, value) values ('07', '1')"},
        {"a key that is no whole number", Replacing("INTEGER PRIMARY KEY", "PRIMARY KEY"),
         "insert into TFinance(pk, value) values (2.5, '1')"},
        {"no key", Replacing("INTEGER PRIMARY KEY", "INTEGER"), "insert into TFinance(pk, value) values (NULL, '1')"},
        {"two rows with one key", Replacing("INTEGER PRIMARY KEY", "INTEGER"),
         "insert into TFinance(pk, value) values (1, '2')"},
        {"one key as number and as text", Replacing("INTEGER PRIMARY KEY", ""),
         "insert into TFinance(pk, value) values ('1', '2')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder fresh;
        MakeBackup(fresh);
        Redefine(backup, "TFinance", c.redefine);
        Change(backup, c.rows);
        const std::string live = Bytes("razuzaza.db");
        ASSERT_EQ(int(CheckRestoreSource(backup)), int(RestoreSource::Valid));

        EXPECT_EQ(RestoreBackup(), (std::vector<wxString>{kQuestion, L"恢复不成功！"}));
        EXPECT_TRUE(Bytes("razuzaza.db") == live);
        EXPECT_FALSE(wxFileExists(fresh.File("backup/" + SafetyCopyName())));
        EXPECT_EQ(HiddenFiles(fresh.Path()), std::vector<wxString>{});
    }
}

// A restore brings the backup's settings rows back, and the program runs on
// with them: the next save of the settings (the status bar, the time of the
// automatic backup, 系统设置) writes the restored login flag, not the one
// read at start-up.  Both ways: restored on while running off, and off
// while running on; by both restores.
TEST_F(Restore, TheRestoredLoginRowIsWhatTheNextSettingsSaveWrites)
{
    const auto setNeedLogin = [](const wxString& file, bool on) {
        Change(file, wxString::Format("update TConfig set value = %d where name = 'needlogin'", on ? 1 : 0));
    };
    const struct {
        const char* how;
        const char* file;
        std::function<bool()> restore;
    } restores[] = {
        {"the settings dialog's, from the backup folder", "backup/razuzaza.db",
         [] { return RestoreFromBackupFolder(nullptr); }},
        {"the backup dialog's, from a file chosen", "chosen.db",
         [&] { return RestoreFromFile(folder.File("chosen.db"), nullptr); }},
    };
    for (const auto& r : restores) {
        for (const bool restored : {true, false}) {
            SCOPED_TRACE(std::string(r.how) + (restored ? ", restored on" : ", restored off"));
            MakeDatabase(folder, r.file, 1);
            setNeedLogin(folder.File(r.file), restored);
            setNeedLogin(folder.File("razuzaza.db"), !restored);
            ASSERT_TRUE(GlobalConfig::LoadConfig());
            ASSERT_EQ(GlobalConfig::m_needLogin, !restored);

            Dialogs::Reset();
            Dialogs::Answer(wxID_YES);
            Dialogs::Answer(wxID_OK);
            EXPECT_TRUE(r.restore());
            EXPECT_EQ(Dialogs::Messages(), (std::vector<wxString>{kQuestion, L"恢复成功！"}));
            EXPECT_EQ(GlobalConfig::m_needLogin, restored);

            EXPECT_TRUE(GlobalConfig::SaveConfig());
            bool row = !restored;
            EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { row = ConfigTable::ReadNeedLogin(db); }));
            EXPECT_EQ(row, restored);
            GlobalConfig::ReleaseGlobals();
            GlobalConfig::m_needLogin = false;
        }
    }
}

// The encrypted database and the one pattern of a database action.
#include <cstring>

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include "app/Database.h"
#include "app/Messages.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Dialogs;
using testsupport::ProgramFolder;

namespace {

wxString NeedLogin()
{
    wxString value;
    EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement("select value from TConfig where name = ?");
        st.Bind(1, wxS("needlogin"));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (rs.NextRow())
            value = rs.GetAsString(0);
    }));
    return value;
}

} // namespace

TEST(Database, EncryptingEngineIsLinked)
{
    EXPECT_EQ(EncryptionProblem(), wxString());
    ProgramFolder folder;
    wxString version;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA cipher_version");
        ASSERT_TRUE(rs.NextRow());
        version = rs.GetAsString(0);
    }));
    EXPECT_FALSE(version.empty());
}

TEST(Database, SeedIsEncryptedOnDisk)
{
    ProgramFolder folder;
    char head[16] = {};
    wxFFile f(folder.File("razuzaza.db"), "rb");
    ASSERT_TRUE(f.IsOpened());
    ASSERT_EQ(f.Read(head, sizeof head), sizeof head);
    EXPECT_NE(std::memcmp(head, "SQLite format 3", 15), 0);
}

TEST(Database, SeedHasItsTablesAndSettingsRows)
{
    ProgramFolder folder;
    ASSERT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
        for (const char* t : {"TConfig", "TPlan", "TMemo", "TFellow", "TFellowContact", "TFinance"})
            EXPECT_TRUE(db.TableExists(t)) << t;
        wxSQLite3ResultSet rs = db.ExecuteQuery("select name, value from TConfig order by name");
        ASSERT_TRUE(rs.NextRow());
        EXPECT_EQ(rs.GetAsString(0), "needlogin");
        EXPECT_EQ(rs.GetInt(1), 0);
        ASSERT_TRUE(rs.NextRow());
        EXPECT_EQ(rs.GetAsString(0), "password");
        EXPECT_EQ(rs.GetAsString(1), "");
        EXPECT_FALSE(rs.NextRow());
    }));
}

TEST(Database, WrongOrMissingKeyFailsAtFirstStatement)
{
    ProgramFolder folder;
    for (const char* keyPragma : {"", "PRAGMA key = 'lumakvarnel2008'"}) {
        wxSQLite3Database db;
        db.Open(folder.File("razuzaza.db"), wxEmptyString, WXSQLITE_OPEN_READWRITE);
        if (*keyPragma)
            db.ExecuteUpdate(keyPragma);
        EXPECT_THROW(db.ExecuteQuery("select count(*) from TConfig"), wxSQLite3Exception) << keyPragma;
        db.Close();
    }
}

TEST(Database, MissingFileIsReportedAndNotCreated)
{
    ProgramFolder folder;
    ASSERT_TRUE(wxRemoveFile(folder.File("razuzaza.db")));
    Dialogs::Answer(wxID_OK);
    bool ran = false;
    EXPECT_FALSE(RunDatabaseAction([&](wxSQLite3Database&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(wxFileName::FileExists(folder.File("razuzaza.db")));
    ASSERT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(Dialogs::Seen()[0].title, MessageCaption());
    EXPECT_TRUE(Dialogs::Seen()[0].message.Contains("razuzaza.db"));
}

TEST(Database, StatementErrorShowsWrapperMessageUnderCaption)
{
    ProgramFolder folder;
    Dialogs::Answer(wxID_OK);
    bool after = false;
    EXPECT_FALSE(RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteQuery("select value from TNoSuchTable");
        after = true;
    }));
    EXPECT_FALSE(after);
    ASSERT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(Dialogs::Seen()[0].title, wxString(L"禄麦助理提醒您"));
    // The wrapper composes it: result code name, the code, SQLite's text.
    EXPECT_EQ(Dialogs::Seen()[0].message, "SQL logic error or missing database[1]: no such table: TNoSuchTable");
}

TEST(Database, EachActionOpensItsOwnConnection)
{
    ProgramFolder folder;
    EXPECT_EQ(NeedLogin(), "0");

    // Another database with the same key, then copied over the file between
    // two actions, as a restore does.
    const wxString other = folder.File("other.db");
    ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), other));
    {
        wxSQLite3Database db;
        OpenDatabaseFile(&db, other);
        db.ExecuteUpdate("update TConfig set value=1 where name = 'needlogin'");
        db.Close();
    }
    ASSERT_TRUE(wxCopyFile(other, folder.File("razuzaza.db"), true));
    EXPECT_EQ(NeedLogin(), "1");
}

TEST(Database, ValuesAreBoundNotPasted)
{
    ProgramFolder folder;
    const wxString title = L"它's 100% \"引号\"; drop table TPlan; --";
    wxString back;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement ins = db.PrepareStatement("insert into TPlan(title, parent) values(?, '')");
        ins.Bind(1, title);
        ins.ExecuteUpdate();
        wxSQLite3Statement sel = db.PrepareStatement("select title from TPlan where title = ?");
        sel.Bind(1, title);
        wxSQLite3ResultSet rs = sel.ExecuteQuery();
        ASSERT_TRUE(rs.NextRow());
        back = rs.GetAsString(0);
    }));
    EXPECT_EQ(back, title);
}

// A transaction stores every row of its body or none: a statement that
// fails takes back the rows written before it, and so does a commit that
// fails, which is reported rather than passed off as done.  (A deferred key
// check is one commit that fails at will; a full disk or another program's
// lock is another.)
TEST(Database, ATransactionStoresAllOrNothing)
{
    ProgramFolder folder;
    const auto rows = [](wxSQLite3Database& db) {
        return db.ExecuteScalar("select count(*) from t");
    };
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("create table owner(id integer primary key)");
        db.ExecuteUpdate("create table t(owner integer references owner(id) "
                         "deferrable initially deferred)");
        db.ExecuteUpdate("pragma foreign_keys = on");
        struct Case {
            const char* what;
            const char* second;  // the body's second statement
            bool stored;
        } const cases[] = {
            {"both statements run", "insert into t values(null)", true},
            {"the second statement fails", "insert into nowhere values(1)", false},
            {"the commit fails", "insert into t values(42)", false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int before = rows(db);
            bool threw = false;
            try {
                RunInTransaction(db, [&] {
                    db.ExecuteUpdate("insert into t values(null)");
                    db.ExecuteUpdate(c.second);
                });
            } catch (const wxSQLite3Exception&) {
                threw = true;
            }
            EXPECT_EQ(threw, !c.stored);
            EXPECT_TRUE(db.GetAutoCommit());
            EXPECT_EQ(rows(db) - before, c.stored ? 2 : 0);
        }
    }));
}

// The quick reading of a column gives what the wrapper's own reading gives,
// whatever the value: NULL, numbers, texts short and long, ASCII or not,
// bytes that are no UTF-8, a NUL inside a text.
TEST(Database, ColumnTextReadsAsTheWrapperDoes)
{
    ProgramFolder folder;
    const wxString longAscii(wxUniChar('k'), 200);
    struct Case {
        const char* sql;
        wxString expected;
    };
    const Case cases[] = {
        {"NULL", ""},
        {"''", ""},
        {"'2024-05-03'", "2024-05-03"},
        {"4711", "4711"},
        {"-3", "-3"},
        {"2.5", "2.5"},
        {"'\u8ba1\u5212 7'", wxString(L"计划 7")},
        {"'a' || char(20013) || 'b'", wxString(L"a中b")},
        {"'~' || char(127)", wxString(L"~\x7f")},
        {"cast(x'41ff' as text)", ""},
        {"cast(x'610062' as text)", "a"},
        {"x''", ""},
        {"x'414243'", "ABC"},
        {"substr(replace(hex(zeroblob(100)), '0', 'k'), 1, 200)", longAscii},
        {"substr(replace(hex(zeroblob(100)), '0', 'k'), 1, 64)", longAscii.Left(64)},
        {"substr(replace(hex(zeroblob(100)), '0', 'k'), 1, 65)", longAscii.Left(65)},
        {"'x' || char(20013) || substr(replace(hex(zeroblob(100)), '0', 'k'), 1, 100)",
         wxString(L"x中") + longAscii.Left(100)},
    };
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sql);
            wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::FromUTF8(std::string("select ") + c.sql));
            ASSERT_TRUE(rs.NextRow());
            const wxString quick = ColumnText(rs, 0);
            EXPECT_EQ(quick.utf8_string(), rs.GetAsString(0).utf8_string());
            EXPECT_EQ(quick.utf8_string(), c.expected.utf8_string());
        }
    }));
}

TEST(Text, ChineseLiteralsArriveWhole)
{
    const wxString caption = MessageCaption();
    EXPECT_EQ(caption.length(), 7u);
    EXPECT_EQ(caption.utf8_str(), std::string("\xe7\xa6\x84\xe9\xba\xa6\xe5\x8a\xa9\xe7\x90\x86\xe6\x8f\x90\xe9\x86\x92\xe6\x82\xa8"));
    Dialogs::Answer(wxID_OK);
    ShowMessage(L"密码不对！");
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_EQ(Dialogs::Messages()[0], wxString(L"密码不对！"));
}

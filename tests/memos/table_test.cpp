// Table TMemo in a real encrypted database: every value in its column and
// read back, rows that other programs may have written (NULL or malformed
// days and times), the pane's search with its wildcards and NULL columns,
// the category list, and deleting.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/Database.h"
#include "memos/MemoTable.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

namespace {

class MemoTableTest : public testing::Test, public testsupport::StoredData {
protected:
    // Runs `body` on a fresh connection; a database error fails the test.
    void Run(const std::function<void(wxSQLite3Database&)>& body) { RunSql(body); }

    wxString Insert(const MemoRecord& memo)
    {
        wxString pk;
        Run([&](wxSQLite3Database& db) { pk = MemoTable::Insert(db, memo); });
        return pk;
    }

    // One TMemo row: column name to its text, "NULL" for NULL.
    std::map<std::string, wxString> Row(const wxString& pk)
    {
        return StoredRow("TMemo", pk);
    }

    std::vector<MemoListRow> List(const MemoFilter& filter)
    {
        std::vector<MemoListRow> rows;
        Run([&](wxSQLite3Database& db) { MemoTable::List(db, filter, &rows); });
        return rows;
    }

    static MemoRecord Memo(const wxString& title, const char* day, int hour, int minute)
    {
        MemoRecord m;
        m.title = title;
        m.desc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext/>";
        m.beginDay = stored::ParseDay(day);
        m.category = L"心情";
        m.descText = L"正文 " + title;
        m.createTime = {hour, minute};
        return m;
    }

    static MemoFilter Title(const wxString& text)
    {
        MemoFilter f;
        f.title = text;
        return f;
    }
    static MemoFilter Category(const wxString& text)
    {
        MemoFilter f;
        f.category = text;
        return f;
    }
    static MemoFilter Text(const wxString& text)
    {
        MemoFilter f;
        f.descText = text;
        return f;
    }
    // "" for no bound.
    static MemoFilter Days(const char* from, const char* to)
    {
        MemoFilter f;
        f.fromDay = stored::ParseDay(from);
        f.toDay = stored::ParseDay(to);
        return f;
    }

    static std::vector<wxString> Titles(const std::vector<MemoListRow>& rows)
    {
        std::vector<wxString> titles;
        for (const MemoListRow& r : rows)
            titles.push_back(r.title);
        return titles;
    }

    testsupport::ProgramFolder m_folder;
};

TEST_F(MemoTableTest, EveryValueGoesToItsColumnAndComesBack)
{
    MemoRecord m;
    m.title = L"标题";
    m.desc = "<?xml version=\"1.0\"?><richtext/>";
    m.beginDay = stored::ParseDay("2024-03-06");
    m.category = L"分类";
    m.descText = L"纯文本";
    m.createTime = {9, 5};
    const wxString pk = Insert(m);
    ASSERT_FALSE(pk.empty());

    const std::map<std::string, wxString> expected = {
        {"pk", pk}, {"title", L"标题"}, {"desc", "<?xml version=\"1.0\"?><richtext/>"},
        {"beginday", "2024-03-06"}, {"category", L"分类"}, {"desc_text", L"纯文本"},
        {"createtime", "09:05:00"}};
    EXPECT_EQ(Row(pk), expected);

    MemoRecord back;
    bool found = false;
    Run([&](wxSQLite3Database& db) { found = MemoTable::Load(db, pk, &back); });
    ASSERT_TRUE(found);
    EXPECT_EQ(back.title, m.title);
    EXPECT_EQ(back.desc, m.desc);
    EXPECT_EQ(stored::FormatDay(back.beginDay), "2024-03-06");
    EXPECT_EQ(back.category, m.category);
    EXPECT_EQ(back.descText, m.descText);
    EXPECT_EQ(back.createTime.hour, 9);
    EXPECT_EQ(back.createTime.minute, 5);

    // An update rewrites the same row; midnight is a time like any other.
    m.title = L"改过";
    m.createTime = {0, 0};
    int changed = 0;
    Run([&](wxSQLite3Database& db) { changed = MemoTable::Update(db, MemoTable::Columns(m), pk); });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Row(pk)["title"], wxString(L"改过"));
    EXPECT_EQ(Row(pk)["createtime"], "00:00:00");

    // A row deleted meanwhile: the update reports that it changed nothing,
    // and a load finds nothing.
    Execute("delete from TMemo");
    Run([&](wxSQLite3Database& db) {
        changed = MemoTable::Update(db, MemoTable::Columns(m), pk);
        found = MemoTable::Load(db, pk, &back);
    });
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(found);
}

TEST_F(MemoTableTest, DaysAndTimesThatAreNotStoredFormsReadAsNone)
{
    struct Case {
        const char* beginday;    // SQL literal
        const char* createtime;  // SQL literal
        bool dayValid;
        bool timeValid;
    };
    const Case cases[] = {
        {"'2024-02-29'", "'23:59:00'", true, true},
        {"NULL", "NULL", false, false},
        {"''", "''", false, false},
        {"'2024-02-30'", "'24:00:00'", false, false},
        {"'06/03/2024'", "'9.05'", false, false},
        {"'2024-03-06 extra'", "'09:05:00:00'", false, false},
        {"20240306", "905", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.beginday) + " " + c.createtime);
        MemoRecord m;
        Run([&](wxSQLite3Database& db) {
            db.ExecuteUpdate(wxString::Format(
                "insert into TMemo(title,beginday,createtime) values('x',%s,%s)", c.beginday,
                c.createtime));
            ASSERT_TRUE(MemoTable::Load(db, db.GetLastRowId().ToString(), &m));
        });
        EXPECT_EQ(m.beginDay.IsValid(), c.dayValid);
        EXPECT_EQ(m.createTime.IsValid(), c.timeValid);
    }
}

TEST_F(MemoTableTest, TheListSearchesBoundTermsAndKeepsNullColumns)
{
    Insert(Memo(L"周一 100% 完成", "2024-03-04", 9, 0));
    Insert(Memo(L"O'Brien 来访", "2024-03-05", 20, 30));
    Insert(Memo(L"早会", "2024-03-05", 8, 15));
    Insert(Memo(L"a_b", "2024-03-07", 12, 0));
    // Written by other means: every searched column NULL.
    Execute("insert into TMemo(beginday,createtime) values('2024-03-06','10:00:00')");

    struct Case {
        const char* what;
        MemoFilter filter;
        std::vector<wxString> titles;
    };
    const wxString all[] = {L"周一 100% 完成", L"早会", L"O'Brien 来访", L"", L"a_b"};
    const Case cases[] = {
        {"nothing searched: all, by day then time", MemoFilter(), {all[0], all[1], all[2], all[3], all[4]}},
        {"an apostrophe is a plain character", Title(L"O'B"), {all[2]}},
        {"'%' stays a wildcard", Title(L"1%完"), {all[0]}},
        {"'_' stays a wildcard", Title(L"a_b"), {all[4]}},
        {"category", Category(L"心"), {all[0], all[1], all[2], all[4]}},
        {"plain text", Text(L"早会"), {all[1]}},
        {"from a day", Days("2024-03-06", ""), {all[3], all[4]}},
        {"to a day", Days("", "2024-03-05"), {all[0], all[1], all[2]}},
        {"one day", Days("2024-03-05", "2024-03-05"), {all[1], all[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Titles(List(c.filter)), c.titles);
    }
}

TEST_F(MemoTableTest, ADefaultCategoryIsFoundInEitherLanguage)
{
    int hour = 0;
    for (const wchar_t* category : {L"学习", L"Study", L"学习笔记", L"Studying", L"心情"}) {
        MemoRecord m = Memo(category, "2024-03-06", hour++, 0);
        m.category = category;
        Insert(m);
    }
    struct Case {
        const wchar_t* searched;
        std::vector<wxString> titles;
    };
    const Case cases[] = {
        {L"学习", {L"学习", L"Study", L"学习笔记", L"Studying"}},
        {L"Study", {L"学习", L"Study", L"学习笔记", L"Studying"}},
        // Not a default: searched for as it is.
        {L"学", {L"学习", L"学习笔记"}},
        {L"Stud", {L"Study", L"Studying"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.searched).utf8_string());
        EXPECT_EQ(Titles(List(Category(c.searched))), c.titles);
    }
}

TEST_F(MemoTableTest, TheListShowsTheStartOfTheTextAndTheStoredDay)
{
    MemoRecord m = Memo(L"长", "2024-03-06", 7, 45);
    m.descText = wxString(L'字', 201);
    Insert(m);
    const std::vector<MemoListRow> rows = List(MemoFilter());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].summary, wxString(L'字', MemoTable::kSummaryLength));
    EXPECT_EQ(rows[0].beginDay, "2024-03-06");
    EXPECT_EQ(rows[0].category, wxString(L"心情"));
    EXPECT_EQ(stored::FormatTime(rows[0].createTime), "07:45:00");
}

TEST_F(MemoTableTest, DeleteRemovesOneRow)
{
    const wxString first = Insert(Memo(L"一", "2024-03-06", 1, 0));
    const wxString second = Insert(Memo(L"二", "2024-03-06", 2, 0));
    int deleted = 0;
    Run([&](wxSQLite3Database& db) { deleted = MemoTable::Delete(db, first); });
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Titles(List(MemoFilter())), std::vector<wxString>{L"二"});
    Run([&](wxSQLite3Database& db) { deleted = MemoTable::Delete(db, first); });
    EXPECT_EQ(deleted, 0);
}

TEST_F(MemoTableTest, TheCategoryListHoldsTheDefaultsThenTheStoredOnes)
{
    const wxArrayString defaults = MemoTable::CategoryDefaults().Displayed();
    EXPECT_EQ(defaults, wxArrayString(wxSplit(L"心情,健康,娱乐,运动,学习,资料", ',')));

    // The database's order of distinct values is the order of the category
    // index: NULL first, then by the bytes of the text.
    for (const wchar_t* category : {L"", L"旅行", L"健康", L"Health", L"Work", L"work", L"旅行"}) {
        MemoRecord m = Memo("x", "2024-03-06", 1, 0);
        m.category = category;
        Insert(m);
    }
    Execute("insert into TMemo(title) values('NULL category')");
    wxArrayString list;
    Run([&](wxSQLite3Database& db) { list = MemoTable::Categories(db); });
    wxArrayString expected = defaults;
    // An empty or NULL category, and a default in either language, add
    // nothing; letter case counts.
    for (const wchar_t* category : {L"Work", L"work", L"旅行"})
        expected.Add(category);
    EXPECT_EQ(list, expected);

    // At most 30 distinct stored values are looked at, the empty one and
    // the defaults among them.
    for (int i = 0; i < 40; ++i) {
        MemoRecord m = Memo("x", "2024-03-06", 1, 0);
        m.category = wxString::Format("c%02d", i);
        Insert(m);
    }
    Run([&](wxSQLite3Database& db) { list = MemoTable::Categories(db); });
    // NULL, '', Health, Work, then c00..c25: 30 values.
    ASSERT_EQ(list.size(), defaults.size() + 1 + 26);
    EXPECT_EQ(list.Last(), "c25");
}

TEST(MemoBody, OnlyATextStartingWithTheDeclarationIsADocument)
{
    EXPECT_TRUE(MemoTable::IsDocument("<?xml version=\"1.0\"?><richtext/>"));
    EXPECT_FALSE(MemoTable::IsDocument(" <?xml version=\"1.0\"?>"));
    EXPECT_FALSE(MemoTable::IsDocument("\n<?xml version=\"1.0\"?>"));
    EXPECT_FALSE(MemoTable::IsDocument(""));
    EXPECT_FALSE(MemoTable::IsDocument(L"今天下雨"));
}

} // namespace

// Tables TFellow and TFellowContact in a real encrypted database: every
// contact value in its column and read back, the birthday's reminder day,
// rows other programs may have written, the pane's search and delete, the
// contact log's statements and the category and type lists.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/StoredValues.h"
#include "contacts/FellowTable.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

namespace {

wxDateTime Day(const char* text)
{
    return stored::ParseDay(text);
}

class FellowTableTest : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }
    void TearDown() override
    {
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

    // Runs `body` on a fresh connection; a database error fails the test.
    void Run(const std::function<void(wxSQLite3Database&)>& body) { RunSql(body); }

    wxString Insert(const FellowRecord& f, const char* today = "2024-06-01")
    {
        wxString pk;
        Run([&](wxSQLite3Database& db) { pk = FellowTable::Insert(db, f, Day(today)); });
        return pk;
    }

    // Saves `now` over row `pk` as the editor does that read `before`.
    int Update(const FellowRecord& before, const FellowRecord& now, const wxString& pk,
               const char* today = "2024-06-01")
    {
        int changed = -1;
        Run([&](wxSQLite3Database& db) {
            changed = FellowTable::Update(db, before, now, pk, Day(today));
        });
        return changed;
    }

    // "remindingday remindingtime" of contact `pk`, "NULL" for NULL.
    wxString Reminder(const wxString& pk)
    {
        const auto row = Row("TFellow", pk);
        return row.at("remindingday") + " " + row.at("remindingtime");
    }

    std::map<std::string, wxString> Row(const char* table, const wxString& pk)
    {
        return StoredRow(table, pk);
    }

    std::vector<wxString> Names(const FellowFilter& filter)
    {
        std::vector<FellowListRow> rows;
        Run([&](wxSQLite3Database& db) { FellowTable::List(db, filter, &rows); });
        std::vector<wxString> names;
        for (const FellowListRow& row : rows)
            names.push_back(row.name);
        return names;
    }

    wxString AddEntry(const wxString& fellowPk, const char* day, const wxString& type)
    {
        FellowContactRecord e;
        e.fellowPk = fellowPk;
        e.contactDay = Day(day);
        e.contactType = type;
        e.contactDesc = L"谈了 " + type;
        wxString pk;
        Run([&](wxSQLite3Database& db) { pk = FellowTable::InsertContact(db, e); });
        return pk;
    }

    std::vector<FellowContactRow> Log(const wxString& fellowPk)
    {
        std::vector<FellowContactRow> rows;
        Run([&](wxSQLite3Database& db) { FellowTable::ListContacts(db, fellowPk, &rows); });
        return rows;
    }

    testsupport::ProgramFolder m_folder;
};

// Each text column with the member that holds it.
struct TextColumn {
    const char* column;
    wxString FellowRecord::*member;
};
const TextColumn kTextColumns[] = {
    {"name", &FellowRecord::name},
    {"nickname", &FellowRecord::nickname},
    {"importance", &FellowRecord::importance},
    {"sex", &FellowRecord::sex},
    {"marriage", &FellowRecord::marriage},
    {"health", &FellowRecord::health},
    {"mobile", &FellowRecord::mobile},
    {"bkphone", &FellowRecord::bkphone},
    {"homephone", &FellowRecord::homephone},
    {"corpphone", &FellowRecord::corpphone},
    {"fax", &FellowRecord::fax},
    {"otherphone", &FellowRecord::otherphone},
    {"homeaddr", &FellowRecord::homeaddr},
    {"corpaddr", &FellowRecord::corpaddr},
    {"corporation", &FellowRecord::corporation},
    {"department", &FellowRecord::department},
    {"headship", &FellowRecord::headship},
    {"email", &FellowRecord::email},
    {"nativeplace", &FellowRecord::nativeplace},
    {"qq", &FellowRecord::qq},
    {"msn", &FellowRecord::msn},
    {"gtalk", &FellowRecord::gtalk},
    {"school", &FellowRecord::school},
    {"speciality", &FellowRecord::speciality},
    {"trainingexp", &FellowRecord::trainingexp},
    {"jobexp", &FellowRecord::jobexp},
    {"hobby", &FellowRecord::hobby},
    {"taboo", &FellowRecord::taboo},
    {"folk", &FellowRecord::folk},
    {"shengxiao", &FellowRecord::shengxiao},
    {"constellation", &FellowRecord::constellation},
    {"boodtype", &FellowRecord::boodtype},
    {"personality", &FellowRecord::personality},
    {"remark", &FellowRecord::remark},
    {"category", &FellowRecord::category},
};

// Every text column holds a value of its own, so a value in the wrong
// column shows.
FellowRecord EveryField()
{
    FellowRecord f;
    for (const TextColumn& c : kTextColumns)
        f.*c.member = wxString(L"值 ") + c.column + " 'x'";
    f.importance = L"  ★★★★★";
    f.birthday = {1980, 5, 20};
    return f;
}

} // namespace

TEST_F(FellowTableTest, EveryValueLandsInItsColumnAndReadsBack)
{
    const FellowRecord f = EveryField();
    const wxString pk = Insert(f);
    ASSERT_FALSE(pk.empty());

    const auto row = Row("TFellow", pk);
    for (const TextColumn& c : kTextColumns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(row.at(c.column), f.*c.member);
    }
    EXPECT_EQ(row.at("birthday"), "1980-05-20");
    EXPECT_EQ(row.at("birthdaytype"), "0");
    EXPECT_EQ(row.at("remindingtime"), "NULL");

    FellowRecord back;
    Run([&](wxSQLite3Database& db) { EXPECT_TRUE(FellowTable::Load(db, pk, &back)); });
    for (const TextColumn& c : kTextColumns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(back.*c.member, f.*c.member);
    }
    EXPECT_EQ(back.birthday, f.birthday);
    EXPECT_FALSE(back.lunarBirthday);

    // The blanks of a rating and of the empty zodiac and star sign items are
    // values, not padding.
    FellowRecord blanks = f;
    blanks.importance = L"       ★  ";
    blanks.shengxiao = L"";
    blanks.constellation = L" ";
    blanks.lunarBirthday = true;
    EXPECT_EQ(Update(f, blanks, pk), 1);
    Run([&](wxSQLite3Database& db) { EXPECT_TRUE(FellowTable::Load(db, pk, &back)); });
    EXPECT_EQ(back.importance, wxString(L"       ★  "));
    EXPECT_EQ(back.shengxiao, wxString());
    EXPECT_EQ(back.constellation, wxString(" "));
    EXPECT_TRUE(back.lunarBirthday);
    EXPECT_EQ(Row("TFellow", pk).at("birthdaytype"), "1");
}

TEST_F(FellowTableTest, ReminderDayIsTheBirthdaysNextOccurrence)
{
    struct Case {
        const char* what;
        DayNumbers birthday;
        bool lunar;
        const char* today;
        const char* birthdayColumn;
        const char* remindingday;
    };
    const Case cases[] = {
        {"solar, still ahead", {1980, 5, 20}, false, "2024-05-01", "1980-05-20", "2024-05-20"},
        {"solar, today", {1980, 5, 20}, false, "2024-05-20", "1980-05-20", "2024-05-20"},
        {"solar, passed", {1980, 5, 20}, false, "2024-05-21", "1980-05-20", "2025-05-20"},
        {"29 February", {1980, 2, 29}, false, "2023-01-01", "1980-02-29", "2023-02-28"},
        // Lunar numbers in, lunar numbers out: lunar 2024-08-15 is
        // Gregorian 2024-09-17.
        {"lunar", {1985, 8, 15}, true, "2024-06-01", "1985-08-15", "2024-08-15"},
        {"lunar, passed", {1985, 8, 15}, true, "2024-09-18", "1985-08-15", "2025-08-15"},
        {"no birthday", {}, false, "2024-06-01", "NULL", "NULL"},
        {"no lunar birthday", {}, true, "2024-06-01", "NULL", "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FellowRecord f = EveryField();
        f.birthday = c.birthday;
        f.lunarBirthday = c.lunar;
        const wxString pk = Insert(f, c.today);
        auto row = Row("TFellow", pk);
        EXPECT_EQ(row.at("birthday"), c.birthdayColumn);
        EXPECT_EQ(row.at("remindingday"), c.remindingday);

        // A reminder the reminders moved to later starts over when the
        // birthday changes: the day computed again, the time cleared.
        Execute("update TFellow set remindingday='2000-01-01', remindingtime='10:05:00' where pk=" +
                pk);
        FellowRecord before = f;
        before.birthday = {1970, 1, 1};
        EXPECT_EQ(Update(before, f, pk, c.today), 1);
        row = Row("TFellow", pk);
        EXPECT_EQ(row.at("birthday"), c.birthdayColumn);
        EXPECT_EQ(row.at("remindingday"), c.remindingday);
        EXPECT_EQ(row.at("remindingtime"), "NULL");
    }
}

TEST_F(FellowTableTest, RowsWrittenByOthersAndVanishedRows)
{
    FellowRecord f;
    Run([&](wxSQLite3Database& db) { EXPECT_FALSE(FellowTable::Load(db, "4711", &f)); });
    EXPECT_EQ(Update(FellowRecord(), EveryField(), "4711"), 0);
    EXPECT_EQ(Update(EveryField(), EveryField(), "4711"), 0);
    EXPECT_EQ(Count("select count(*) from TFellow"), 0);

    // NULL everywhere; a lunar day no Gregorian date has is kept as numbers,
    // a birthday that is no day at all reads as none.
    Execute("insert into TFellow(pk) values(5)");
    Execute("insert into TFellow(pk,name,birthday,birthdaytype) values(6,'x','2025-02-30',7)");
    Execute("insert into TFellow(pk,birthday) values(7,'someday')");
    Run([&](wxSQLite3Database& db) {
        ASSERT_TRUE(FellowTable::Load(db, "5", &f));
        EXPECT_EQ(f.name, wxString());
        EXPECT_EQ(f.category, wxString());
        EXPECT_FALSE(f.birthday.IsSet());
        EXPECT_FALSE(f.lunarBirthday);
        ASSERT_TRUE(FellowTable::Load(db, "6", &f));
        EXPECT_EQ(f.birthday, (DayNumbers{2025, 2, 30}));
        EXPECT_TRUE(f.lunarBirthday);
        ASSERT_TRUE(FellowTable::Load(db, "7", &f));
        EXPECT_FALSE(f.birthday.IsSet());
        EXPECT_EQ(f.unreadBirthday, "someday");
    });
}

// A save writes the columns the user changed and nothing else: what another
// path stored after the editor read the contact stays, the reminder's day
// and time included while the birthday and its kind stay the same.
TEST_F(FellowTableTest, AnUpdateWritesOnlyWhatChangedAndKeepsTheReminderWhileTheBirthdayStays)
{
    struct Case {
        const char* what;
        const char* storedReminder;  // day and time, as SQL values
        std::function<void(FellowRecord*)> change;
        const char* reminder;        // then stored
    };
    const auto mobile = [](FellowRecord* f) { f->mobile = "13900000000"; };
    const Case cases[] = {
        // 后再次提醒我 to later today, then to after midnight; 清除.
        {"put off today", "'2024-06-01','15:00:00'", mobile, "2024-06-01 15:00:00"},
        {"put off to tomorrow", "'2024-06-02','00:05:00'", mobile, "2024-06-02 00:05:00"},
        {"cleared", "'2025-05-20',NULL", mobile, "2025-05-20 NULL"},
        // Even a day already passed: the reminder check moves it on.
        {"passed", "'2001-01-01','09:30:00'", mobile, "2001-01-01 09:30:00"},
        {"nothing changed", "'2024-06-01','15:00:00'", nullptr, "2024-06-01 15:00:00"},
        // A birthday written without its reminder day gets one.
        {"no reminder day", "NULL,NULL", mobile, "2025-05-20 NULL"},
        {"a reminder day that is no day", "'soon','15:00:00'", mobile, "2025-05-20 NULL"},
        {"birthday changed", "'2024-06-01','15:00:00'",
         [](FellowRecord* f) { f->birthday = {1980, 6, 10}; }, "2024-06-10 NULL"},
        // Lunar 1980-05-20 is next due on lunar 2024-05-20.
        {"kind changed", "'2024-06-01','15:00:00'",
         [](FellowRecord* f) { f->lunarBirthday = true; }, "2024-05-20 NULL"},
        {"birthday cleared", "'2024-06-01','15:00:00'",
         [](FellowRecord* f) { f->birthday = DayNumbers(); }, "NULL NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FellowRecord read = EveryField();  // born 1980-05-20
        const wxString pk = Insert(read);
        // Another path writes after the editor read the contact.
        Execute(wxString::Format("update TFellow set nickname='other', remindingday=%s, "
                                 "remindingtime=%s where pk=%s",
                                 wxString(c.storedReminder).BeforeFirst(','),
                                 wxString(c.storedReminder).AfterFirst(','), pk));
        const auto before = Row("TFellow", pk);
        FellowRecord now = read;
        if (c.change)
            c.change(&now);
        EXPECT_EQ(Update(read, now, pk), 1);
        auto after = Row("TFellow", pk);
        EXPECT_EQ(Reminder(pk), c.reminder);
        EXPECT_EQ(after.at("nickname"), "other");
        EXPECT_EQ(after.at("mobile"), now.mobile);
        for (const char* column : {"name", "importance", "remark", "category"}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(after.at(column), before.at(column));
        }
    }
}

TEST_F(FellowTableTest, PaneSearchesEachFieldBoundAndNullSafe)
{
    FellowRecord a;
    a.name = L"张三";
    a.mobile = "13900001111";
    a.email = "zhang@example.com";
    a.category = L"同事";
    a.corporation = L"大华公司";
    a.headship = L"经理";
    a.homeaddr = L"北京路 1 号";
    a.remark = L"O'Brien";
    Insert(a);
    FellowRecord b;
    b.name = "O'Neil 100%";
    b.mobile = "021-5555";
    b.email = "oneil@example.org";
    b.category = "Colleague";  // saved under the English UI
    b.corporation = "ACME";
    b.headship = "CEO";
    b.homeaddr = "Main St";
    Insert(b);
    FellowRecord c;
    c.name = L"李四";
    c.category = L"朋友";
    Insert(c);
    // Written by another program: every searched column NULL, the name too.
    Execute("insert into TFellow(pk) values(99)");

    struct Case {
        const char* what;
        wxString FellowFilter::*field;
        const wchar_t* text;
        std::vector<wxString> names;
    };
    const Case cases[] = {
        {"nothing", &FellowFilter::name, L"", {"", "O'Neil 100%", L"张三", L"李四"}},
        {"name", &FellowFilter::name, L"三", {L"张三"}},
        {"mobile", &FellowFilter::mobile, L"5555", {"O'Neil 100%"}},
        {"email", &FellowFilter::email, L"example", {"O'Neil 100%", L"张三"}},
        {"corporation", &FellowFilter::corporation, L"大华", {L"张三"}},
        {"headship", &FellowFilter::headship, L"CEO", {"O'Neil 100%"}},
        {"home address", &FellowFilter::homeaddr, L"北京", {L"张三"}},
        {"partial category", &FellowFilter::category, L"朋", {L"李四"}},
        // A default category is found in whichever language it was saved.
        {"default category", &FellowFilter::category, L"同事", {"O'Neil 100%", L"张三"}},
        {"apostrophe", &FellowFilter::name, L"O'Ne", {"O'Neil 100%"}},
        {"only the name column", &FellowFilter::name, L"O'Brien", {}},
        {"percent", &FellowFilter::name, L"100%", {"O'Neil 100%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FellowFilter filter;
        filter.*c.field = c.text;
        EXPECT_EQ(Names(filter), c.names);
    }
    FellowFilter both;
    both.name = L"张";
    both.homeaddr = L"Main";
    EXPECT_TRUE(Names(both).empty());
}

TEST_F(FellowTableTest, DeletingAContactTakesItsWholeLogOrNothing)
{
    FellowRecord f = EveryField();
    const wxString kept = Insert(f);
    const wxString gone = Insert(f);
    AddEntry(kept, "2024-01-01", L"电话");
    AddEntry(gone, "2024-01-02", L"面谈");
    AddEntry(gone, "2024-01-03", L"网络");

    int deleted = -1;
    Run([&](wxSQLite3Database& db) { deleted = FellowTable::DeleteWithLog(db, gone); });
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Count("select count(*) from TFellow where pk=" + gone), 0);
    EXPECT_EQ(Count("select count(*) from TFellowContact where fellowpk='" + gone + "'"), 0);
    EXPECT_EQ(Count("select count(*) from TFellowContact where fellowpk='" + kept + "'"), 1);

    // A log that cannot be deleted leaves the contact in place too.
    AddEntry(kept, "2024-01-04", L"网络");
    Execute("create trigger keep_log before delete on TFellowContact "
            "begin select raise(abort, 'kept'); end");
    wxString error;
    EXPECT_FALSE(TryDatabaseAction(
        [&](wxSQLite3Database& db) { FellowTable::DeleteWithLog(db, kept); }, &error));
    EXPECT_EQ(Count("select count(*) from TFellow where pk=" + kept), 1);
    EXPECT_EQ(Count("select count(*) from TFellowContact where fellowpk='" + kept + "'"), 2);
    Execute("drop trigger keep_log");

    // A commit refused (here by a deferred key checked only then) is a
    // failure, not a delete done.
    bool threw = false;
    deleted = -1;
    Run([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("pragma foreign_keys = on");
        db.ExecuteUpdate("create table holds(fellow integer references TFellow(pk) "
                         "deferrable initially deferred)");
        db.ExecuteUpdate("insert into holds values(" + kept + ")");
        try {
            deleted = FellowTable::DeleteWithLog(db, kept);
        } catch (const wxSQLite3Exception&) {
            threw = true;
        }
    });
    EXPECT_TRUE(threw);
    EXPECT_EQ(deleted, -1);
    EXPECT_EQ(Count("select count(*) from TFellow where pk=" + kept), 1);
    EXPECT_EQ(Count("select count(*) from TFellowContact where fellowpk='" + kept + "'"), 2);
}

TEST_F(FellowTableTest, ContactLogIsListedEarliestFirstAndEdited)
{
    const wxString me = Insert(EveryField());
    const wxString other = Insert(EveryField());
    const wxString late = AddEntry(me, "2024-03-01", L"电话");
    const wxString early = AddEntry(me, "2023-12-31", L"面谈");
    const wxString sameDay = AddEntry(me, "2024-03-01", L"网络");
    AddEntry(other, "2020-01-01", L"网络");

    std::vector<FellowContactRow> log = Log(me);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].pk, early);
    EXPECT_EQ(log[0].contactDay, "2023-12-31");
    EXPECT_EQ(log[0].contactType, wxString(L"面谈"));
    EXPECT_EQ(log[0].contactDesc, wxString(L"谈了 面谈"));
    EXPECT_EQ(log[1].pk, late);
    EXPECT_EQ(log[2].pk, sameDay);

    FellowContactRecord read;
    bool found = false;
    Run([&](wxSQLite3Database& db) { found = FellowTable::LoadContact(db, late, &read); });
    ASSERT_TRUE(found);
    EXPECT_EQ(read.fellowPk, me);
    EXPECT_TRUE(read.contactDay.IsSameDate(Day("2024-03-01")));
    EXPECT_EQ(read.contactType, wxString(L"电话"));

    FellowContactRecord changed;
    changed.fellowPk = other;  // an update never moves an entry
    changed.contactDay = Day("2022-02-02");
    changed.contactType = L"写信";
    changed.contactDesc = L"新的";
    int n = -1;
    Run([&](wxSQLite3Database& db) {
        n = FellowTable::UpdateContact(db, FellowContactRecord(), changed, late);
    });
    EXPECT_EQ(n, 1);
    const auto row = Row("TFellowContact", late);
    EXPECT_EQ(row.at("fellowpk"), me);
    EXPECT_EQ(row.at("contactday"), "2022-02-02");
    EXPECT_EQ(row.at("contacttype"), wxString(L"写信"));
    EXPECT_EQ(row.at("contactdesc"), wxString(L"新的"));
    EXPECT_EQ(Log(me)[0].pk, late);

    Run([&](wxSQLite3Database& db) { n = FellowTable::DeleteContact(db, early); });
    EXPECT_EQ(n, 1);
    Run([&](wxSQLite3Database& db) { found = FellowTable::LoadContact(db, early, &read); });
    EXPECT_FALSE(found);
    Run([&](wxSQLite3Database& db) {
        n = FellowTable::UpdateContact(db, read, changed, early);
    });
    EXPECT_EQ(n, 0);
    Run([&](wxSQLite3Database& db) { n = FellowTable::DeleteContact(db, early); });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Log(me).size(), 2u);
    EXPECT_TRUE(Log("").empty());
}

TEST_F(FellowTableTest, CategoryAndTypeListsAddStoredValuesOnce)
{
    for (const wchar_t* category : {L"", L"同学", L"球友", L"Classmate", L"同学 ", L"球友"}) {
        FellowRecord f;
        f.category = category;
        Insert(f);
    }
    const wxString pk = Insert(FellowRecord());
    for (const wchar_t* type : {L"电话", L"写信", L"Phone", L""})
        AddEntry(pk, "2024-01-01", type);

    wxArrayString categories, types;
    Run([&](wxSQLite3Database& db) {
        categories = FellowTable::Categories(db);
        types = FellowTable::ContactTypes(db);
    });
    const wxString expectedCategories[] = {L"同学", L"同事", L"朋友", L"亲戚",
                                           L"客户", L"供应商", L"球友", L"同学 "};
    ASSERT_EQ(categories.size(), std::size(expectedCategories));
    for (size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ(categories[i], expectedCategories[i]);
    const wxString expectedTypes[] = {L"面谈", L"电话", L"网络", L"写信"};
    ASSERT_EQ(types.size(), std::size(expectedTypes));
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(types[i], expectedTypes[i]);
}

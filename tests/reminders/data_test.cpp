// The reminders' database work on a real encrypted database, at injected
// moments: what a check lists and in which order, the birthdays it moves on,
// what "remind me later" and clear write, and the indexes the check reads
// through.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "reminders/ReminderData.h"
#include "reminders/ReminderRules.h"
#include "tests/reminders/ReminderFixture.h"

using namespace remindertest;
using testsupport::ProgramFolder;

namespace {

// The names and titles a check lists: "birthdays | tasks".
std::string Listed(const wxDateTime& now)
{
    std::string birthdays, tasks;
    const DueSink due{[&](const BirthdayReminder& b) { birthdays += Utf8(b.name) + " "; },
                      [&](const PlanReminder& t) { tasks += " " + Utf8(t.title); }};
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) { ReminderData::Check(db, now.GetDateOnly(), now, due); }, nullptr));
    return birthdays + "|" + tasks;
}

// The birthdays a check lists, whatever their order.
std::multiset<std::string> DueBirthdayNames(const wxDateTime& now)
{
    std::multiset<std::string> names;
    const DueSink due{[&](const BirthdayReminder& b) { names.insert(Utf8(b.name)); },
                      [](const PlanReminder&) {}};
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) { ReminderData::Check(db, now.GetDateOnly(), now, due); }, nullptr));
    return names;
}

void OnDatabase(const std::function<void(wxSQLite3Database&)>& body)
{
    wxString error;
    EXPECT_TRUE(TryDatabaseAction(body, &error)) << Utf8(error);
}

class ReminderStore : public testing::Test {
protected:
    ProgramFolder m_folder;
};

} // namespace

TEST_F(ReminderStore, CheckListsWhatIsDueAtTheMinute)
{
    // 2008-02-07 is lunar 2008-01-01.
    AddContact(L"整天", "1980-02-07", 0, "2008-02-07");
    AddContact(L"下午", "1980-02-07", 0, "2008-02-07", "14:30:00");
    AddContact(L"秒", "1980-02-07", 0, "2008-02-07", "14:30:20");
    AddContact(L"农历", "1970-01-01", 1, "2008-01-01", "09:00:00");
    const wxString sameNumbers = AddContact(L"同数", "1970-01-01", 0, "2008-01-01");
    AddContact(L"明天", "1980-02-08", 0, "2008-02-08");
    AddTask(L"早", 1, "2008-02-07", "08:00:00");
    AddTask(L"下午任务", 1, "2008-02-07", "14:30:00");
    AddTask(L"没开", 0, "2008-02-07", "00:00:00");
    AddTask(L"没时间", 1, "2008-02-07", "NULL");
    AddTask(L"昨天", 1, "2008-02-06", "00:00:00");
    AddTask(L"明天任务", 1, "2008-02-08", "00:00:00");

    struct Case {
        const char* now;
        const char* listed;
    };
    const Case cases[] = {
        // The solar birthday with the lunar one's numbers, on its own day;
        // the lunar one is not due on the day with the same Gregorian
        // numbers.
        {"2008-01-01 10:00:00", "同数 |"},
        // Without a time due the whole day and first; with one from its
        // minute on.
        {"2008-02-07 00:00:00", "整天 |"},
        {"2008-02-07 14:29:59", "整天 农历 | 早"},
        {"2008-02-07 14:30:00", "整天 农历 下午 | 早 下午任务"},
        {"2008-02-07 14:30:59", "整天 农历 下午 | 早 下午任务"},
        {"2008-02-07 14:31:00", "整天 农历 下午 秒 | 早 下午任务"},
        {"2008-02-07 23:59:59", "整天 农历 下午 秒 | 早 下午任务"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(Listed(At(c.now)), c.listed);
    }
    // Its day went by: it moved on to next year.
    EXPECT_EQ(Reminder("TFellow", sameNumbers), "2009-01-01 NULL");
}

TEST_F(ReminderStore, PassedBirthdaysMoveToTheirNextOccurrence)
{
    const wxDateTime now = At("2024-06-01 12:00:00");
    const DayNumbers lunarToday = DayNumbers::FromText(LunarDayText(now.GetDateOnly()));
    const wxString lunarBirthday = wxString::Format("1970-%02d-%02d", lunarToday.month, lunarToday.day);

    const wxString oldForm = AddContact(L"旧", "1980-05-20", 0, "1980-05-20");
    const wxString missedMove = AddContact(L"推迟", "1980-05-20", 0, "2024-05-21", "10:00:00");
    const wxString dueToday = AddContact(L"今天", "1980-06-01", 0, "2023-06-01", "08:00:00");
    const wxString lunarToday_ = AddContact(L"农历今天", lunarBirthday, 1, "2023-01-01");
    const wxString noBirthday = AddContact(L"没生日", "NULL", 0, "2023-07-01");
    const wxString future = AddContact(L"以后", "1980-07-01", 0, "2024-07-01", "09:00:00");
    const wxString empty = AddContact(L"空", "NULL", 0, "");
    const wxString none = AddContact(L"无", "NULL", 0, "NULL");

    EXPECT_EQ(Listed(now), Utf8(L"今天 农历今天 |"));
    EXPECT_EQ(Reminder("TFellow", oldForm), "2025-05-20 NULL");
    EXPECT_EQ(Reminder("TFellow", missedMove), "2025-05-20 NULL");
    EXPECT_EQ(Reminder("TFellow", dueToday), "2024-06-01 NULL");
    EXPECT_EQ(Reminder("TFellow", lunarToday_), LunarDayText(now.GetDateOnly()) + " NULL");
    EXPECT_EQ(Reminder("TFellow", noBirthday), "2024-07-01 NULL");
    EXPECT_EQ(Reminder("TFellow", future), "2024-07-01 09:00:00");
    EXPECT_EQ(Reminder("TFellow", empty), " NULL");
    EXPECT_EQ(Reminder("TFellow", none), "NULL NULL");
}

// Lunar 2023 repeats its second month (regular 2-10 is 2023-03-01, the leap
// month's 2-10 is 2023-03-31): a birthday passed in the first is due again
// in the second under the same numbers, which stay as they are.
TEST_F(ReminderStore, LunarBirthdayBeforeItsLeapMonthIsDueInItToo)
{
    const wxString pk = AddContact(L"闰月", "1990-02-10", 1, "2023-02-10", "08:00:00");
    EXPECT_EQ(Listed(At("2023-03-10 12:00:00")), "|");
    EXPECT_EQ(Reminder("TFellow", pk), "2023-02-10 08:00:00");
    EXPECT_EQ(Listed(At("2023-03-31 12:00:00")), Utf8(L"闰月 |"));
    EXPECT_EQ(Listed(At("2023-04-01 12:00:00")), "|");
    EXPECT_EQ(Reminder("TFellow", pk), "2024-02-10 NULL");
}

TEST_F(ReminderStore, RemindLaterWritesTheDayInTheReminderCalendar)
{
    const wxString task = AddTask(L"任务", 1, "2024-05-03", "09:00:00");
    const wxString solar = AddContact(L"公历", "1990-05-03", 0, "2024-05-03");
    const wxString lunar = AddContact(L"农历", "1990-03-25", 1, "2024-03-25");
    // 2024-05-03 is lunar 2024-03-25.
    const wxDateTime t = DelayedTime(At("2024-05-03 10:03:27"), 5, DelayUnit::Minutes);
    OnDatabase([&](wxSQLite3Database& db) {
        ReminderData::Delay(db, ReminderKind::Task, task, t);
        ReminderData::Delay(db, ReminderKind::Birthday, solar, t);
        ReminderData::Delay(db, ReminderKind::Birthday, lunar, t);
    });
    EXPECT_EQ(Reminder("TPlan", task), "2024-05-03 10:08:00");
    EXPECT_EQ(Column("TPlan", "reminding", task), "1");
    EXPECT_EQ(Reminder("TFellow", solar), "2024-05-03 10:08:00");
    EXPECT_EQ(Reminder("TFellow", lunar), "2024-03-25 10:08:00");
    // So both come back at that minute.
    EXPECT_EQ(Listed(At("2024-05-03 10:07:59")), "|");
    EXPECT_EQ(Listed(At("2024-05-03 10:08:00")), Utf8(L"公历 农历 | 任务"));
}

TEST_F(ReminderStore, ClearRetiresTasksAndMovesBirthdaysOn)
{
    const wxString task = AddTask(L"任务", 1, "2024-05-03", "09:00:00");
    struct Case {
        const char* birthday;
        int lunar;
        const char* day;
        const char* time;
        const char* cleared;
    };
    const Case cases[] = {
        {"1990-05-03", 0, "2024-05-03", "NULL", "2025-05-03 NULL"},
        {"1990-05-03", 1, "2024-05-03", "10:08:00", "2025-05-03 NULL"},
        // These three could never be cleared while the day was parsed as a
        // Gregorian date.
        {"1980-02-29", 0, "2024-02-29", "NULL", "2025-02-28 NULL"},
        {"1990-02-30", 1, "2024-02-30", "NULL", "2025-02-29 NULL"},
        {"1990-02-29", 1, "2022-02-29", "NULL", "2023-02-29 NULL"},
    };
    std::vector<wxString> keys;
    for (const Case& c : cases)
        keys.push_back(AddContact(L"人", c.birthday, c.lunar, c.day, c.time));
    OnDatabase([&](wxSQLite3Database& db) {
        ReminderData::Clear(db, ReminderKind::Task, task);
        for (const wxString& pk : keys)
            ReminderData::Clear(db, ReminderKind::Birthday, pk);
        // A contact deleted meanwhile: nothing to write.
        ReminderData::Clear(db, ReminderKind::Birthday, "9999");
    });
    EXPECT_EQ(Column("TPlan", "reminding", task), "0");
    EXPECT_EQ(Reminder("TPlan", task), "2024-05-03 09:00:00");
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(cases[i].day);
        EXPECT_EQ(Reminder("TFellow", keys[i]), cases[i].cleared);
    }
}

TEST_F(ReminderStore, TheCheckReadsThroughItsIndexes)
{
    // The seed database has them as the check would make them.
    OnDatabase([&](wxSQLite3Database& db) {
        for (const char* statement : ReminderData::IndexStatements) {
            wxString wanted(statement);
            wanted.Replace("IF NOT EXISTS ", "");
            wxString name = wanted.AfterFirst(' ').AfterFirst(' ').BeforeFirst(' ');
            wxSQLite3Statement st =
                db.PrepareStatement("select sql from sqlite_master where type='index' and name=?");
            st.Bind(1, name);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            ASSERT_TRUE(rs.NextRow()) << Utf8(name);
            EXPECT_EQ(Utf8(rs.GetAsString(0)), Utf8(wanted));
        }
    });

    // No statement of the check walks a whole table, nor sorts what it
    // read: the index gives the rows in time order.
    OnDatabase([&](wxSQLite3Database& db) {
        for (const char* statement : {FellowTable::DueBirthdaysStatement, FellowTable::PassedBirthdaysStatement,
                                      PlanTable::DueRemindersStatement}) {
            SCOPED_TRACE(statement);
            wxSQLite3ResultSet rs = db.ExecuteQuery(wxString("explain query plan ") + statement);
            std::string plan;
            while (rs.NextRow())
                plan += Utf8(rs.GetAsString(3)) + "; ";
            EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
            EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
            EXPECT_NE(plan.find("_reminder"), std::string::npos) << plan;
        }
    });
}

// A database made before the indexes gets them at the next check; one that
// cannot take them is checked without them, and no error is reported.
TEST_F(ReminderStore, MissingIndexesAreMadeWhenTheDatabaseAllows)
{
    auto indexes = [] {
        int n = -1;
        OnDatabase([&](wxSQLite3Database& db) {
            n = db.ExecuteScalar("select count(*) from sqlite_master where type='index' and name in "
                                 "('TPlan_reminder', 'TFellow_reminder')");
        });
        return n;
    };
    AddTask(L"任务", 1, "2024-05-03", "09:00:00");
    AddContact(L"人", "1990-05-03", 0, "2024-05-03");
    OnDatabase([](wxSQLite3Database& db) {
        db.ExecuteUpdate("drop index TPlan_reminder");
        db.ExecuteUpdate("drop index TFellow_reminder");
        // Stands in for a database that cannot take an index now (a
        // read-only file: the tests may run as a user who writes anyway).
        db.ExecuteUpdate("create table TPlan_reminder(x)");
    });
    EXPECT_EQ(Listed(At("2024-05-03 10:00:00")), Utf8(L"人 | 任务"));
    EXPECT_EQ(indexes(), 1);

    OnDatabase([](wxSQLite3Database& db) { db.ExecuteUpdate("drop table TPlan_reminder"); });
    EXPECT_EQ(Listed(At("2024-05-03 10:00:00")), Utf8(L"人 | 任务"));
    EXPECT_EQ(indexes(), 2);
}

// Moving passed birthdays on is the check's own housekeeping: a database
// that cannot take that write now still has what is due listed, without an
// error, and a later check makes the move.
TEST_F(ReminderStore, DueRemindersAreListedWhenPassedBirthdaysCannotMove)
{
    const wxDateTime now = At("2024-05-03 10:00:00");
    AddTask(L"任务", 1, "2024-05-03", "09:00:00");
    AddContact(L"今天", "1990-05-03", 0, "2024-05-03");
    const wxString passed = AddContact(L"过了", "1990-04-01", 0, "2024-04-01");
    const std::string due = Utf8(L"今天 | 任务");

    {
        SCOPED_TRACE("every update of the contacts refused");
        // Stands in for a read-only file (the tests may run as a user who
        // writes anyway).
        OnDatabase([](wxSQLite3Database& db) {
            db.ExecuteUpdate("create trigger refused before update on TFellow "
                             "begin select raise(abort, 'attempt to write a readonly database'); end");
        });
        EXPECT_EQ(Listed(now), due);
        EXPECT_EQ(Reminder("TFellow", passed), "2024-04-01 NULL");
        OnDatabase([](wxSQLite3Database& db) { db.ExecuteUpdate("drop trigger refused"); });
    }
    // Another connection holding the write lock: lock_wait_test.

    EXPECT_EQ(Listed(now), due);
    EXPECT_EQ(Reminder("TFellow", passed), "2025-04-01 NULL");
}

// The contact editor saves a contact on the day its birthday is due: a
// reminder the user cleared, or put off past midnight or to later today,
// must stay so; one still due stays due; a changed birthday gets its own
// next day.
TEST_F(ReminderStore, SavingTheContactKeepsADismissedBirthdayAway)
{
    const wxDateTime now = At("2024-05-03 10:00:00");
    // 2024-05-03 is lunar 2024-03-25.
    const wxString cleared = AddContact(L"清除", "1990-05-03", 0, "2024-05-03");
    const wxString lunarCleared = AddContact(L"农历清除", "1990-03-25", 1, "2024-03-25");
    const wxString pastMidnight = AddContact(L"明早", "1990-05-03", 0, "2024-05-03");
    const wxString laterToday = AddContact(L"稍后", "1990-05-03", 0, "2024-05-03");
    const wxString untouched = AddContact(L"未动", "1990-05-03", 0, "2024-05-03");
    const wxString changed = AddContact(L"改生日", "1990-05-03", 0, "2024-05-03");
    using Names = std::multiset<std::string>;
    EXPECT_EQ(DueBirthdayNames(now), (Names{Utf8(L"清除"), Utf8(L"农历清除"), Utf8(L"明早"),
                                            Utf8(L"稍后"), Utf8(L"未动"), Utf8(L"改生日")}));

    OnDatabase([&](wxSQLite3Database& db) {
        for (const wxString& pk : {cleared, lunarCleared, changed})
            ReminderData::Clear(db, ReminderKind::Birthday, pk);
        ReminderData::Delay(db, ReminderKind::Birthday, pastMidnight, At("2024-05-04 00:05:00"));
        ReminderData::Delay(db, ReminderKind::Birthday, laterToday, At("2024-05-03 15:00:00"));
    });
    EXPECT_EQ(DueBirthdayNames(now), (Names{Utf8(L"未动")}));

    // Each saved as the editor saves it: the stored fields, one changed.
    OnDatabase([&](wxSQLite3Database& db) {
        for (const wxString& pk : {cleared, lunarCleared, pastMidnight, laterToday, untouched, changed}) {
            FellowRecord read;
            ASSERT_TRUE(FellowTable::Load(db, pk, &read));
            FellowRecord f = read;
            f.mobile = "13800000000";
            if (pk == changed)
                f.birthday = {1990, 5, 10};
            EXPECT_EQ(FellowTable::Update(db, read, f, pk, now.GetDateOnly()), 1);
        }
    });
    EXPECT_EQ(Reminder("TFellow", cleared), "2025-05-03 NULL");
    EXPECT_EQ(Reminder("TFellow", lunarCleared), "2025-03-25 NULL");
    EXPECT_EQ(Reminder("TFellow", pastMidnight), "2024-05-04 00:05:00");
    EXPECT_EQ(Reminder("TFellow", laterToday), "2024-05-03 15:00:00");
    EXPECT_EQ(Reminder("TFellow", changed), "2024-05-10 NULL");
    EXPECT_EQ(Column("TFellow", "mobile", cleared), "13800000000");
    EXPECT_EQ(DueBirthdayNames(now), (Names{Utf8(L"未动")}));
    EXPECT_EQ(DueBirthdayNames(At("2024-05-03 15:00:00")), (Names{Utf8(L"稍后"), Utf8(L"未动")}));
}

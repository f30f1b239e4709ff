// The reminder check while another connection holds the database's write
// lock.  A program of its own, for its time limit (CMakeLists.txt): the
// check's own write waits only a moment for the lock, and with the
// connection's usual wait (a minute) the window froze that long.  No timed
// assertion: the limit is the guard.
#include <string>

#include <gtest/gtest.h>

#include "reminders/ReminderData.h"
#include "tests/reminders/ReminderFixture.h"

using namespace remindertest;

TEST(ReminderLock, DueRemindersAreListedAtOnceWhileAnotherConnectionWrites)
{
    testsupport::ProgramFolder folder;
    const wxDateTime now = At("2024-05-03 10:00:00");
    const wxString task = AddTask(L"任务", 1, "2024-05-03", "09:00:00");
    AddContact(L"今天", "1990-05-03", 0, "2024-05-03");
    const wxString passed = AddContact(L"过了", "1990-04-01", 0, "2024-04-01");

    // In the rollback journal others still read while a writer holds its
    // lock, up to its commit.
    wxSQLite3Database other;
    OpenDatabase(&other);
    other.ExecuteUpdate("BEGIN IMMEDIATE");
    wxSQLite3Statement st = other.PrepareStatement("update TPlan set title=? where pk=?");
    st.Bind(1, wxString(L"改了"));
    st.Bind(2, task);
    st.ExecuteUpdate();
    st.Finalize();

    std::string birthdays, tasks;
    const DueSink due{[&](const BirthdayReminder& b) { birthdays += Utf8(b.name); },
                      [&](const PlanReminder& t) { tasks += Utf8(t.title); }};
    wxString error;
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) { ReminderData::Check(db, now.GetDateOnly(), now, due); }, &error))
        << Utf8(error);
    EXPECT_EQ(birthdays, Utf8(L"今天"));
    EXPECT_EQ(tasks, Utf8(L"任务"));

    other.Rollback();
    other.Close();
    // The move of the passed birthday waits for a later check.
    EXPECT_EQ(Reminder("TFellow", passed), "2024-04-01 NULL");
}

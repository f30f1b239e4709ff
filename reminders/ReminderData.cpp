#include "reminders/ReminderData.h"

#include "app/Database.h"
#include "app/StoredValues.h"
#include "reminders/ReminderRules.h"

namespace ReminderData {

const char* const IndexStatements[2] = {
    "CREATE INDEX IF NOT EXISTS TPlan_reminder ON TPlan(reminding, remindingday, remindingtime, title)",
    "CREATE INDEX IF NOT EXISTS TFellow_reminder ON TFellow(birthdaytype, remindingday, remindingtime, name)",
};

namespace {

// How long the check's own writes wait for another connection's write lock.
// The check runs on the window's thread every minute; the connection's usual
// wait (a minute) would freeze the window for as long as the lock lasts.
// Enough to get past another connection's commit.
constexpr int kHousekeepingWaitMs = 250;

// Runs a write the check can do without: with the short wait, and when it
// fails (read-only file, locked database, a trigger's refusal) it is simply
// left for the next check.  The reads after it keep the usual wait.
void Housekeeping(wxSQLite3Database& db, const std::function<void()>& write)
{
    int usualWait = -1;
    try {
        usualWait = db.ExecuteScalar("PRAGMA busy_timeout");
        db.SetBusyTimeout(kHousekeepingWaitMs);
        write();
    } catch (const wxSQLite3Exception&) {
        // Not the user's concern: what is due is listed all the same, and a
        // command that has to write reports the failure itself.  Nothing of
        // the write may stay open under the reads.
        try {
            if (!db.GetAutoCommit())
                db.Rollback();
        } catch (const wxSQLite3Exception&) {
        }
    }
    if (usualWait >= 0)
        db.SetBusyTimeout(usualWait);
}

} // namespace

void EnsureIndexes(wxSQLite3Database& db)
{
    for (const char* statement : IndexStatements) {
        // Only parsed when the index is there: nothing is written.  Without
        // it the check runs on, only slower.
        Housekeeping(db, [&] { db.ExecuteUpdate(statement); });
    }
}

int MovePassedBirthdays(wxSQLite3Database& db, const wxDateTime& day)
{
    const std::vector<BirthdayDays> passed =
        FellowTable::PassedBirthdays(db, stored::FormatDay(day), LunarDayText(day));
    if (passed.empty())
        return 0;
    int moved = 0;
    RunInTransaction(db, [&] {
        for (const BirthdayDays& contact : passed) {
            const DayNumbers next =
                PassedBirthdayDay(DayNumbers::FromText(contact.birthday), contact.lunar,
                                  DayNumbers::FromText(contact.remindingDay), day);
            // A lunar birthday passed in its month stays on the same numbers
            // when a leap month repeats that month: nothing to write then.
            if (!next.IsSet() || next.Text() == contact.remindingDay)
                continue;
            moved += FellowTable::SetReminder(db, contact.pk, next.Text(), wxString());
        }
    });
    return moved;
}

void Check(wxSQLite3Database& db, const wxDateTime& day, const wxDateTime& now, const DueSink& due)
{
    EnsureIndexes(db);
    // A birthday left on a passed day is not due today (the day must match),
    // so moving it on can wait; what is due is listed even when it cannot.
    Housekeeping(db, [&] { MovePassedBirthdays(db, day); });
    const DueMoment moment = DueMomentOf(day, now);
    FellowTable::DueBirthdays(db, moment.day, moment.lunarDay, moment.time, due.birthday);
    PlanTable::DueReminders(db, moment.day, moment.time, due.task);
}

void Delay(wxSQLite3Database& db, ReminderKind kind, const wxString& pk, const wxDateTime& t)
{
    if (kind == ReminderKind::Task) {
        PlanTable::MoveReminder(db, pk, DelayedDayText(t, false), DelayedTimeText(t));
        return;
    }
    BirthdayDays contact;
    if (FellowTable::LoadBirthdayDays(db, pk, &contact))
        FellowTable::SetReminder(db, pk, DelayedDayText(t, contact.lunar), DelayedTimeText(t));
}

void Clear(wxSQLite3Database& db, ReminderKind kind, const wxString& pk)
{
    if (kind == ReminderKind::Task) {
        PlanTable::ClearReminder(db, pk);
        return;
    }
    BirthdayDays contact;
    if (!FellowTable::LoadBirthdayDays(db, pk, &contact))
        return;
    const DayNumbers next = ClearedBirthdayDay(DayNumbers::FromText(contact.birthday), contact.lunar,
                                               DayNumbers::FromText(contact.remindingDay));
    if (next.IsSet())
        FellowTable::SetReminder(db, pk, next.Text(), wxString());
}

} // namespace ReminderData

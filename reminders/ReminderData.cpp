#include "reminders/ReminderData.h"

#include "app/StoredValues.h"
#include "reminders/ReminderRules.h"

namespace ReminderData {

const char* const IndexStatements[2] = {
    "CREATE INDEX IF NOT EXISTS TPlan_reminder ON TPlan(reminding, remindingday, remindingtime, title)",
    "CREATE INDEX IF NOT EXISTS TFellow_reminder ON TFellow(birthdaytype, remindingday, remindingtime, name)",
};

void EnsureIndexes(wxSQLite3Database& db)
{
    for (const char* statement : IndexStatements) {
        try {
            // Only parsed when the index is there: nothing is written.
            db.ExecuteUpdate(statement);
        } catch (const wxSQLite3Exception&) {
            // Not an error of the check: it runs on without the index.
        }
    }
}

int MovePassedBirthdays(wxSQLite3Database& db, const wxDateTime& day)
{
    const std::vector<BirthdayDays> passed =
        FellowTable::PassedBirthdays(db, stored::FormatDay(day), LunarDayText(day));
    if (passed.empty())
        return 0;
    int moved = 0;
    wxSQLite3Transaction transaction(&db);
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
    transaction.Commit();
    return moved;
}

void Check(wxSQLite3Database& db, const wxDateTime& day, const wxDateTime& now, const DueSink& due)
{
    EnsureIndexes(db);
    MovePassedBirthdays(db, day);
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

// Cost of one whole reminder check, as the timer runs it every minute: the
// reminders window's load (the passed birthdays, both due statements, the
// list emptied and filled, expanded, the buttons updated, the connection
// opened and closed) with 100,000 plans and 100,000 contacts, against the
// bare select of one plan by its key (open, one row read, close) on the
// same file.  The check runs at 23:59 of the current day, when everything
// due that day is listed.  Then the same check on a database without the
// check's indexes, as an old database has it before its first check.
// Runs in a scratch program folder with a copy of the seed database; needs
// a display (Xvfb will do).  Prints the figures and, last, "ratio: X" =
// check / bare select with the indexes.
#include <cstdio>
#include <random>
#include <vector>

#include <wx/frame.h>

#include "app/Database.h"
#include "app/StoredValues.h"
#include "bench/BenchSupport.h"
#include "contacts/Birthday.h"
#include "reminders/ReminderData.h"
#include "reminders/ReminderRules.h"
#include "reminders/RemindingDialog.h"
#include "treelist/wxTreeListCtrl"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisSince;
using bench::RunIdle;

const int kPlans = 100000;
const int kContacts = 100000;

// Plans with reminder days spread over three years around today, half of
// them with the reminder on, at random minutes; contacts with random solar
// or lunar birthdays, their reminder days written as the contact editor
// writes them (the next occurrence from today).
void Fill(const wxDateTime& today)
{
    std::mt19937 random(20240503);
    std::uniform_int_distribution<int> dayOffset(-548, 547), hour(0, 23), minute(0, 59),
        month(1, 12), day(1, 28), year(1950, 2005), coin(0, 1);
    RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("delete from TPlan");
        db.ExecuteUpdate("delete from TFellow");
        wxSQLite3Transaction transaction(&db);
        wxSQLite3Statement plan = db.PrepareStatement(
            "insert into TPlan(title, parent, beginday, reminding, remindingday, remindingtime) "
            "values (?, '', ?, ?, ?, ?)");
        for (int n = 0; n < kPlans; ++n) {
            const wxString remindingDay = stored::FormatDay(today + wxDateSpan::Days(dayOffset(random)));
            plan.Reset();
            plan.Bind(1, wxString::Format(L"计划 %d：整理本周的会议记录", n));
            plan.Bind(2, remindingDay);
            plan.Bind(3, coin(random));
            plan.Bind(4, remindingDay);
            plan.Bind(5, stored::FormatTime({hour(random), minute(random)}));
            plan.ExecuteUpdate();
        }
        wxSQLite3Statement contact = db.PrepareStatement(
            "insert into TFellow(name, birthday, birthdaytype, remindingday, remindingtime) "
            "values (?, ?, ?, ?, NULL)");
        for (int n = 0; n < kContacts; ++n) {
            const DayNumbers birthday{year(random), month(random), day(random)};
            const bool lunar = coin(random);
            contact.Reset();
            contact.Bind(1, wxString::Format(L"联系人 %d", n));
            contact.Bind(2, birthday.Text());
            contact.Bind(3, int(lunar));
            contact.Bind(4, NextBirthdayReminder(birthday, lunar, today).Text());
            contact.ExecuteUpdate();
        }
        transaction.Commit();
    });
}

double Check(RemindingDialog* window, const wxDateTime& today, const wxDateTime& now)
{
    const auto start = Clock::now();
    window->LoadReminders(today, now);
    return MillisSince(start);
}

double BareSelect(const wxString& pk)
{
    const auto start = Clock::now();
    RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement("select * from TPlan where pk = ?");
        st.Bind(1, pk);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (rs.NextRow())
            rs.GetAsString(1);
    });
    return MillisSince(start);
}

struct Figures {
    double check;
    double select;
};

Figures Measure(RemindingDialog* window, const wxDateTime& today, const wxDateTime& now)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(1, kPlans);
    // The first check of a process derives the database key; and with the
    // indexes missing it makes them.
    Check(window, today, now);
    BareSelect("1");
    const bench::Medians m =
        bench::Alternated(41, [&] { return Check(window, today, now); },
                          [&] { return BareSelect(wxString::Format("%d", key(random))); });
    return {m.first, m.second};
}

} // namespace

int main(int argc, char** argv)
{
    const bench::GuiSession session(argc, argv);
    if (!session.Started())
        return 1;

    const bench::ProgramFolder folder("reminderbench", RAZ_SEED_DIR);
    if (!folder.Ready())
        return 1;

    const wxDateTime today = wxDateTime::Today();
    const wxDateTime now = today + wxTimeSpan(23, 59);
    Fill(today);

    double ratio = 0;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "reminder_check", wxPoint(0, 0), wxSize(800, 600));
        auto* window = new RemindingDialog(frame);
        RunIdle();

        const Figures indexed = Measure(window, today, now);
        const size_t birthdays = window->m_treeList->GetChildrenCount(window->m_birthdayGroup, false);
        const size_t tasks = window->m_treeList->GetChildrenCount(window->m_taskGroup, false);
        std::printf("%d plans, %d contacts: check %.3f ms (%zu birthdays, %zu tasks listed), "
                    "bare select %.3f ms\n",
                    kPlans, kContacts, indexed.check, birthdays, tasks, indexed.select);
        std::fflush(stdout);
        ratio = indexed.check / indexed.select;
        // The check's statements without their indexes.
        std::vector<double> bare;
        RunDatabaseAction([](wxSQLite3Database& db) {
            db.ExecuteUpdate("drop index if exists TPlan_reminder");
            db.ExecuteUpdate("drop index if exists TFellow_reminder");
        });
        for (int round = 0; round < 5; ++round) {
            const auto start = Clock::now();
            RunDatabaseAction([&](wxSQLite3Database& db) {
                const DueMoment m = DueMomentOf(today, now);
                FellowTable::PassedBirthdays(db, m.day, m.lunarDay);
                FellowTable::DueBirthdays(db, m.day, m.lunarDay, m.time, [](const BirthdayReminder&) {});
                PlanTable::DueReminders(db, m.day, m.time, [](const PlanReminder&) {});
            });
            bare.push_back(MillisSince(start));
        }
        std::printf("the check's statements without their indexes: %.3f ms\n", Median(bare));
        // Making the indexes once, at the first check of an old database.
        const auto start = Clock::now();
        RunDatabaseAction([](wxSQLite3Database& db) { ReminderData::EnsureIndexes(db); });
        std::printf("making the indexes: %.1f ms\n", MillisSince(start));
        std::fflush(stdout);

        window->Destroy();
        frame->Destroy();
        RunIdle();
    }

    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

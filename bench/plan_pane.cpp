// Cost of the plan pane's reload, which every command runs: from the query
// to the laid-out task tree, for 10,000 plans in a three-level tree and
// 100,000 plans without sub-tasks, against the bare query of the same rows
// (open, read every row, close).  Runs in a scratch program folder with a
// copy of the seed database; needs a display (Xvfb will do).  Prints the
// figures and, last, "ratio: X" = reload / bare query for 10,000 plans.
#include <cstdio>
#include <random>
#include <vector>

#include <wx/frame.h>

#include "app/Database.h"
#include "plans/PlanPanel.h"
#include "bench/BenchSupport.h"
#include "treelist/wxTreeListCtrl"

namespace {

using bench::Clock;
using bench::MillisSince;
using bench::RunIdle;

PlanRecord Plan(int n, const wxDateTime& begin, const wxString& parent)
{
    PlanRecord p;
    p.title = wxString::Format(L"计划 %d：整理本周的会议记录", n);
    p.important = L"重要";
    p.urgency = L"不紧急";
    p.beginDay = begin;
    p.endDay = begin;
    p.beginTime = {8, 0};
    p.endTime = {9, 0};
    p.status = n % 7 == 0 ? L"已完成" : L"进行中";
    p.progress = L"0%";
    p.remindingDay = begin;
    p.remindingTime = {8, 0};
    p.parent = parent;
    return p;
}

// `count` plans with begin days spread over three years, so sub-tasks come
// before their parents in the list as often as after.  In three levels every
// tenth plan is a top-level one with three sub-tasks, each with two
// sub-sub-tasks.
void FillTable(int count, bool threeLevels)
{
    std::mt19937 random(20240306);
    std::uniform_int_distribution<int> day(0, 3 * 365);
    const wxDateTime first(1, wxDateTime::Jan, 2024);
    RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("delete from TPlan");
        wxSQLite3Transaction transaction(&db);
        int n = 0;
        auto insert = [&](const wxString& parent) {
            return PlanTable::Insert(db, Plan(++n, first + wxDateSpan::Days(day(random)), parent));
        };
        while (n < count) {
            if (!threeLevels) {
                insert(wxString());
                continue;
            }
            const wxString top = insert(wxString());
            for (int c = 0; c < 3; ++c) {
                const wxString child = insert(top);
                for (int g = 0; g < 2; ++g)
                    insert(child);
            }
        }
        transaction.Commit();
    });
}

double BareQuery(size_t* rows)
{
    const auto start = Clock::now();
    std::vector<PlanListRow> list;
    RunDatabaseAction([&](wxSQLite3Database& db) { PlanTable::List(db, PlanFilter(), &list); });
    *rows = list.size();
    return MillisSince(start);
}

struct Figures {
    double reload;
    double query;
};

Figures Measure(wxFrame* frame, const char* what, int count, bool threeLevels)
{
    FillTable(count, threeLevels);
    auto* pane = new PlanPanel(frame);
    frame->SendSizeEvent();
    // No search: every plan.
    wxCommandEvent query(wxEVT_BUTTON, pane->m_queryButton->GetId());
    pane->m_queryButton->GetEventHandler()->ProcessEvent(query);
    RunIdle();

    size_t rows = 0;
    const bench::Medians m = bench::Alternated(
        5, [&] { return bench::TimeReload(pane); }, [&] { return BareQuery(&rows); });
    const size_t shown = pane->m_tree->GetCount();
    const size_t top = pane->m_tree->GetChildrenCount(pane->m_tree->GetRootItem(), false);
    const Figures f = {m.first, m.second};
    std::printf("%s, %d plans: reload %.1f ms, bare query %.1f ms "
                "(%zu rows read, %zu in the tree, %zu at its top level)\n",
                what, count, f.reload, f.query, rows, shown, top);
    std::fflush(stdout);
    pane->Destroy();
    RunIdle();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::GuiSession session(argc, argv);
    if (!session.Started())
        return 1;

    const bench::ProgramFolder folder("planbench", RAZ_SEED_DIR);
    if (!folder.Ready())
        return 1;

    double ratio = 0;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "plan_pane", wxPoint(0, 0), wxSize(1200, 800));
        frame->Show();
        RunIdle();
        const Figures tree = Measure(frame, "three-level tree", 10000, true);
        Measure(frame, "flat", 100000, false);
        ratio = tree.reload / tree.query;
        frame->Destroy();
        RunIdle();
    }

    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

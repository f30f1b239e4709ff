// Cost of the income and expense pane's reload, which the start, every
// search and every editor run cause: from the query to the laid-out list
// with its totals and category list, for 100,000 entries in the listed
// range, against the bare query of the same rows (open, read every row,
// close).  Runs in a scratch program folder with a copy of the seed
// database; needs a display (Xvfb will do).  Prints the figures and, last,
// "ratio: X" = reload / bare query.
#include <cstdio>
#include <random>
#include <vector>

#include <wx/frame.h>

#include "app/Database.h"
#include "bench/BenchSupport.h"
#include "finance/FinancePane.h"
#include "finance/FinanceTable.h"
#include "treelist/wxTreeListCtrl"

namespace {

using bench::Clock;
using bench::MillisSince;
using bench::RunIdle;

const int kEntries = 100000;

// Entries spread over the current month, as the editor stores them: a third
// income, amounts with and without decimals, 40 categories.
void FillTable(const wxDateTime& first, int days)
{
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> day(0, days - 1);
    std::uniform_int_distribution<int> yuan(0, 99999);
    std::uniform_int_distribution<int> fen(0, 99);
    RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("delete from TFinance");
        wxSQLite3Transaction transaction(&db);
        for (int n = 0; n < kEntries; ++n) {
            FinanceRecord e;
            e.day = first + wxDateSpan::Days(day(random));
            e.type = n % 3 == 0 ? L"收入" : L"支出";
            e.category = wxString::Format(L"分类%d", n % 40);
            const int f = fen(random);
            e.amount = n % 2 ? wxString::Format("%d.%02d", yuan(random), f)
                             : wxString::Format("%d", yuan(random));
            e.desc = wxString::Format(L"第 %d 笔：超市买菜和日用品", n + 1);
            FinanceTable::Insert(db, e);
        }
        transaction.Commit();
    });
}

double BareQuery(const wxDateTime& from, const wxDateTime& to, size_t* rows)
{
    const auto start = Clock::now();
    FinanceFilter filter;
    filter.fromDay = from;
    filter.toDay = to;
    std::vector<FinanceListRow> list;
    RunDatabaseAction([&](wxSQLite3Database& db) { FinanceTable::List(db, filter, &list); });
    *rows = list.size();
    return MillisSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::GuiSession session(argc, argv);
    if (!session.Started())
        return 1;

    const bench::ProgramFolder folder("financebench", RAZ_SEED_DIR);
    if (!folder.Ready())
        return 1;

    wxDateTime first, last;
    FinanceTable::MonthOf(wxDateTime::Today(), &first, &last);
    FillTable(first, last.GetDay());

    double ratio = 0;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "finance_pane", wxPoint(0, 0), wxSize(1200, 800));
        auto* pane = new FinancePane(frame);
        frame->Show();
        frame->SendSizeEvent();
        RunIdle();

        size_t rows = 0;
        const bench::Medians m =
            bench::Alternated(5, [&] { return bench::TimeReload(pane); },
                              [&] { return BareQuery(first, last, &rows); });
        const double reload = m.first;
        const double query = m.second;
        std::printf("%d entries in the month: reload with totals %.1f ms, bare query %.1f ms "
                    "(%zu rows read, %zu listed; totals %s / %s / %s)\n",
                    kEntries, reload, query, rows,
                    pane->m_tree->GetChildrenCount(pane->m_tree->GetRootItem(), false),
                    static_cast<const char*>(pane->m_incomeValueLabel->GetLabel().utf8_str()),
                    static_cast<const char*>(pane->m_expenseValueLabel->GetLabel().utf8_str()),
                    static_cast<const char*>(pane->m_differenceValueLabel->GetLabel().utf8_str()));
        ratio = reload / query;
        frame->Destroy();
        RunIdle();
    }

    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

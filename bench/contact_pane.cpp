// Cost of the contact pane's reload, which the start, every search and every
// editor run cause: from the query to the laid-out list with its category
// choices, for 100,000 contacts with three log entries each, against the
// bare query of the same rows (open, read every row, close).  Runs in a
// scratch program folder with a copy of the seed database; needs a display
// (Xvfb will do).  Prints the figures and, last, "ratio: X" = reload / bare
// query.
#include <cstdio>
#include <random>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/SystemSkin.h"
#include "bench/BenchSupport.h"
#include "contacts/FellowPane.h"
#include "contacts/FellowTable.h"
#include "treelist/wxTreeListCtrl"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisSince;
using bench::RunIdle;

const int kContacts = 100000;
const int kLogEntries = 3;

// Contacts as the editor stores them, every listed column filled, in random
// name order; a few of the stored categories are not defaults.
void FillTables()
{
    std::mt19937 random(20240520);
    std::uniform_int_distribution<int> number(0, 99999999);
    const wchar_t* const categories[] = {L"同学", L"同事", L"朋友", L"亲戚",
                                         L"客户", L"供应商", L"球友", L"邻居"};
    RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("delete from TFellow");
        db.ExecuteUpdate("delete from TFellowContact");
        wxSQLite3Transaction transaction(&db);
        const wxDateTime today = wxDateTime::Today();
        for (int n = 0; n < kContacts; ++n) {
            FellowRecord f;
            f.name = wxString::Format(L"联系人%08d", number(random));
            f.mobile = wxString::Format("139%08d", number(random));
            f.email = wxString::Format("person%d@example.com", n);
            f.category = categories[n % 8];
            f.corporation = L"大华贸易有限公司";
            f.headship = L"经理";
            f.homeaddr = wxString::Format(L"北京市朝阳区建国路 %d 号", n % 500);
            f.birthday = {1980 + n % 30, 1 + n % 12, 1 + n % 28};
            const wxString pk = FellowTable::Insert(db, f, today);
            for (int e = 0; e < kLogEntries; ++e) {
                FellowContactRecord entry;
                entry.fellowPk = pk;
                entry.contactDay = today - wxDateSpan::Days(e * 30);
                entry.contactType = L"电话";
                entry.contactDesc = L"谈了下个月的合作安排";
                FellowTable::InsertContact(db, entry);
            }
        }
        transaction.Commit();
    });
}

double BareQuery(size_t* rows)
{
    const auto start = Clock::now();
    std::vector<FellowListRow> list;
    RunDatabaseAction([&](wxSQLite3Database& db) { FellowTable::List(db, FellowFilter(), &list); });
    *rows = list.size();
    return MillisSince(start);
}

double Reload(FellowPane* pane)
{
    const auto start = Clock::now();
    pane->RefreshList();
    RunIdle();
    return MillisSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::GuiSession session(argc, argv);
    if (!session.Started())
        return 1;

    const wxString folder = wxFileName::CreateTempFileName("contactbench");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    const wxString oldCwd = wxGetCwd();
    if (!wxCopyFile(RAZ_SEED_DIR "/razuzaza.db", folder + "/razuzaza.db") ||
        !wxSetWorkingDirectory(folder)) {
        std::fprintf(stderr, "cannot set up the program folder %s\n",
                     static_cast<const char*>(folder.utf8_str()));
        return 1;
    }
    GlobalConfig::m_systemSkin = new SystemSkin;

    FillTables();

    double ratio = 0;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "contact_pane", wxPoint(0, 0), wxSize(1200, 800));
        auto* pane = new FellowPane(frame);
        frame->Show();
        frame->SendSizeEvent();
        RunIdle();

        std::vector<double> reloads, queries;
        size_t rows = 0;
        for (int round = 0; round < 5; ++round) {
            reloads.push_back(Reload(pane));
            queries.push_back(BareQuery(&rows));
        }
        const double reload = Median(reloads);
        const double query = Median(queries);
        std::printf("%d contacts, %d log entries each: reload %.1f ms, bare query %.1f ms "
                    "(%zu rows read, %zu listed, %u category choices)\n",
                    kContacts, kLogEntries, reload, query, rows,
                    pane->m_tree->GetChildrenCount(pane->m_tree->GetRootItem(), false),
                    pane->m_categorySearchCombo->GetCount());
        ratio = reload / query;
        frame->Destroy();
        RunIdle();
    }

    delete GlobalConfig::m_systemSkin;
    GlobalConfig::m_systemSkin = nullptr;
    wxSetWorkingDirectory(oldCwd);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

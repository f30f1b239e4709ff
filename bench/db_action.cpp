// Cost of one database action (open, key, a one-row query, close) on the
// encrypted file against the same action on a plain SQLite file with the
// same content.  Prints both figures and, last, "ratio: X".
#include <cstdio>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "bench/BenchSupport.h"

namespace {

const char kSchema[] =
    "create table TConfig(name text primary key, value text);"
    "insert into TConfig values('needlogin', 0);"
    "insert into TConfig values('password', '');";

template <class Open>
double MillisPerAction(Open open, int rounds)
{
    const auto start = bench::Clock::now();
    for (int i = 0; i < rounds; ++i) {
        wxSQLite3Database db;
        open(db);
        ConfigTable::ReadNeedLogin(db);
        db.Close();
    }
    return bench::MillisSince(start) / rounds;
}


} // namespace

int main()
{
    wxInitializer init;
    const wxString dir = wxFileName::CreateTempFileName("dbbench");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir);
    const wxString plain = dir + "/plain.db";
    const wxString encrypted = dir + "/razuzaza.db";
    try {
        wxSQLite3Database p;
        p.Open(plain);
        p.ExecuteUpdate(kSchema);
        p.Close();
        wxSQLite3Database e;
        OpenDatabaseFile(&e, encrypted, true);
        e.ExecuteUpdate(kSchema);
        e.Close();

        // The first open derives the key once per process; it is part of
        // start-up, not of each action.
        MillisPerAction([&](wxSQLite3Database& db) { OpenDatabaseFile(&db, encrypted); }, 1);

        // Alternate short batches of both kinds and keep the median of each,
        // so a burst of other work on the machine does not land on one side.
        const int batches = 9, rounds = 400;
        std::vector<double> plainRuns, encRuns;
        for (int b = 0; b < batches; ++b) {
            plainRuns.push_back(MillisPerAction(
                [&](wxSQLite3Database& db) { db.Open(plain, wxEmptyString, WXSQLITE_OPEN_READWRITE); }, rounds));
            encRuns.push_back(MillisPerAction([&](wxSQLite3Database& db) { OpenDatabaseFile(&db, encrypted); }, rounds));
        }
        const double plainMs = bench::Median(plainRuns);
        const double encMs = bench::Median(encRuns);
        std::printf("plain action:     %.4f ms\n", plainMs);
        std::printf("encrypted action: %.4f ms\n", encMs);
        std::printf("ratio: %.2f\n", encMs / plainMs);
    } catch (const wxSQLite3Exception& ex) {
        std::fprintf(stderr, "db_action: %s\n", static_cast<const char*>(ex.GetMessage().utf8_str()));
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
        return 1;
    }
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    return 0;
}

// Builds an encrypted database file of the program's schema (data/schema.sql
// as built into the program, the text a restore builds from too).
//   makedb OUTPUT.db
// The file is written beside OUTPUT and renamed over it once complete, so an
// interrupted run never leaves a half-made database behind.
#include <cstdio>

#include <wx/filename.h>
#include <wx/init.h>

#include "app/Database.h"

namespace {

// Every table the program reads and writes must come out of the schema.
bool Build(const wxString& file)
{
    try {
        wxSQLite3Database db;
        OpenDatabaseFile(&db, file, true);
        db.ExecuteUpdate(kProgramSchema);
        for (const char* t : kDatabaseTables) {
            if (!db.TableExists(t)) {
                std::fprintf(stderr, "makedb: table %s was not created\n", t);
                return false;
            }
        }
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        std::fprintf(stderr, "makedb: %s\n", static_cast<const char*>(e.GetMessage().utf8_str()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedb OUTPUT.db\n");
        return 2;
    }
    const wxString output = wxString::FromUTF8(argv[1]);

    const wxString temp = output + ".tmp";
    if (wxFileName::FileExists(temp))
        wxRemoveFile(temp);
    if (!Build(temp)) {
        wxRemoveFile(temp);
        return 1;
    }
    if (!wxRenameFile(temp, output, true)) {
        std::fprintf(stderr, "makedb: cannot write %s\n", argv[1]);
        wxRemoveFile(temp);
        return 1;
    }
    return 0;
}

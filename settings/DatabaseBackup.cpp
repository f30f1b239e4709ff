#include "settings/DatabaseBackup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include <unistd.h>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "app/SafeFile.h"
#include "settings/BackupFiles.h"

namespace {

// A table of the program's schema with its columns: those the program reads
// and writes, and those a restore carries.
struct ProgramTable {
    wxString name;
    std::vector<wxString> columns;
};

std::vector<wxString> ColumnsOf(wxSQLite3Database& db, const wxString& table)
{
    std::vector<wxString> columns;
    // The name is one of the program's constants, never the file's.
    wxSQLite3ResultSet info = db.ExecuteQuery(wxString::Format("PRAGMA table_info(\"%s\")", table));
    while (info.NextRow())
        columns.push_back(info.GetAsString("name"));
    info.Finalize();
    return columns;
}

// The program's tables as kProgramSchema makes them, read from a database
// made of it in memory once.
const std::vector<ProgramTable>& ProgramTables()
{
    static const std::vector<ProgramTable> tables = [] {
        std::vector<ProgramTable> made;
        wxSQLite3Database db;
        db.Open(wxS(":memory:"));
        db.ExecuteUpdate(kProgramSchema);
        for (const char* table : kDatabaseTables)
            made.push_back({table, ColumnsOf(db, table)});
        db.Close();
        return made;
    }();
    return tables;
}

// Whether the schema of `db` is one the program can read: all its tables
// with all their columns (a file lacking one would fail every list of its
// table with "no such column"), and nothing that runs statements of its
// own.  A trigger or a view in a restored file would act on every save,
// unseen (a trigger deleting each new row, and the next backup copying it
// on).  How a table is defined beyond its columns does not matter here: a
// restore carries the rows into the program's own tables.
bool HasProgramSchema(wxSQLite3Database& db)
{
    const bool runsStatements =
        db.ExecuteScalar("select count(*) from sqlite_master where type in ('trigger', 'view')") > 0;
    if (runsStatements)
        return false;
    for (const ProgramTable& expected : ProgramTables()) {
        if (!db.TableExists(expected.name))
            return false;
        const std::vector<wxString> found = ColumnsOf(db, expected.name);
        const std::set<wxString> columns(found.begin(), found.end());
        for (const wxString& column : expected.columns) {
            if (!columns.count(column))
                return false;
        }
    }
    return true;
}

void RemoveQuietly(const wxString& file)
{
    wxLogNull quiet;
    if (wxFileExists(file))
        wxRemoveFile(file);
}

// Whether two paths name one file or folder.  The toolkit compares them
// made absolute and normalised, and, where both exist, by inode, so a link
// or another spelling of the path is seen through.
bool SamePlace(const wxString& a, const wxString& b)
{
    return wxFileName(a).SameAs(wxFileName(b));
}

// Tells the user why a file was refused.
void ReportRefusal(RestoreSource found)
{
    switch (found) {
    case RestoreSource::Valid:
        break;
    case RestoreSource::Missing:
        ShowMessage(_(L"指定的文件不存在！"));
        break;
    case RestoreSource::LiveDatabase:
        ShowMessage(_(L"不能指定默认的数据库文件！"));
        break;
    case RestoreSource::Unreadable:
        ShowMessage(_(L"指定的文件不是一个有效的数据库文件！"));
        ShowMessage(_(L"恢复不成功！"));
        break;
    case RestoreSource::Foreign:
    case RestoreSource::NotCopied:
        ShowMessage(_(L"恢复不成功！"));
        break;
    }
}

// The restore's private files, hidden beside the live database: the copy of
// the file chosen, and the database its rows are carried into.
wxString RestoreFile(const char* what)
{
    const wxFileName live(DatabaseFileName());
    return live.GetPathWithSep() + wxS(".") + live.GetFullName() + wxS(".") + what + wxS(".tmp");
}

wxString ChosenCopyFile()
{
    return RestoreFile("chosen");
}

wxString CarriedFile()
{
    return RestoreFile("carried");
}

// Each private file with what goes with it: the temporary file its copy is
// written to, and a journal.
void RemoveRestoreFiles()
{
    for (const wxString& file : {ChosenCopyFile(), CarriedFile()}) {
        RemoveQuietly(TemporaryFileFor(file));
        RemoveQuietly(file + wxS("-journal"));
        RemoveQuietly(file);
    }
}

// What a copy over the live file killed part-way left, in the backup folder
// and beside the live file.
void RemoveReplacementLeftovers()
{
    const wxString folder = BackupFolder();
    for (const wxString& name : LeftoverTemporaries(FileNamesIn(folder)))
        RemoveQuietly(folder + name);
    RemoveQuietly(TemporaryFileFor(DatabaseFileName()));
}

// The key of a keyed table must come over as it is: a whole number, or the
// decimal text of one (a file whose key was declared TEXT).  Into the
// program's key SQLite would turn '07' into 7 and give a NULL key a new
// number, and no reference to the row (a plan's parent, a log entry's
// contact) would name it any more.
const char* const kKeysThatDoNotCarry =
    "select count(*) from source.\"%s\" where not (typeof(pk) = 'integer' or "
    "(typeof(pk) = 'text' and cast(pk as text) = cast(cast(pk as integer) as text)))";

// Makes `into` a new database of the program's schema holding every row of
// the program's tables in `from` (a file that passed the check), column by
// column, keys kept, and the settings rows of `from` in place of the new
// database's own.  Whatever the file's tables were defined with (a conflict
// clause, another key, WITHOUT ROWID, a check, defaults, collations, an
// index of its own) stays behind.  Throws wxSQLite3Exception when a row
// cannot be carried.
void CarryRows(const wxString& from, const wxString& into)
{
    wxSQLite3Database db;
    OpenDatabaseFile(&db, into, true);
    try {
        // A file of passage, copied to its place once whole and checked:
        // neither its journal nor its writes need reach the disk, and a
        // cache that holds it all lets the memo index (every memo's text)
        // be built without spilling, several times faster.
        db.ExecuteUpdate("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; PRAGMA cache_size = -65536");
        db.ExecuteUpdate(kProgramSchema);
        AttachDatabaseFile(db, from, "source");
        db.Begin();
        for (const ProgramTable& table : ProgramTables()) {
            wxString columns;
            for (const wxString& column : table.columns)
                columns += (columns.empty() ? wxS("\"") : wxS(", \"")) + column + wxS("\"");
            if (std::find(table.columns.begin(), table.columns.end(), "pk") != table.columns.end() &&
                db.ExecuteScalar(wxString::Format(kKeysThatDoNotCarry, table.name)) > 0)
                throw wxSQLite3Exception(WXSQLITE_ERROR, table.name + wxS(": a key that is no whole number"));
            // The new database's settings rows give way to the file's.
            if (table.name == "TConfig")
                db.ExecuteUpdate("delete from main.TConfig");
            // Every row or none: the program's tables have no conflict
            // clause, so two rows with one key fail the statement.
            db.ExecuteUpdate(wxString::Format("insert into main.\"%s\" (%s) select %s from source.\"%s\"", table.name,
                                              columns, columns, table.name));
        }
        db.Commit();
        db.ExecuteUpdate("detach database source");
        db.Close();
    } catch (const wxSQLite3Exception&) {
        try {
            // Rolls back what was begun; the file is thrown away anyway.
            db.Close();
        } catch (const wxSQLite3Exception&) {
        }
        throw;
    }
}

// The restore proper, once the file has passed the check and the user has
// said yes.
bool RestoreChecked(RestoreCandidate& candidate)
{
    wxString error;
    if (!candidate.Restore(&error)) {
        ShowMessage(_(L"恢复不成功！"));
        return false;
    }
    // The settings rows are the restored file's now: the flag read at
    // start-up, written back by the next settings save, would undo them.
    GlobalConfig::ReadDatabaseSettings();
    // The panes list the old file's rows until told; a delete by a key they
    // still hold would hit whatever row has that key now.  The settings
    // dialog shows the restored login flag.
    AnnounceDatabaseReplaced();
    ShowMessage(_(L"恢复成功！"));
    return true;
}

} // namespace

void RemoveLeftoverTemporaries()
{
    RemoveReplacementLeftovers();
    RemoveRestoreFiles();
}

bool MakeAutomaticBackup()
{
    // The folder lies beside the program and is never created here: without
    // it the backup fails and says so.
    const wxString folder = BackupFolder();
    const wxString database = DatabaseFileName();
    // Every copy is written beside its target and renamed over it, so a
    // backup killed part-way leaves the earlier copies whole, and at most a
    // temporary file, which goes here.
    RemoveLeftoverTemporaries();
    // The copies' own errors are not shown: the message says what the user
    // needs to know.
    wxString error;
    if (!ReplaceFileFrom(folder + database, database, &error)) {
        ShowMessage(_(L"备份不成功！"));
        return false;
    }
    // One reading of the clock, so the dated copy and the recorded time agree.
    const wxDateTime now = wxDateTime::Now();
    const wxString dated = DatedCopyName(now);
    // Without its dated copy the backup is not what the user asked for; the
    // rotation waits too, so no older copy goes for one that was never made.
    if (!ReplaceFileFrom(folder + dated, database, &error)) {
        ShowMessage(_(L"备份不成功！"));
        return false;
    }
    GlobalConfig::m_autoBackupDbTime = now.Format("%Y-%m-%d %H:%M:%S");
    GlobalConfig::SaveConfig();
    for (const wxString& name : DatedCopiesToRemove(FileNamesIn(folder), GlobalConfig::m_numOfBkFiles, dated))
        RemoveQuietly(folder + name);
    return true;
}

RestoreSource CheckRestoreSource(const wxString& path)
{
    if (path.empty() || !wxFileExists(path))
        return RestoreSource::Missing;
    if (SamePlace(path, DatabaseFileName()))
        return RestoreSource::LiveDatabase;
    // SQLite takes an empty file for an empty database; to the user it is no
    // database file at all, any more than a text file is.
    if (wxFileName::GetSize(path) == 0)
        return RestoreSource::Unreadable;
    RestoreSource found = RestoreSource::Valid;
    wxSQLite3Database db;
    try {
        // Read-only: the check must not change the file it looks at, nor
        // leave a journal beside it.
        OpenDatabaseFileReadOnly(&db, path);
        // The quick check reads every page, so a file that is no database
        // under the key, or a damaged one, fails here.
        wxSQLite3ResultSet check = db.ExecuteQuery("PRAGMA quick_check");
        const bool whole = check.NextRow() && check.GetAsString(0) == "ok";
        check.Finalize();
        if (!whole)
            found = RestoreSource::Unreadable;
        else if (!HasProgramSchema(db))
            found = RestoreSource::Foreign;
    } catch (const wxSQLite3Exception&) {
        found = RestoreSource::Unreadable;
    }
    try {
        if (db.IsOpen())
            db.Close();
    } catch (const wxSQLite3Exception&) {
        // Nothing was written; the verdict stands.
    }
    return found;
}

RestoreCandidate::RestoreCandidate(const wxString& chosen)
{
    // What a restore killed part-way left would be taken for this one's.
    RemoveRestoreFiles();
    if (chosen.empty() || !wxFileExists(chosen)) {
        m_found = RestoreSource::Missing;
        return;
    }
    if (SamePlace(chosen, DatabaseFileName())) {
        m_found = RestoreSource::LiveDatabase;
        return;
    }
    const wxString copy = ChosenCopyFile();
    wxString error;
    bool copied = ReplaceFileFrom(copy, chosen, &error);
    // A journal beside the file belongs to it: copied along, the check sees
    // what it would see of the file itself (a write that never finished is
    // refused, not read half-done).
    const wxString journal = chosen + wxS("-journal");
    if (copied && wxFileExists(journal))
        copied = ReplaceFileFrom(copy + wxS("-journal"), journal, &error);
    if (!copied) {
        m_found = wxFile::Access(chosen, wxFile::read) ? RestoreSource::NotCopied : RestoreSource::Unreadable;
        return;
    }
    m_found = CheckRestoreSource(copy);
}

RestoreCandidate::~RestoreCandidate()
{
    RemoveRestoreFiles();
}

bool RestoreCandidate::Restore(wxString* error)
{
    if (m_found != RestoreSource::Valid) {
        *error = wxS("the file did not pass the check");
        return false;
    }
    const wxString carried = CarriedFile();
    RemoveQuietly(carried + wxS("-journal"));
    RemoveQuietly(carried);
    try {
        CarryRows(ChosenCopyFile(), carried);
    } catch (const wxSQLite3Exception& e) {
        *error = e.GetMessage();
        return false;
    }
    // What is put in place passes what the file chosen had to pass.
    if (CheckRestoreSource(carried) != RestoreSource::Valid) {
        *error = wxS("the carried database did not pass the check");
        return false;
    }
    return ReplaceLiveDatabase(carried, error);
}

bool ReplaceLiveDatabase(const wxString& source, wxString* error)
{
    RemoveReplacementLeftovers();
    // A write that never finished leaves the live file half-changed with its
    // journal beside it: reading it rolls that back first, so the safety copy
    // is the database as last committed.  A live file that does not even
    // open is replaced all the same.
    TryDatabaseAction([](wxSQLite3Database& db) { db.ExecuteScalar("select count(*) from sqlite_master"); },
                      nullptr);
    const wxString live = DatabaseFileName();
    const wxString safety = BackupFolder() + SafetyCopyName();
    return ReplaceFileFrom(live, source, error, [&](wxString* why) {
        // Taken once the new file is whole beside the live one, so that a
        // restore from the safety copy itself swaps the two.
        if (wxFileExists(live) && !ReplaceFileFrom(safety, live, why))
            return false;
        // A journal left by a write that never finished belongs to the old
        // file; rolled back into the new one it would damage it.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            const wxString stale = live + suffix;
            if (unlink(stale.fn_str()) != 0 && errno != ENOENT) {
                *why = stale + wxS(": ") + wxString::FromUTF8(std::strerror(errno));
                return false;
            }
        }
        return true;
    });
}

bool RestoreFromBackupFolder(wxWindow* parent)
{
    if (!AskYesNo(_(L"恢复数据库将覆盖现有的数据，确认要恢复？"), parent))
        return false;
    RestoreCandidate candidate(BackupFolder() + DatabaseFileName());
    const RestoreSource found = candidate.Check();
    if (found == RestoreSource::Missing) {
        ShowMessage(_(L"尚未做任何备份！"));
        return false;
    }
    if (found != RestoreSource::Valid) {
        ReportRefusal(found);
        return false;
    }
    return RestoreChecked(candidate);
}

bool BackupToFolder(const wxString& folder)
{
    // Into the program's own folder the copy would land on the live file.
    if (!folder.empty() && SamePlace(folder, wxGetCwd())) {
        ShowMessage(_(L"不能指定工作目录！"));
        return false;
    }
    wxString error;
    // An empty folder would put the copy at the root of the file system.
    if (folder.empty() || !ReplaceFileFrom(folder + wxS("/") + DatabaseFileName(), DatabaseFileName(), &error)) {
        ShowMessage(_(L"备份不成功！"));
        return false;
    }
    ShowMessage(_(L"备份成功！"));
    return true;
}

bool RestoreFromFile(const wxString& path, wxWindow* parent)
{
    RestoreCandidate candidate(path);
    const RestoreSource found = candidate.Check();
    if (found != RestoreSource::Valid) {
        ReportRefusal(found);
        return false;
    }
    if (!AskYesNo(_(L"恢复数据库将覆盖现有的数据，确认要恢复？"), parent))
        return false;
    return RestoreChecked(candidate);
}

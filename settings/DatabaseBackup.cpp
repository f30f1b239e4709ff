#include "settings/DatabaseBackup.h"

#include <cerrno>
#include <cstring>
#include <set>

#include <unistd.h>

#include <wx/arrstr.h>
#include <wx/datetime.h>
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

// The columns the program reads and writes, table by table: those of the
// seed database (data/schema.sql).  A file lacking one would fail every list
// of its table with "no such column".
const struct {
    const char* table;
    const char* columns;
} kProgramColumns[] = {
    {"TConfig", "name value"},
    {"TPlan",
     "pk title desc important urgency beginday endday begintime endtime status progress reminding "
     "remindingday remindingtime category repeat repeatetype rbeginday rendday rcount rscopetype d_value "
     "w_value w_w1 m_type m_value1 m_dayvalue m_value2 m_seq m_wvalue y_type y_value1 y_dayvalue y_value2 "
     "y_seq y_wvalue nofify_popwindow notify_audio w_w2 w_w3 w_w4 w_w5 w_w6 w_w7 parent rcounted"},
    {"TMemo", "pk title desc beginday category desc_text createtime"},
    {"TFellow",
     "pk name nickname importance sex birthday birthdaytype marriage health mobile bkphone homephone "
     "corpphone fax otherphone homeaddr corpaddr corporation department headship email nativeplace qq msn "
     "gtalk school speciality trainingexp jobexp hobby taboo folk shengxiao constellation boodtype "
     "personality remark category remindingday remindingtime"},
    {"TFellowContact", "pk fellowpk contactday contacttype contactdesc"},
    {"TFinance", "pk whichday type category value desc"},
};

// Whether the schema of `db` is one the program can live with: all its
// tables with all their columns, `pk` the key the database assigns on insert,
// and nothing that runs statements of its own.  A trigger or a view in a
// restored file would act on every save, unseen (a trigger deleting each new
// row, and the next backup copying it on).
bool HasProgramSchema(wxSQLite3Database& db)
{
    const bool runsStatements =
        db.ExecuteScalar("select count(*) from sqlite_master where type in ('trigger', 'view')") > 0;
    if (runsStatements)
        return false;
    for (const auto& expected : kProgramColumns) {
        if (!db.TableExists(expected.table))
            return false;
        std::set<wxString> columns;
        bool keyAssigned = false;
        int keyColumns = 0;
        // The table's name is one of the constants above, never the file's.
        wxSQLite3ResultSet info = db.ExecuteQuery(wxString::Format("PRAGMA table_info(\"%s\")", expected.table));
        while (info.NextRow()) {
            const wxString name = info.GetAsString("name");
            columns.insert(name);
            if (info.GetInt("pk") != 0) {
                ++keyColumns;
                keyAssigned = name == "pk" && info.GetAsString("type").IsSameAs("INTEGER", false);
            }
        }
        info.Finalize();
        for (const wxString& column : wxSplit(expected.columns, ' ')) {
            if (!columns.count(column))
                return false;
        }
        // Without it a new row gets no key, and no list can select it again.
        if (columns.count("pk") && !(keyAssigned && keyColumns == 1))
            return false;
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
        ShowMessage(_(L"恢复不成功！"));
        break;
    }
}

// The restore proper, once the file has passed the check and the user has
// said yes.
bool RestoreChecked(const wxString& source)
{
    wxString error;
    if (!ReplaceLiveDatabase(source, &error)) {
        ShowMessage(_(L"恢复不成功！"));
        return false;
    }
    // The panes list the old file's rows until told; a delete by a key they
    // still hold would hit whatever row has that key now.
    AnnounceDatabaseReplaced();
    ShowMessage(_(L"恢复成功！"));
    return true;
}

} // namespace

void RemoveLeftoverTemporaries()
{
    const wxString folder = BackupFolder();
    for (const wxString& name : LeftoverTemporaries(FileNamesIn(folder)))
        RemoveQuietly(folder + name);
    RemoveQuietly(TemporaryFileFor(DatabaseFileName()));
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

bool ReplaceLiveDatabase(const wxString& source, wxString* error)
{
    RemoveLeftoverTemporaries();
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
    const wxString source = BackupFolder() + DatabaseFileName();
    const RestoreSource found = CheckRestoreSource(source);
    if (found == RestoreSource::Missing) {
        ShowMessage(_(L"尚未做任何备份！"));
        return false;
    }
    if (found != RestoreSource::Valid) {
        ReportRefusal(found);
        return false;
    }
    return RestoreChecked(source);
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
    const RestoreSource found = CheckRestoreSource(path);
    if (found != RestoreSource::Valid) {
        ReportRefusal(found);
        return false;
    }
    if (!AskYesNo(_(L"恢复数据库将覆盖现有的数据，确认要恢复？"), parent))
        return false;
    return RestoreChecked(path);
}

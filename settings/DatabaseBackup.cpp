#include "settings/DatabaseBackup.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "app/SafeFile.h"
#include "settings/BackupFiles.h"

namespace {

void RemoveQuietly(const wxString& file)
{
    wxLogNull quiet;
    if (wxFileExists(file))
        wxRemoveFile(file);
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

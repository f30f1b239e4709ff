// Backing the database up and restoring it, as plain functions: the
// automatic backup (at shut-down and from the settings dialog), and the
// copies to and from a place the user chooses (backup dialog).  Each shows
// its own messages; none needs a dialog of its own to run.
#pragma once

#include <wx/string.h>

class wxWindow;

// Copies the database to "backup/razuzaza.db" and to a dated copy in the
// same folder, records the time in the settings, keeps at most numOfBkFiles
// dated copies and removes what earlier copies killed part-way left behind.
// False, after "备份不成功！", when a copy failed: then no time is recorded
// and nothing is removed (a latest copy made before the dated copy failed
// stays, being whole).
bool MakeAutomaticBackup();

// Removes the temporary files that a backup or a restore killed part-way
// left: in the backup folder, and beside the live database (its own, and
// the restore's private files).
void RemoveLeftoverTemporaries();

// What the restore check finds of a file offered to restore from.
enum class RestoreSource {
    Valid,
    Missing,       // no file there
    LiveDatabase,  // the database in use itself, under whatever path
    Unreadable,    // not a database under the program's key, or damaged
    Foreign,       // a database, but not of the program's schema
    NotCopied,     // readable, but no private copy could be made of it
};

// Looks at the file without changing it: opened for reading only with the
// program's key, it must pass SQLite's quick check and hold all the
// program's tables with their columns (those of kProgramSchema), and no
// trigger or view.  An empty file is unreadable.
RestoreSource CheckRestoreSource(const wxString& path);

// A file offered to restore from, as the restore sees it: a private copy
// beside the live database, taken before anything looks at it.  The check
// reads that copy and the restore carries that copy's rows, and the file
// chosen is never read again: replaced or changed while the user reads the
// question, it changes nothing that was checked.  The copy, and whatever
// else the restore made beside the database, goes with the object.
class RestoreCandidate {
public:
    explicit RestoreCandidate(const wxString& chosen);
    ~RestoreCandidate();
    RestoreCandidate(const RestoreCandidate&) = delete;
    RestoreCandidate& operator=(const RestoreCandidate&) = delete;

    // What the check found of the copy (Missing and LiveDatabase are found
    // of the path chosen).
    RestoreSource Check() const { return m_found; }

    // Builds a new database of the program's own schema beside the live
    // one, carries every row of the copy's tables into it column by column
    // (keys kept), checks it and puts it in place (ReplaceLiveDatabase).  So
    // every table restored is the program's own, whatever definition the
    // file gave it.  Only for a copy the check found valid.  No message;
    // false with `error` set when nothing was replaced: a row that cannot
    // be carried (a key that is no whole number, two rows with one key)
    // refuses the whole file.
    bool Restore(wxString* error);

private:
    RestoreSource m_found;
};

// Puts a copy of `source` in place of the live database, which no
// connection may have open: the live file goes to the safety copy in the
// backup folder first, and the new one takes its place in one rename, so a
// restore killed part-way leaves either database whole.  No check, no
// message; false with `error` set when nothing was replaced.
bool ReplaceLiveDatabase(const wxString& source, wxString* error);

// The settings dialog's restore: asks first (the question's parent is
// `parent`), then restores "backup/razuzaza.db" (a RestoreCandidate) if it
// passes the check.
// True when the database was replaced; the settings kept in the database
// have then been read from it again and every window has been told.
bool RestoreFromBackupFolder(wxWindow* parent);

// The backup dialog's two operations.  A copy of the database into `folder`
// (never the program's own folder); true when it was made.
bool BackupToFolder(const wxString& folder);
// A restore from the file `path`: copied and checked (a RestoreCandidate),
// then asked about (the question's parent is `parent`).  True when the
// database was replaced; as there, its settings rows are read and every
// window has been told.
bool RestoreFromFile(const wxString& path, wxWindow* parent);

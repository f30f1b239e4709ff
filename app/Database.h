// The one way into the database file.
//
// Every database action opens its own short-lived connection through
// OpenDatabase, runs its prepared statements with bound parameters and closes
// the connection again; nothing stays open, so a restore can copy a backup
// over the file between two actions.  RunDatabaseAction is that pattern
// written once: open, run the body, report a wxSQLite3Exception the way the
// program reports every database error, close on every path.
#pragma once

#include <functional>

#include <wx/event.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

// The tables of every database file of the program.  They come with the
// file; the program never creates one in the file it works on.
extern const char* const kDatabaseTables[6];

// The program's schema, data/schema.sql built into the program: every table
// with its indexes, and the settings rows of a new database.  The seed is
// made of it, and a restore carries a backup's rows into a new database made
// of it.
extern const char* const kProgramSchema;

// The database file, relative to the program folder (the working directory).
wxString DatabaseFileName();

// Opens the database file with the program's key.  The file must exist: it
// is never created here, so a missing file gives an error and leaves nothing
// behind.  Throws wxSQLite3Exception on any failure.
void OpenDatabase(wxSQLite3Database* db);

// Opens any file with the program's key (the restore check and the tools
// use it).  `create` lets the file be created; only the seed tool does so.
void OpenDatabaseFile(wxSQLite3Database* db, const wxString& fileName, bool create = false);

// The same for reading only: nothing is written to the file, nor beside it
// (a journal left beside it is not rolled back: reading then fails).
void OpenDatabaseFileReadOnly(wxSQLite3Database* db, const wxString& fileName);

// Attaches the file `fileName` to the open `db` as schema `schemaName` (a
// constant of the caller's, never a user's text), under the program's key,
// given explicitly: attached without one, a file of the program's does not
// open ("file is encrypted or is not a database").  Throws
// wxSQLite3Exception on any failure.
void AttachDatabaseFile(wxSQLite3Database& db, const wxString& fileName, const wxString& schemaName);

// Empty when the SQLite underneath encrypts and the key is usable; otherwise
// the reason, and OpenDatabase refuses to open anything.
wxString EncryptionProblem();

// Runs one database action on a fresh connection.  Returns true when the
// body ran through; false when a database error stopped it (the error has
// been reported to the user, the connection is closed).
bool RunDatabaseAction(const std::function<void(wxSQLite3Database&)>& body);

// The same without the report, for callers that decide themselves what a
// failure means (the settings load ends start-up).  `error` receives the
// wrapper's message.
bool TryDatabaseAction(const std::function<void(wxSQLite3Database&)>& body, wxString* error);

// Runs `body` on `db` as one transaction: every row it writes is stored, or
// none.  An exception from `body` rolls the transaction back and goes on to
// the caller, and so does a commit that fails (the wrapper's own transaction
// object rolls back a failed commit and reports nothing, which would tell
// the user a save was done when nothing was stored).
void RunInTransaction(wxSQLite3Database& db, const std::function<void()>& body);

// Column `column` of the current row as text, the same as the wrapper's
// GetAsString (NULL reads as "", a number as its decimal text).  The wrapper
// sends every value through the toolkit's general UTF-8 converter (a length
// pass, a buffer, a copy); keys, days and times are plain ASCII and are
// widened here directly, at a fraction of that cost.  Other texts still take
// the converter.
wxString ColumnText(wxSQLite3ResultSet& rs, int column);

// Sent to every top-level window once a restore has replaced the database
// file under the running program: whatever a window lists of the old file is
// stale, and a key it holds may name another row now.
wxDECLARE_EVENT(EVT_DATABASE_REPLACED, wxCommandEvent);
void AnnounceDatabaseReplaced();

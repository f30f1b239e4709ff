// Every statement on TConfig, the two settings rows kept in the database:
// 'needlogin' (ask for the password at start-up) and 'password'.  The
// delivered database has both; they are read and updated, and a row that
// is lost is inserted again by the next write.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

namespace ConfigTable {

// The 'needlogin' flag; with several rows the last one read decides, with
// none it is false.
bool ReadNeedLogin(wxSQLite3Database& db);
// Updates the row, or inserts it when there is none.
void WriteNeedLogin(wxSQLite3Database& db, bool needLogin);

// The stored password as kept (hashed or, from older versions, plain text);
// empty when there is no row.
wxString ReadPassword(wxSQLite3Database& db);

// Stores `plain` in its hashed form (an empty password stays empty).  This is
// what the password-change dialog writes; a missing row is put back.  Throws
// wxSQLite3Exception when the write fails, and also when no hash can be made,
// so that a plain-text password is never written.
void WritePassword(wxSQLite3Database& db, const wxString& plain);

} // namespace ConfigTable

// Backing the database up and restoring it, as plain functions: the
// automatic backup (at shut-down and from the settings dialog), and the
// copies to and from a place the user chooses (backup dialog).  Each shows
// its own messages; none needs a dialog of its own to run.
#pragma once

#include <wx/string.h>

// Copies the database to "backup/razuzaza.db" and to a dated copy in the
// same folder, records the time in the settings, keeps at most numOfBkFiles
// dated copies and removes what earlier copies killed part-way left behind.
// False, after "备份不成功！", when a copy failed: then no time is recorded
// and nothing is removed (a latest copy made before the dated copy failed
// stays, being whole).
bool MakeAutomaticBackup();

// Removes the temporary files that a backup or a restore killed part-way
// left: in the backup folder, and the live database's own beside it.
void RemoveLeftoverTemporaries();

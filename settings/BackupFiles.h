// The files of the backup folder: how the copies are named, which dated
// copies go when there are too many, and which files a copy killed part-way
// left behind.  Names in, names out: no file is touched here.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

// "backup/", beside the program; never created by the program.
wxString BackupFolder();

// "autobakup_" + the local time as "%Y-%m-%d-%H-%M-%S" + ".db": every field
// zero-padded from year to second, so name order is time order.
wxString DatedCopyName(const wxDateTime& when);

// Whether `name` has exactly that form.  Nothing else in the folder is a
// dated copy, however much its name looks like one.
bool IsDatedCopyName(const wxString& name);

// The copy of the live database that a restore keeps in the backup folder
// before replacing it; outside the rotation, replaced by the next restore.
wxString SafetyCopyName();

// Of the names found in the backup folder, the dated copies to remove so
// that `keep` remain, the oldest by the time in their names first.  The copy
// `justMade` always stays: a `keep` of 0 keeps that one.  A negative `keep`
// (a settings file edited by hand) removes nothing.
std::vector<wxString> DatedCopiesToRemove(std::vector<wxString> names, int keep, const wxString& justMade);

// Of the names found in the backup folder, the temporary files that a copy
// into it (latest, dated or safety copy) left when it was killed part-way.
std::vector<wxString> LeftoverTemporaries(const std::vector<wxString>& names);

// The names of the files in `folder`, hidden ones included; nothing from
// below it.  Empty when the folder cannot be read.
std::vector<wxString> FileNamesIn(const wxString& folder);

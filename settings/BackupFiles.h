// The files of the backup folder: how dated copies are named and which of
// them go when there are too many.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

// "autobakup_" + the local time as "%Y-%m-%d-%H-%M-%S" + ".db": every field
// zero-padded from year to second, so name order is time order.
wxString DatedCopyName(const wxDateTime& when);

// Of the names found in the backup folder, the dated copies (the names that
// match "autobakup_*.*") to remove so that at most `keep` remain: the oldest
// first, whatever order the names came in.  A negative `keep` (a settings
// file edited by hand) removes nothing.
std::vector<wxString> DatedCopiesToRemove(std::vector<wxString> names, int keep);

// The names of the dated copies in `folder`: its files matching the pattern,
// no folders, no hidden files, nothing from below it.
std::vector<wxString> ListDatedCopies(const wxString& folder);

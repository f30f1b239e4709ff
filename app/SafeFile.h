// Replacing a file whole without ever leaving it half-written: the new
// contents go to a temporary file beside it, reach the disk, and are renamed
// over the old file in one step.  Whatever happens on the way, the file holds
// either its old or its new contents.
#pragma once

#include <functional>
#include <string>

#include <wx/string.h>

// The temporary file used for `path`: hidden, beside it, so that no listing
// of the folder takes it for one of its files.
wxString TemporaryFileFor(const wxString& path);

// Writes `bytes` as the new contents of `path`.  On failure the old file is
// untouched, the temporary file removed, and `error` says what went wrong.
bool ReplaceFileContents(const wxString& path, const std::string& bytes, wxString* error);

// Runs once the new contents are whole on disk, right before they take the
// old file's place; false (with `error` set) gives the replacement up and
// leaves the old file as it was.
using BeforeRename = std::function<bool(wxString* error)>;

// The same with the contents of the file `source`, copied as they are read.
bool ReplaceFileFrom(const wxString& path, const wxString& source, wxString* error,
                     const BeforeRename& beforeRename = {});

// The whole contents of the file `path` as they are stored, into `bytes`.
// False, with `error` set, when it cannot be opened or read.
bool ReadFileContents(const wxString& path, std::string* bytes, wxString* error);

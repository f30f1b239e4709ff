// Starting the program with the desktop session: an autostart entry in the
// user's configuration folder, as the freedesktop.org autostart rules have
// it.  Sessions that follow them (GNOME, KDE, Xfce, LXQt, ...) start every
// "*.desktop" entry of that folder at log-in.
#pragma once

#include <string>

#include <wx/string.h>

// "$XDG_CONFIG_HOME/autostart/razuzaza.desktop", the configuration folder
// being "~/.config" when XDG_CONFIG_HOME is unset, empty or not an absolute
// path.  The name is fixed, never translated: an entry written under one UI
// language is found under the other.
wxString AutostartEntryPath();

// The entry that starts `program` (an absolute path), as UTF-8 text: a valid
// desktop entry whose Exec is the path quoted and escaped, so that spaces,
// quotes, "$", "`", "\" and "%" in it reach the session's launcher intact.
std::string DesktopEntryText(const wxString& program);

// Whether the entry is there: the program then starts with the session.
bool HasAutostartEntry();

// Writes the entry for `program` (creating the folders on the way, replacing
// an older entry whole) or removes it.  False, with `error` set, when that
// could not be done; the entry is then as it was.
bool SetAutostart(bool on, const wxString& program, wxString* error);

// The entry as it stands, kept so that it can be put back as it was when
// what it was changed for fails.
struct AutostartEntry {
    bool present = false;
    std::string bytes;
};

// Reads the entry as it stands.  False, with `error` set, when it is there
// but cannot be read.
bool ReadAutostartEntry(AutostartEntry* entry, wxString* error);

// Puts back an entry read by ReadAutostartEntry: its bytes, or no entry.
// False, with `error` set, when that could not be done.
bool PutBackAutostartEntry(const AutostartEntry& entry, wxString* error);

// The running program's own file, by its absolute path.
wxString ProgramPath();

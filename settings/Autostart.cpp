#include "settings/Autostart.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/SafeFile.h"

namespace {

wxString SystemError(const wxString& what, int err)
{
    return what + wxS(": ") + wxString::FromUTF8(std::strerror(err));
}

wxString WithoutTrailingSlashes(wxString path)
{
    while (path.length() > 1 && path.EndsWith(wxS("/")))
        path.RemoveLast();
    return path;
}

wxString ConfigFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and to be ignored.
    wxString folder;
    if (wxGetEnv(wxS("XDG_CONFIG_HOME"), &folder) && folder.StartsWith(wxS("/")))
        return WithoutTrailingSlashes(folder);
    return WithoutTrailingSlashes(wxGetHomeDir()) + wxS("/.config");
}

wxString AutostartFolder()
{
    return ConfigFolder() + wxS("/autostart");
}

// Creates `folder` and the folders above it that are missing, the new ones
// private to the user as the configuration folders are meant to be.
bool MakeFolders(const wxString& folder, wxString* error)
{
    size_t from = 1;
    for (;;) {
        const size_t slash = folder.find('/', from);
        const wxString part = folder.substr(0, slash);
        if (!part.empty() && mkdir(part.fn_str(), 0700) != 0) {
            const int err = errno;
            struct stat st;
            if (err != EEXIST || stat(part.fn_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                *error = SystemError(part, err == EEXIST ? ENOTDIR : err);
                return false;
            }
        }
        if (slash == wxString::npos)
            return true;
        from = slash + 1;
    }
}

// An argument of Exec in double quotes: inside them `"`, "`", "$" and "\"
// are escaped with a backslash, and "%" is doubled everywhere in the value,
// being the mark of the launcher's field codes.
wxString QuotedArgument(const wxString& text)
{
    wxString quoted = wxS("\"");
    for (const wxUniChar c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + wxS("\"");
}

// A string value of a desktop entry: the backslash is the value's own escape
// character too, so every backslash of the quoted argument is written twice,
// and line breaks and tabs are spelled out.
wxString EntryValue(const wxString& text)
{
    wxString value;
    for (const wxUniChar c : text) {
        if (c == '\\')
            value += wxS("\\\\");
        else if (c == '\n')
            value += wxS("\\n");
        else if (c == '\r')
            value += wxS("\\r");
        else if (c == '\t')
            value += wxS("\\t");
        else
            value += c;
    }
    return value;
}

} // namespace

wxString AutostartEntryPath()
{
    return AutostartFolder() + wxS("/razuzaza.desktop");
}

std::string DesktopEntryText(const wxString& program)
{
    const wxString text = wxS("[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Razuzaza\n") +
                          wxString(L"Name[zh_CN]=禄麦助理\n") +
                          wxS("Exec=") + EntryValue(QuotedArgument(program)) + wxS("\n") +
                          wxS("Terminal=false\n");
    return std::string(text.utf8_str());
}

bool HasAutostartEntry()
{
    return wxFileName::FileExists(AutostartEntryPath());
}

bool SetAutostart(bool on, const wxString& program, wxString* error)
{
    const wxString entry = AutostartEntryPath();
    if (!on) {
        // A folder of that name is no entry: nothing of ours to remove.
        struct stat st;
        if (lstat(entry.fn_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
        if (unlink(entry.fn_str()) != 0 && errno != ENOENT) {
            *error = SystemError(entry, errno);
            return false;
        }
        return true;
    }
    if (program.empty()) {
        // The program's own file could not be found: no entry can start it.
        *error = SystemError(entry, EINVAL);
        return false;
    }
    return MakeFolders(AutostartFolder(), error) && ReplaceFileContents(entry, DesktopEntryText(program), error);
}

bool ReadAutostartEntry(AutostartEntry* entry, wxString* error)
{
    entry->present = false;
    entry->bytes.clear();
    // Only a file is an entry (see SetAutostart).
    if (!HasAutostartEntry())
        return true;
    if (!ReadFileContents(AutostartEntryPath(), &entry->bytes, error))
        return false;
    entry->present = true;
    return true;
}

bool PutBackAutostartEntry(const AutostartEntry& entry, wxString* error)
{
    if (!entry.present)
        return SetAutostart(false, wxString(), error);
    return MakeFolders(AutostartFolder(), error) && ReplaceFileContents(AutostartEntryPath(), entry.bytes, error);
}

wxString ProgramPath()
{
    return wxStandardPaths::Get().GetExecutablePath();
}

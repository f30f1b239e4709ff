#include "settings/BackupFiles.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/log.h>

#include "app/Database.h"
#include "app/SafeFile.h"

namespace {

const wchar_t kDatedPrefix[] = L"autobakup_";
const wchar_t kDatedSuffix[] = L".db";
// Where the digits of "YYYY-MM-DD-HH-MM-SS" stand; the rest are hyphens.
const char kStampForm[] = "dddd-dd-dd-dd-dd-dd";

} // namespace

wxString BackupFolder()
{
    return wxString(L"backup/");
}

wxString DatedCopyName(const wxDateTime& when)
{
    return wxString(kDatedPrefix) + when.Format("%Y-%m-%d-%H-%M-%S") + wxString(kDatedSuffix);
}

bool IsDatedCopyName(const wxString& name)
{
    const wxString prefix(kDatedPrefix);
    const wxString suffix(kDatedSuffix);
    const size_t stampLength = sizeof kStampForm - 1;
    if (name.length() != prefix.length() + stampLength + suffix.length() || !name.StartsWith(prefix) ||
        !name.EndsWith(suffix))
        return false;
    for (size_t i = 0; i < stampLength; ++i) {
        const wxUniChar c = name[prefix.length() + i];
        const bool digit = c >= '0' && c <= '9';
        if (kStampForm[i] == 'd' ? !digit : c != '-')
            return false;
    }
    return true;
}

wxString SafetyCopyName()
{
    return wxString(L"razuzaza-before-restore.db");
}

std::vector<wxString> DatedCopiesToRemove(std::vector<wxString> names, int keep, const wxString& justMade)
{
    // A negative number (a settings file edited by hand) removes nothing:
    // what it meant is anyone's guess, and a removed copy is gone for good.
    if (keep < 0)
        return {};
    // Keeping none would remove the copy just made with the others.
    size_t kept = size_t(std::max(keep, 1));
    const bool justMadeListed =
        IsDatedCopyName(justMade) && std::find(names.begin(), names.end(), justMade) != names.end();
    if (justMadeListed)
        --kept;
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const wxString& n) { return n == justMade || !IsDatedCopyName(n); }),
                names.end());
    // The folder lists its files in no particular order; by name the dated
    // copies stand oldest first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() <= kept)
        return {};
    names.resize(names.size() - kept);
    return names;
}

std::vector<wxString> LeftoverTemporaries(const std::vector<wxString>& names)
{
    std::vector<wxString> found;
    for (const wxString& name : names) {
        // A temporary file is named after the file it was to replace.
        wxString target;
        if (!name.StartsWith(".", &target) || !target.EndsWith(".tmp", &target))
            continue;
        if (TemporaryFileFor(target) != name)
            continue;
        if (target == DatabaseFileName() || target == SafetyCopyName() || IsDatedCopyName(target))
            found.push_back(name);
    }
    return found;
}

std::vector<wxString> FileNamesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

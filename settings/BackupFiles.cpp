#include "settings/BackupFiles.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/wxcrt.h>

namespace {

const char kDatedCopyPattern[] = "autobakup_*.*";

}  // namespace

wxString DatedCopyName(const wxDateTime& when)
{
    return wxString(L"autobakup_") + when.Format("%Y-%m-%d-%H-%M-%S") + wxString(L".db");
}

std::vector<wxString> DatedCopiesToRemove(std::vector<wxString> names, int keep)
{
    if (keep < 0)
        return {};
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const wxString& n) { return !wxMatchWild(kDatedCopyPattern, n, false); }),
                names.end());
    if (names.size() <= size_t(keep))
        return {};
    // The folder lists its files in no particular order; by name the dated
    // copies stand oldest first, and the newest are the ones worth keeping.
    std::sort(names.begin(), names.end());
    names.resize(names.size() - size_t(keep));
    return names;
}

std::vector<wxString> ListDatedCopies(const wxString& folder)
{
    std::vector<wxString> names;
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, kDatedCopyPattern, wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

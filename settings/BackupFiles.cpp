#include "settings/BackupFiles.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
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

bool CopyFileReplacing(const wxString& from, const wxString& to)
{
    // Failures are the caller's to report, in its own words.
    wxLogNull quiet;
    if (!wxFileExists(from))
        return false;
    wxFile in(from, wxFile::read);
    if (!in.IsOpened())
        return false;

    wxFileName target(to);
    target.MakeAbsolute();
    wxFile out;
    // Hidden, so no listing of the folder ever takes it for a copy.
    const wxString temp =
        wxFileName::CreateTempFileName(target.GetPath() + "/." + target.GetFullName() + "-", &out);
    if (temp.empty())
        return false;

    bool ok = true;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = in.Read(buffer, sizeof buffer);
        if (n == wxInvalidOffset) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (out.Write(buffer, size_t(n)) != size_t(n)) {
            ok = false;
            break;
        }
    }
    ok = ok && out.Flush();
    ok = out.Close() && ok;
    // rename() replaces the target in one step; wxRenameFile would fall back
    // to copying over it in place.
    if (!ok || wxRename(temp, target.GetFullPath()) != 0) {
        wxRemoveFile(temp);
        return false;
    }
    return true;
}

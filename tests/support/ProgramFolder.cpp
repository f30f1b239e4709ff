#include "tests/support/ProgramFolder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace testsupport {

namespace {

void CopyTree(const wxString& from, const wxString& to)
{
    wxFileName::Mkdir(to, 0755, wxPATH_MKDIR_FULL);
    wxDir dir(from);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name)) {
        const wxString src = from + "/" + name;
        const wxString dst = to + "/" + name;
        if (wxDirExists(src))
            CopyTree(src, dst);
        else if (!wxCopyFile(src, dst))
            throw std::runtime_error("cannot copy the seed file " + std::string(src.utf8_str()));
    }
}

} // namespace

std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, "", wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

wxString SeedFolder()
{
    return wxString::FromUTF8(RAZ_SEED_DIR);
}

ProgramFolder::ProgramFolder()
{
    char templ[] = "/tmp/razuzaza-test-XXXXXX";
    if (!mkdtemp(templ))
        throw std::runtime_error("mkdtemp failed");
    m_path = wxString::FromUTF8(templ);
    CopyTree(SeedFolder(), m_path);
    wxFileName::Mkdir(m_path + "/backup", 0755, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(m_path + "/home", 0755, wxPATH_MKDIR_FULL);
    m_oldCwd = wxGetCwd();
    wxSetWorkingDirectory(m_path);
    const char* home = std::getenv("HOME");
    m_hadHome = home != nullptr;
    if (home)
        m_oldHome = wxString::FromUTF8(home);
    setenv("HOME", (m_path + "/home").utf8_str(), 1);
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    m_hadConfigHome = configHome != nullptr;
    if (configHome)
        m_oldConfigHome = wxString::FromUTF8(configHome);
    setenv("XDG_CONFIG_HOME", (m_path + "/home/.config").utf8_str(), 1);
}

ProgramFolder::~ProgramFolder()
{
    wxSetWorkingDirectory(m_oldCwd);
    if (m_hadHome)
        setenv("HOME", m_oldHome.utf8_str(), 1);
    else
        unsetenv("HOME");
    if (m_hadConfigHome)
        setenv("XDG_CONFIG_HOME", m_oldConfigHome.utf8_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString ProgramFolder::File(const wxString& relative) const
{
    return m_path + "/" + relative;
}

wxString ProgramFolder::ReadFile(const wxString& relative) const
{
    wxString text;
    wxFFile f(File(relative), "rb");
    if (f.IsOpened())
        f.ReadAll(&text, wxConvUTF8);
    return text;
}

void ProgramFolder::WriteFile(const wxString& relative, const wxString& text) const
{
    wxFFile f(File(relative), "wb");
    f.Write(text, wxConvUTF8);
}

} // namespace testsupport

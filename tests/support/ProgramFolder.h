// A temporary program folder for one test: a fresh copy of the seed database,
// the settings file and the program's data files, made the working directory,
// with its own HOME and XDG_CONFIG_HOME (so that nothing a test does reaches
// the user's desktop settings, an autostart entry included).  Everything is
// removed and restored at the end.
#pragma once

#include <vector>

#include <wx/string.h>

namespace testsupport {

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& relative) const;

    // The settings file's text, and replacing it.
    wxString ReadFile(const wxString& relative) const;
    void WriteFile(const wxString& relative, const wxString& text) const;

private:
    wxString m_path;
    wxString m_oldCwd;
    wxString m_oldHome;
    bool m_hadHome = false;
    wxString m_oldConfigHome;
    bool m_hadConfigHome = false;
};

// The seed folder the build lays out.
wxString SeedFolder();

// The names of the files in a folder (hidden ones too), sorted.
std::vector<wxString> FilesIn(const wxString& folder);

} // namespace testsupport

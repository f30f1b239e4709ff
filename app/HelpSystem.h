// The program's help: HTML pages with a contents file under help/ in the
// program's folder, shown by the toolkit's HTML help viewer.
#pragma once

#include <memory>

#include <wx/string.h>

class wxFrame;
class wxHtmlHelpController;
class wxWindow;

class HelpSystem {
public:
    // The help window is a child of `parent`, so it goes when the parent
    // goes; the owner keeps this object for as long as the help may be open
    // (the viewer closes with it).
    explicit HelpSystem(wxWindow* parent, const wxString& book = BookFile());
    ~HelpSystem();
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    // Each opens the help window (or brings it forward) at the named place;
    // false, after a message to the user, when the help cannot be read.
    bool ShowContents();
    bool ShowSection(const wxString& section);
    bool ShowLicence();

    // The help window while it is open, else null.
    wxFrame* Window() const;
    // The file the help window shows, empty when it is closed.
    wxString CurrentPage() const;

    // "help/razuzaza.hhp", relative to the program's folder.
    static wxString BookFile();
    // The start page as an address a browser opens.
    static wxString StartPageUrl();

private:
    bool Load();

    wxWindow* m_parent;
    wxString m_book;
    std::unique_ptr<wxHtmlHelpController> m_controller;
};

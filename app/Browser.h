// Opens an address in the user's browser.  Tests put a recorder in place of
// the desktop's browser.
#pragma once

#include <wx/string.h>

class Browser {
public:
    virtual ~Browser() = default;
    // False when no browser could be started.
    virtual bool Open(const wxString& url) = 0;

    // The browser the program uses: the desktop's default one.
    static Browser& Current();
    // Puts `browser` in place of the desktop's; null puts it back.
    static void SetCurrent(Browser* browser);
};

// Opens `url` in the browser the program uses.  When none starts, the
// program says so in a box of its own, "打不开链接：" and `shown` (the
// address itself when empty), and returns false: the toolkit would put up
// its log box, which never belongs in front of the user.
bool OpenInBrowser(const wxString& url, const wxString& shown = wxString());

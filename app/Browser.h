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

// Opens `url` in the browser the program uses; when none starts, says so in
// the program's own message ("不能打开网页：" and the address) and returns
// false.
bool OpenInBrowser(const wxString& url);

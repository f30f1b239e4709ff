#include "app/Browser.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/Messages.h"

namespace {

class DesktopBrowser : public Browser {
public:
    bool Open(const wxString& url) override
    {
        // The toolkit's own complaint is an English box of its own; the
        // caller shows the program's message instead.
        wxLogNull quiet;
        return wxLaunchDefaultBrowser(url);
    }
};

Browser* g_current = nullptr;

} // namespace

Browser& Browser::Current()
{
    static DesktopBrowser desktop;
    return g_current ? *g_current : desktop;
}

void Browser::SetCurrent(Browser* browser)
{
    g_current = browser;
}

bool OpenInBrowser(const wxString& url)
{
    if (Browser::Current().Open(url))
        return true;
    ShowMessage(wxString::Format(_(L"不能打开网页：%s"), url));
    return false;
}

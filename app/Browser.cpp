#include "app/Browser.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/Messages.h"

namespace {

class DesktopBrowser : public Browser {
public:
    bool Open(const wxString& url) override { return wxLaunchDefaultBrowser(url); }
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

bool OpenInBrowser(const wxString& url, const wxString& shown)
{
    bool opened;
    {
        // A browser that does not start is reported by the toolkit in a log
        // box of its own.
        wxLogNull quiet;
        opened = Browser::Current().Open(url);
    }
    if (!opened)
        ShowMessage(_(L"打不开链接：") + (shown.empty() ? url : shown));
    return opened;
}

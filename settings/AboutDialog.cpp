#include "settings/AboutDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/Browser.h"
#include "app/DialogKeys.h"
#include "app/GlobalConfig.h"
#include "app/HelpSystem.h"

namespace {

const char kVersion[] = "2.0.216.15";
const int kBuild = 216;
const char kBuildYear[] = "2008";
const char kBuildMonth[] = "10";
const char kBuildDay[] = "20";

}  // namespace

AboutDialog::AboutDialog(wxWindow* parent)
    // No wxBORDER_NONE: GTK would show the box without a title bar, and so
    // without the close box, the only way a mouse user sees to close it.
    : UI_AboutDialog(parent, wxID_ANY, _(L"关于"), wxDefaultPosition, wxSize(-1, -1),
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxS("wn_about"))
{
    m_productLabel->SetLabel(_(L"禄麦助理") + _(L" ") + kVersion);
    m_buildLabel->SetLabel(wxString::Format(_(L"Build %d"), kBuild));
    m_buildDateLabel->SetLabel(_(L"Build On ") + kBuildYear + _(L"-") + kBuildMonth + _(L"-") + kBuildDay);
    // The link leads to the program's own help, a page of its folder.
    m_webLink->SetLabel(_(L"禄麦助理帮助"));
    m_webLink->SetURL(HelpSystem::StartPageUrl());
    m_footerLabel->SetLabel(_(L"感谢您使用禄麦助理！"));
    // The form was fitted to its design texts; fitted again, no line is cut
    // short when the picture is narrower than the texts.
    GetSizer()->Fit(this);
    ApplySkin();
    Centre(wxBOTH);
    CloseOnEscape(this);
}

void AboutDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

void AboutDialog::OnPictureRightUp(wxMouseEvent&)
{
    if (IsModal())
        EndModal(0);
}

void AboutDialog::OnWebLink(wxHyperlinkEvent& event)
{
    // Opened here rather than by the toolkit, which would put up a warning
    // box of its own when no browser starts; the program's message says so
    // instead.
    OpenInBrowser(event.GetURL());
}

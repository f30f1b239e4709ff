#include "app/UI_SplashDialog.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"

namespace {

// A missing or unreadable picture leaves the row empty; the window works
// without it, so the toolkit's complaint is kept quiet.
wxBitmap LoadPicture(const wxString& file)
{
    wxLogNull quiet;
    wxImage image;
    if (wxFileName::FileExists(file) && image.LoadFile(file, wxBITMAP_TYPE_ANY) && image.IsOk())
        return wxBitmap(image);
    return wxBitmap();
}

} // namespace

UI_SplashDialog::UI_SplashDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* outer = new wxFlexGridSizer(2, 1, 0, 0);
    outer->SetFlexibleDirection(wxBOTH);
    outer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_picture = new wxStaticBitmap(this, wxID_ANY, LoadPicture(wxS("bitmaps/splash.jpg")),
                                   wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    outer->Add(m_picture, 1, wxEXPAND, 0);

    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* row = new wxFlexGridSizer(1, 4, 0, 0);
    row->SetFlexibleDirection(wxBOTH);
    row->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_passwordLabel = new wxStaticText(m_panel, wxID_ANY, _(L"密码"), wxDefaultPosition,
                                       wxDefaultSize, 0);
    m_passwordLabel->Wrap(-1);
    row->Add(m_passwordLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_passwordText = new wxTextCtrl(m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, wxTE_PASSWORD);
    m_passwordText->SetMaxLength(20);
    row->Add(m_passwordText, 0, wxALL, 5);

    m_loginButton = new wxButton(m_panel, wxID_ANY, _(L"登录(&L)"), wxDefaultPosition,
                                 wxDefaultSize, wxBORDER_NONE);
    m_loginButton->SetDefault();
    row->Add(m_loginButton, 0, wxALL, 5);

    m_closeButton = new wxButton(m_panel, wxID_ANY, _(L"关闭(&C)"), wxDefaultPosition,
                                 wxDefaultSize, wxBORDER_NONE);
    row->Add(m_closeButton, 0, wxALL, 5);

    m_panel->SetSizer(row);
    m_panel->Layout();
    row->Fit(m_panel);
    outer->Add(m_panel, 0, wxALIGN_RIGHT | wxALL, 5);

    SetSizer(outer);
    Layout();
    outer->Fit(this);

    ConnectEvents(true);
}

UI_SplashDialog::~UI_SplashDialog()
{
    ConnectEvents(false);
}

void UI_SplashDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_loginButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SplashDialog::OnLogin));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SplashDialog::OnCloseButton));
}

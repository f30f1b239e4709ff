#include "settings/UI_TipsDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

// The light bulb of the heading, built into the program: a picture that
// cannot go missing.
#include "data/bitmaps/bulb.xpm"

using form::Finish;
using form::Grid;
using form::Panel;

UI_TipsDialog::UI_TipsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* mainSizer = Grid(3, 1);
    mainSizer->AddGrowableCol(0);
    mainSizer->AddGrowableRow(1);

    m_headingPanel = Panel(this);
    auto* headingSizer = Grid(1, 4);
    headingSizer->AddGrowableCol(3);
    headingSizer->Add(10, 0, 1, wxEXPAND, 5);
    m_picture = new wxStaticBitmap(m_headingPanel, wxID_ANY, wxBitmap(bulb_xpm), wxDefaultPosition,
                                   wxDefaultSize, 0);
    headingSizer->Add(m_picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    headingSizer->Add(50, 0, 1, wxEXPAND, 5);
    m_headingLabel = form::Label(m_headingPanel, _(L"提示与技巧"));
    m_headingLabel->SetFont(wxFont(15, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_SLANT, wxFONTWEIGHT_NORMAL,
                                   false, wxEmptyString));
    m_headingLabel->SetForegroundColour(wxColour(0, 0, 255));
    headingSizer->Add(m_headingLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 20);
    Finish(m_headingPanel, headingSizer);
    mainSizer->Add(m_headingPanel, 0, wxEXPAND | wxALL, 5);

    // The panel is disabled so that the tip cannot be selected into; the
    // text itself stays enabled so it reads normally.
    m_tipPanel = Panel(this);
    m_tipPanel->Disable();
    auto* tipSizer = Grid(1, 1);
    tipSizer->AddGrowableCol(0);
    tipSizer->AddGrowableRow(0);
    m_tipText = new wxTextCtrl(m_tipPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                               wxSize(-1, 200), wxTE_MULTILINE | wxTE_READONLY);
    tipSizer->Add(m_tipText, 0, wxEXPAND | wxALL, 0);
    Finish(m_tipPanel, tipSizer);
    mainSizer->Add(m_tipPanel, 1, wxEXPAND | wxALL, 0);

    m_buttonPanel = Panel(this);
    auto* buttonSizer = Grid(1, 10);
    m_showAtStartupCheck = new wxCheckBox(m_buttonPanel, wxID_ANY, _(L"启动时显示"));
    m_showAtStartupCheck->SetValue(true);
    buttonSizer->Add(m_showAtStartupCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_prevButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"上一帖(&P)"));
    buttonSizer->Add(m_prevButton, 0, wxALL, 5);
    m_nextButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"下一帖(&N)"));
    buttonSizer->Add(m_nextButton, 0, wxALL, 5);
    m_closeButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"关闭(&C)"));
    buttonSizer->Add(m_closeButton, 0, wxALL, 5);
    Finish(m_buttonPanel, buttonSizer);
    mainSizer->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxALL, 5);

    SetSizer(mainSizer);
    Layout();
    mainSizer->Fit(this);

    ConnectEvents(true);
}

UI_TipsDialog::~UI_TipsDialog()
{
    ConnectEvents(false);
}

void UI_TipsDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_showAtStartupCheck, wxEVT_CHECKBOX, wxCommandEventHandler(UI_TipsDialog::OnShowAtStartup));
    link(m_prevButton, wxEVT_BUTTON, wxCommandEventHandler(UI_TipsDialog::OnPrevTip));
    link(m_nextButton, wxEVT_BUTTON, wxCommandEventHandler(UI_TipsDialog::OnNextTip));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_TipsDialog::OnCloseButton));
}

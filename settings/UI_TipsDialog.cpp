#include "settings/UI_TipsDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Grid;
using form::Finish;

UI_TipsDialog::UI_TipsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    auto* mainSizer = Grid(2, 1);
    mainSizer->AddGrowableCol(0);
    mainSizer->AddGrowableRow(0);

    // The panel is disabled so that the tip cannot be selected into; the
    // text itself stays enabled so it reads normally.
    m_tipPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_tipPanel->Disable();
    auto* tipSizer = Grid(1, 1);
    tipSizer->AddGrowableCol(0);
    tipSizer->AddGrowableRow(0);
    m_tipText = new wxTextCtrl(m_tipPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                               wxSize(-1, 200), wxTE_MULTILINE | wxTE_READONLY);
    tipSizer->Add(m_tipText, 0, wxEXPAND | wxALL, 0);
    Finish(m_tipPanel, tipSizer);
    mainSizer->Add(m_tipPanel, 1, wxEXPAND | wxALL, 0);

    m_buttonPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* buttonSizer = Grid(1, 4);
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

#include "reminders/ReminderForms.h"

#include <wx/intl.h>

UI_RemindingDialog::UI_RemindingDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style,
                                       const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* mainSizer = new wxFlexGridSizer(2, 1, 0, 0);
    mainSizer->AddGrowableCol(0);
    mainSizer->AddGrowableRow(0);
    mainSizer->SetFlexibleDirection(wxBOTH);
    mainSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_listPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_listSizer = new wxFlexGridSizer(1, 1, 0, 0);
    m_listSizer->AddGrowableCol(0);
    m_listSizer->AddGrowableRow(0);
    m_listSizer->SetFlexibleDirection(wxBOTH);
    m_listSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    m_listPanel->SetSizer(m_listSizer);
    m_listPanel->Layout();
    m_listSizer->Fit(m_listPanel);
    mainSizer->Add(m_listPanel, 1, wxEXPAND | wxALL, 5);

    m_buttonPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* buttonSizer = new wxFlexGridSizer(1, 1, 0, 0);
    m_closeButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"关闭(&C)"));
    m_closeButton->SetDefault();
    buttonSizer->Add(m_closeButton, 0, wxALL, 5);
    m_buttonPanel->SetSizer(buttonSizer);
    m_buttonPanel->Layout();
    buttonSizer->Fit(m_buttonPanel);
    mainSizer->Add(m_buttonPanel, 1, wxALIGN_RIGHT | wxALL, 5);

    SetSizer(mainSizer);
    Layout();

    m_closeButton->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                           wxCommandEventHandler(UI_RemindingDialog::OnCloseButton), nullptr, this);
}

UI_RemindingDialog::~UI_RemindingDialog()
{
    m_closeButton->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                              wxCommandEventHandler(UI_RemindingDialog::OnCloseButton), nullptr, this);
}

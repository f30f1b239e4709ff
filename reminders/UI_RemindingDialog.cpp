#include "reminders/UI_RemindingDialog.h"

#include <wx/intl.h>
#include <wx/statbox.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Finish;
using form::Grid;
using form::Panel;

UI_RemindingDialog::UI_RemindingDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style,
                                       const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    // Only the list's row takes extra height.
    auto* mainSizer = Grid(3, 1);
    mainSizer->AddGrowableCol(0);
    mainSizer->AddGrowableRow(0);

    m_listGroupPanel = Panel(this);
    m_listGroupSizer = new wxStaticBoxSizer(
        new wxStaticBox(m_listGroupPanel, wxID_ANY, _(L"提醒列表")), wxVERTICAL);
    m_listPanel = Panel(m_listGroupPanel);
    m_listSizer = Grid(1, 1);
    m_listSizer->AddGrowableCol(0);
    m_listSizer->AddGrowableRow(0);
    Finish(m_listPanel, m_listSizer);
    m_listGroupSizer->Add(m_listPanel, 1, wxEXPAND | wxALL, 5);
    Finish(m_listGroupPanel, m_listGroupSizer);
    mainSizer->Add(m_listGroupPanel, 1, wxEXPAND | wxALL, 5);

    // Reads as one sentence: remind me again after 5 minutes.
    m_remindLaterPanel = Panel(this);
    auto* laterSizer = Grid(1, 3);
    m_amountCombo = new wxComboBox(m_remindLaterPanel, wxID_ANY, wxS("5"), wxDefaultPosition,
                                   wxDefaultSize, 0, nullptr, 0);
    for (const char* amount : {"5", "10", "30"})
        m_amountCombo->Append(amount);
    const wxString units[] = {_(L"分钟"), _(L"小时")};
    m_unitChoice = new wxChoice(m_remindLaterPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                WXSIZEOF(units), units, 0);
    m_unitChoice->SetSelection(0);
    m_remindLaterButton = new wxButton(m_remindLaterPanel, ID_REMIND_LATER, _(L"后再次提醒我(&R)"));
    for (wxWindow* control : {static_cast<wxWindow*>(m_amountCombo), static_cast<wxWindow*>(m_unitChoice),
                              static_cast<wxWindow*>(m_remindLaterButton)})
        laterSizer->Add(control, 0, wxALL, 5);
    Finish(m_remindLaterPanel, laterSizer);
    mainSizer->Add(m_remindLaterPanel, 1, wxALIGN_RIGHT | wxALL, 5);

    m_buttonPanel = Panel(this);
    auto* buttonSizer = Grid(1, 5);
    m_clearAllButton = new wxButton(m_buttonPanel, ID_CLEAR_ALL, _(L"全部清除(&A)"));
    m_clearButton = new wxButton(m_buttonPanel, ID_CLEAR, _(L"清除(&D)"));
    m_openItemButton = new wxButton(m_buttonPanel, ID_OPEN_ITEM, _(L"打开项目(&O)"));
    m_closeButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"关闭(&C)"));
    // Enter closes the window.
    m_closeButton->SetDefault();
    for (wxButton* button : {m_clearAllButton, m_clearButton, m_openItemButton, m_closeButton})
        buttonSizer->Add(button, 0, wxALL, 5);
    Finish(m_buttonPanel, buttonSizer);
    mainSizer->Add(m_buttonPanel, 1, wxALIGN_RIGHT | wxALL, 5);

    // Laid out, not fitted: the window keeps the size it was made with.
    SetSizer(mainSizer);
    Layout();

    ConnectEvents(true);
}

UI_RemindingDialog::~UI_RemindingDialog()
{
    ConnectEvents(false);
}

void UI_RemindingDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_remindLaterButton, wxEVT_BUTTON, wxCommandEventHandler(UI_RemindingDialog::OnRemindLater));
    link(m_clearAllButton, wxEVT_BUTTON, wxCommandEventHandler(UI_RemindingDialog::OnClearAll));
    link(m_clearButton, wxEVT_BUTTON, wxCommandEventHandler(UI_RemindingDialog::OnClear));
    link(m_openItemButton, wxEVT_BUTTON, wxCommandEventHandler(UI_RemindingDialog::OnOpenItem));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_RemindingDialog::OnCloseButton));
}

#include "settings/UI_PwdDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;

UI_PwdDialog::UI_PwdDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    // Two columns: the labels, and the boxes, which take the extra width.
    wxFlexGridSizer* top = Grid(0, 2);
    top->AddGrowableCol(1);

    auto row = [&](const wxString& caption, wxStaticText** label, wxTextCtrl** box) {
        *label = Label(this, caption);
        top->Add(*label, 0, wxALL, 5);
        *box = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
        (*box)->SetMaxLength(20);
        top->Add(*box, 0, wxEXPAND | wxALL, 5);
    };
    row(_(L"旧密码"), &m_oldPwdCaption, &m_oldPwdText);
    row(_(L"新密码"), &m_newPwdCaption, &m_newPwdText);
    row(_(L"确认新密码"), &m_confirmPwdCaption, &m_confirmPwdText);

    top->Add(0, 0, 1, wxEXPAND, 5);
    m_buttonPanel = Panel(this);
    wxFlexGridSizer* buttons = Grid(1, 2);
    m_saveAndCloseButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"保存并关闭(&S)"));
    buttons->Add(m_saveAndCloseButton, 0, wxALIGN_RIGHT | wxALL, 5);
    m_closeButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"关闭(&C)"));
    buttons->Add(m_closeButton, 0, wxALL, 5);
    Finish(m_buttonPanel, buttons);
    top->Add(m_buttonPanel, 0, wxALL, 5);

    Finish(this, top);

    ConnectEvents(true);
}

UI_PwdDialog::~UI_PwdDialog()
{
    ConnectEvents(false);
}

void UI_PwdDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_saveAndCloseButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PwdDialog::OnSaveAndClose));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PwdDialog::OnCloseButton));
}

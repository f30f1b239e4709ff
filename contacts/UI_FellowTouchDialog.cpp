#include "contacts/UI_FellowTouchDialog.h"

#include <wx/intl.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Finish;
using form::Label;

namespace {

wxButton* Button(wxWindow* parent, const wxString& caption)
{
    return new wxButton(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0);
}

} // namespace

UI_FellowTouchDialog::UI_FellowTouchDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxSize(450, 520), wxDefaultSize);
    // Label and field side by side; the description's row and the field
    // column take the room the dialog gains.
    auto* top = new wxFlexGridSizer(0, 2, 5, 10);
    top->AddGrowableCol(1);
    top->AddGrowableRow(2);
    top->SetFlexibleDirection(wxBOTH);
    top->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_contactdayLabel = Label(this, _(L"联系日期"));
    top->Add(m_contactdayLabel, 0, wxALL, 5);
    // Without a date it shows today.
    m_contactdayDate = new DatePicker(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                      wxDefaultSize, wxDP_DROPDOWN, wxDefaultValidator,
                                      wxS("datectrl"));
    top->Add(m_contactdayDate, 0, wxALL, 5);

    m_contacttypeLabel = Label(this, _(L"联系类型"));
    top->Add(m_contacttypeLabel, 0, wxALL, 5);
    m_contacttypeCombo = new wxComboBox(this, wxID_ANY, _(L"网络"), wxDefaultPosition,
                                        wxDefaultSize, 0, nullptr, 0);
    for (const wxString& item : {wxString(), _(L"网络"), _(L"见面"), _(L"电话")})
        m_contacttypeCombo->Append(item);
    // GTK sizes a combo box to its items, two characters here: a type the
    // user types needs more room.
    m_contacttypeCombo->SetMinSize(wxSize(200, -1));
    top->Add(m_contacttypeCombo, 0, wxALL, 5);

    m_contactdescLabel = Label(this, _(L"描述"));
    top->Add(m_contactdescLabel, 0, wxALL, 5);
    // GTK's multi-line text takes no length limit (it asserts when asked for
    // one): the behaviour class holds the description to its length.
    m_contactdescText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxTE_MULTILINE);
    m_contactdescText->SetMinSize(wxSize(400, 300));
    top->Add(m_contactdescText, 0, wxEXPAND | wxALL, 5);

    m_pkLabel = Label(this, _(L"pk"));
    m_pkLabel->Show(false);
    top->Add(m_pkLabel, 0, wxALL, 5);
    BuildButtons();
    top->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxALL, 5);

    SetSizer(top);
    Layout();
    top->Fit(this);
    Centre(wxBOTH);

    ConnectEvents(true);
}

UI_FellowTouchDialog::~UI_FellowTouchDialog()
{
    ConnectEvents(false);
}

void UI_FellowTouchDialog::BuildButtons()
{
    m_buttonPanel = form::Panel(this);
    auto* row = form::Grid(1, 4);
    m_saveAndNewButton = Button(m_buttonPanel, _(L"保存并新建(&N)"));
    m_saveButton = Button(m_buttonPanel, _(L"保存(&S)"));
    m_saveAndCloseButton = Button(m_buttonPanel, _(L"保存并关闭(&A)"));
    m_saveAndCloseButton->SetDefault();
    m_closeButton = Button(m_buttonPanel, _(L"关闭(&C)"));
    for (wxButton* b : {m_saveAndNewButton, m_saveButton, m_saveAndCloseButton, m_closeButton})
        row->Add(b, 0, wxALL, 5);
    Finish(m_buttonPanel, row);
}

void UI_FellowTouchDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    const auto field = wxCommandEventHandler(UI_FellowTouchDialog::OnFieldChanged);
    link(this, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FellowTouchDialog::OnClose));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_FellowTouchDialog::OnSize));
    link(m_contactdayDate, wxEVT_DATE_CHANGED,
         wxDateEventHandler(UI_FellowTouchDialog::OnDateChanged));
    link(m_contacttypeCombo, wxEVT_COMBOBOX, field);
    link(m_contacttypeCombo, wxEVT_TEXT, field);
    link(m_contactdescText, wxEVT_TEXT, field);
    link(m_saveAndNewButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowTouchDialog::OnSaveAndNew));
    link(m_saveButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowTouchDialog::OnSave));
    link(m_saveAndCloseButton, wxEVT_BUTTON,
         wxCommandEventHandler(UI_FellowTouchDialog::OnSaveAndClose));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowTouchDialog::OnCloseButton));
}

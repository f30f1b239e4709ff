#include "finance/UI_FinanceDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "finance/FinanceTable.h"

using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;

namespace {

wxButton* Button(wxWindow* parent, const wxString& text)
{
    return new wxButton(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
}

} // namespace

UI_FinanceDialog::UI_FinanceDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxSize(450, 520), wxDefaultSize);

    // Two columns, as many rows as the items make: each label beside its
    // field.  Only the fields' column and the description's row take extra
    // room.
    auto* main = Grid(0, 2);
    main->AddGrowableCol(1);
    main->AddGrowableRow(4);

    m_dateLabel = Label(this, _(L"日期"));
    main->Add(m_dateLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // No date given: it shows today.
    m_datePicker = new DatePicker(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                  wxDefaultSize, wxDP_DROPDOWN, wxDefaultValidator,
                                  wxS("datectrl"));
    main->Add(m_datePicker, 0, wxALL, 5);

    m_typeLabel = Label(this, _(L"收支"));
    main->Add(m_typeLabel, 0, wxALL, 5);
    m_typeChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                FinanceTable::Types().Displayed(), 0);
    m_typeChoice->SetSelection(FinanceTable::TypeExpense);
    main->Add(m_typeChoice, 0, wxALL, 5);

    m_categoryLabel = Label(this, _(L"分类"));
    main->Add(m_categoryLabel, 0, wxALL, 5);
    m_categoryCombo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, 0, nullptr, 0);
    main->Add(m_categoryCombo, 0, wxALL, 5);

    m_amountLabel = Label(this, _(L"金额(元)"));
    main->Add(m_amountLabel, 0, wxALL, 5);
    m_amountText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, 0);
    m_amountText->SetMaxLength(kAmountLimit);
    main->Add(m_amountText, 0, wxALL, 5);

    m_descLabel = Label(this, _(L"描述"));
    main->Add(m_descLabel, 0, wxALL, 5);
    // GTK's multi-line text has no length limit of its own; the editor
    // enforces kDescriptionLimit.
    m_descText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(400, 300), wxTE_MULTILINE | wxTE_RICH);
    main->Add(m_descText, 1, wxEXPAND | wxALL, 5);

    // Keeps the left cell of the button row empty.
    m_hiddenLabel = Label(this, wxS("MyLabel"));
    m_hiddenLabel->Hide();
    main->Add(m_hiddenLabel, 0, wxALL, 5);

    m_buttonPanel = Panel(this);
    {
        auto* buttons = Grid(1, 4);
        m_saveAndNewButton = Button(m_buttonPanel, _(L"保存并新建(&N)"));
        m_saveButton = Button(m_buttonPanel, _(L"保存(&S)"));
        m_saveAndCloseButton = Button(m_buttonPanel, _(L"保存并关闭(&A)"));
        m_saveAndCloseButton->SetDefault();
        m_closeButton = Button(m_buttonPanel, _(L"关闭(&C)"));
        for (wxButton* b : {m_saveAndNewButton, m_saveButton, m_saveAndCloseButton, m_closeButton})
            buttons->Add(b, 0, wxALL, 5);
        Finish(m_buttonPanel, buttons);
    }
    main->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxALL, 5);

    Finish(this, main);
    Centre(wxBOTH);

    ConnectEvents(true);
}

UI_FinanceDialog::~UI_FinanceDialog()
{
    ConnectEvents(false);
}

// Connecting and disconnecting walk the same list, so the destructor undoes
// exactly what the constructor did.
void UI_FinanceDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    const auto field = wxCommandEventHandler(UI_FinanceDialog::OnFieldChanged);
    link(this, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_FinanceDialog::OnClose));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_FinanceDialog::OnSize));
    link(m_datePicker, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_FinanceDialog::OnDateChanged));
    link(m_typeChoice, wxEVT_CHOICE, field);
    link(m_categoryCombo, wxEVT_COMBOBOX, field);
    link(m_categoryCombo, wxEVT_TEXT, field);
    link(m_amountText, wxEVT_TEXT, field);
    link(m_descText, wxEVT_TEXT, field);
    link(m_saveAndNewButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinanceDialog::OnSaveAndNew));
    link(m_saveButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinanceDialog::OnSave));
    link(m_saveAndCloseButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinanceDialog::OnSaveAndClose));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinanceDialog::OnCloseButton));
}

// Layout of the income and expense entry editor: the six rows of labels and
// fields, the button row, and the connection of each control event to a
// handler that only passes the event on.  FinanceDialog gives the handlers
// their behaviour.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

class UI_FinanceDialog : public wxDialog {
public:
    UI_FinanceDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name);
    ~UI_FinanceDialog() override;

    static constexpr int kAmountLimit = 20;
    static constexpr int kDescriptionLimit = 4000;

    wxStaticText* m_dateLabel;
    wxStaticText* m_typeLabel;
    wxStaticText* m_categoryLabel;
    wxStaticText* m_amountLabel;
    wxStaticText* m_descLabel;
    wxStaticText* m_hiddenLabel;
    wxPanel* m_buttonPanel;
    wxButton* m_saveAndNewButton;
    wxButton* m_saveButton;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;
    DatePicker* m_datePicker;
    wxChoice* m_typeChoice;
    wxComboBox* m_categoryCombo;
    wxTextCtrl* m_amountText;
    wxTextCtrl* m_descText;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnFieldChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSave(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

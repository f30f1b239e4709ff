// Layout of today's reminders window: the group box that holds the reminder
// list (the behaviour class puts the list into its place), the remind-later
// row and the command buttons, and the connection of each button to a
// handler that only passes the event on.  RemindingDialog gives the handlers
// their behaviour.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>

class UI_RemindingDialog : public wxDialog {
public:
    // Command ids, each shared by a button and an item of the pop-up menu.
    enum { ID_REMIND_LATER = 1000, ID_CLEAR_ALL = 1001, ID_CLEAR = 1002, ID_OPEN_ITEM = 1003 };

    UI_RemindingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name);
    ~UI_RemindingDialog() override;

    wxPanel* m_listGroupPanel;
    wxStaticBoxSizer* m_listGroupSizer;
    // The place of the reminder list.
    wxPanel* m_listPanel;
    wxFlexGridSizer* m_listSizer;
    wxPanel* m_remindLaterPanel;
    wxComboBox* m_amountCombo;
    wxChoice* m_unitChoice;
    wxButton* m_remindLaterButton;
    wxPanel* m_buttonPanel;
    wxButton* m_clearAllButton;
    wxButton* m_clearButton;
    wxButton* m_openItemButton;
    wxButton* m_closeButton;

protected:
    virtual void OnRemindLater(wxCommandEvent& event) { event.Skip(); }
    virtual void OnClearAll(wxCommandEvent& event) { event.Skip(); }
    virtual void OnClear(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOpenItem(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectEvents(bool connect);
};

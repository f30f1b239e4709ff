// Layout of the memo pane: the memo list's box with its command buttons on
// the left of a split, a month calendar with today's date line and the
// search fields on the right, and the connection of each control event to a
// handler that only passes the event on.  NotebookPane gives the handlers
// their behaviour and puts its list into the list panel prepared here.
#pragma once

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

class UI_NotebookPane : public wxPanel {
public:
    UI_NotebookPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style);
    ~UI_NotebookPane() override;

    // Width of the search side, counted from the pane's right edge.
    static const int kSearchSideWidth = 330;
    static const int kSearchTextLimit = 200;
    // The calendar's id: the key handler tells it from other windows by it.
    static const int kCalendarId = 1000;

    wxPanel* m_leftPanel;
    wxPanel* m_listBoxPanel;
    wxPanel* m_buttonPanel;
    wxButton* m_newButton;
    wxButton* m_modifyButton;
    wxButton* m_deleteButton;
    wxPanel* m_listPanel;
    wxPanel* m_rightPanel;
    wxPanel* m_spacerPanel;
    wxPanel* m_dateBoxPanel;
    // The toolkit's own calendar, not GTK's: it names months and weekdays in
    // the UI language after a switch, and keeps Monday first under English.
    wxGenericCalendarCtrl* m_calendar;
    wxPanel* m_todayPanel;
    wxStaticText* m_todayLabel;
    wxButton* m_todayButton;
    wxPanel* m_searchBoxPanel;
    wxPanel* m_searchPanel;
    wxStaticText* m_fromDateLabel;
    DatePicker* m_fromDatePicker;
    wxStaticText* m_toDateLabel;
    DatePicker* m_toDatePicker;
    wxStaticText* m_titleLabel;
    wxTextCtrl* m_titleSearchText;
    wxStaticText* m_categoryLabel;
    wxComboBox* m_categorySearchCombo;
    wxStaticText* m_descTextLabel;
    wxTextCtrl* m_descTextSearchText;
    wxButton* m_queryButton;
    wxSplitterWindow* m_splitter;
    // The list panel's sizer; empty here, the pane adds its list.
    wxFlexGridSizer* m_listSizer;

protected:
    virtual void OnPaint(wxPaintEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnModify(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDelete(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCalendarSelChanged(wxCalendarEvent& event) { event.Skip(); }
    virtual void OnKeyUp(wxKeyEvent& event) { event.Skip(); }
    virtual void OnToday(wxCommandEvent& event) { event.Skip(); }
    virtual void OnQuery(wxCommandEvent& event) { event.Skip(); }

    // Places the sash once the pane has its real size, then lets go.
    void OnSplitterIdle(wxIdleEvent& event);

private:
    void BuildListSide();
    void BuildSearchSide();
    void BuildDateBox();
    void BuildSearchBox();
    void ConnectEvents(bool connect);
};

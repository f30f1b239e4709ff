// Layout of the plan pane: the plan list with its command buttons on the
// left of a split, a day calendar and the search fields on the right, and
// the connection of each control event to a handler that only passes the
// event on.  PlanPanel gives the handlers their behaviour and puts its tree
// into the holder panel prepared here.
#pragma once

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

class UI_PlanPanel : public wxPanel {
public:
    UI_PlanPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 long style);
    ~UI_PlanPanel() override;

    // Width of the search side, counted from the pane's right edge.
    static const int kSearchSideWidth = 330;
    static const int kTitleLimit = 200;

    wxSplitterWindow* m_splitter;
    wxPanel* m_leftPane;
    wxPanel* m_listPanel;
    wxPanel* m_buttonPanel;
    wxButton* m_newButton;
    wxButton* m_modifyButton;
    wxButton* m_deleteButton;
    wxButton* m_newSubTaskButton;
    wxButton* m_completeButton;
    wxPanel* m_treePanel;
    wxFlexGridSizer* m_treeSizer;
    wxPanel* m_rightPane;
    wxPanel* m_rightTopPanel;
    // The toolkit's own calendar, not GTK's: GTK takes its month and
    // weekday names once per process and its first weekday from the system
    // locale, so after a switch to English it kept the Chinese names and
    // began the week on Sunday.  This one draws from the UI language at
    // every paint and begins on Monday as asked.
    wxGenericCalendarCtrl* m_calendar;
    wxPanel* m_todayPanel;
    wxStaticText* m_todayLabel;
    wxButton* m_todayButton;
    wxPanel* m_queryPanel;
    wxStaticText* m_titleLabel;
    wxTextCtrl* m_title;
    wxStaticText* m_fromDayLabel;
    DatePicker* m_fromDay;
    wxStaticText* m_toDayLabel;
    DatePicker* m_toDay;
    wxStaticText* m_statusLabel;
    wxListBox* m_status;
    wxStaticText* m_queryPadLabel;
    wxButton* m_queryButton;

protected:
    virtual void OnPaint(wxPaintEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnKeyUp(wxKeyEvent& event) { event.Skip(); }
    virtual void OnNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnModify(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDelete(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNewSubTask(wxCommandEvent& event) { event.Skip(); }
    virtual void OnComplete(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCalendarSelChanged(wxCalendarEvent& event) { event.Skip(); }
    virtual void OnToday(wxCommandEvent& event) { event.Skip(); }
    virtual void OnStatusSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void OnQuery(wxCommandEvent& event) { event.Skip(); }

    // Places the sash once the pane has its real size, then lets go.
    void OnSplitterIdle(wxIdleEvent& event);

private:
    void BuildListSide();
    void BuildSearchSide();
    void ConnectEvents(bool connect);
};

// Layout of the calendar conversion tool: a date row, the result line and
// the buttons.  Behaviour lives in CalendarUtilDialog.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/stattext.h>

class UI_CalendarDialog : public wxDialog {
public:
    UI_CalendarDialog(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxString& title = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE,
                      const wxString& name = wxDialogNameStr);
    ~UI_CalendarDialog() override;

protected:
    virtual void OnToLunar(wxCommandEvent& event) { event.Skip(); }
    virtual void OnToSolar(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

    // Lays the panels out again and grows the dialog until its sizer's
    // minimum fits: the fixed size its creator gives is too small for the
    // date row and the longer results under GTK.  The minimum is kept as the
    // client area's, or the window manager's decorations, which arrive only
    // after the dialog is shown, take their room from the buttons.
    void FitToContents();

    wxPanel* m_datePanel;
    wxChoice* m_year;
    wxStaticText* m_yearLabel;
    wxChoice* m_month;
    wxStaticText* m_monthLabel;
    wxCheckBox* m_leapMonth;
    wxChoice* m_day;
    wxStaticText* m_dayLabel;
    wxPanel* m_resultPanel;
    wxStaticText* m_resultCaption;
    wxStaticText* m_result;
    wxPanel* m_buttonPanel;
    wxButton* m_toLunarButton;
    wxButton* m_toSolarButton;
    wxButton* m_closeButton;

private:
    // Connects (or disconnects) the controls' events to the handlers.
    void ConnectEvents(bool connect);
};

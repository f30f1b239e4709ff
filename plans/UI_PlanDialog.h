// Layout of the plan editor: the controls on two notebook pages, their
// sizers and the connection of each control event to a handler that only
// passes the event on.  PlanDialog gives the handlers their behaviour.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

class UI_PlanDialog : public wxDialog {
public:
    UI_PlanDialog(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                  const wxSize& size, long style, const wxString& name);
    ~UI_PlanDialog() override;

    // The description holds at most this many characters.
    static const int kDescriptionLimit = 4000;
    static const int kTitleLimit = 200;

    wxNotebook* m_notebook;
    wxPanel* m_basicPage;
    wxPanel* m_titlePanel;
    wxStaticText* m_titleLabel;
    wxTextCtrl* m_title;
    wxPanel* m_schedulePanel;
    wxStaticText* m_beginDayLabel;
    DatePicker* m_beginDay;
    wxStaticText* m_beginTimeLabel;
    wxChoice* m_beginHour;
    wxStaticText* m_beginHourLabel;
    wxChoice* m_beginMinute;
    wxStaticText* m_beginMinuteLabel;
    wxStaticText* m_endDayLabel;
    DatePicker* m_endDay;
    wxStaticText* m_endTimeLabel;
    wxChoice* m_endHour;
    wxStaticText* m_endHourLabel;
    wxChoice* m_endMinute;
    wxStaticText* m_endMinuteLabel;
    wxStaticText* m_importantLabel;
    wxComboBox* m_important;
    wxStaticText* m_urgencyLabel;
    wxComboBox* m_urgency;
    wxStaticText* m_statusLabel;
    wxComboBox* m_status;
    wxStaticText* m_progressLabel;
    wxComboBox* m_progress;
    wxPanel* m_categoryPanel;
    wxStaticText* m_categoryLabel;
    wxComboBox* m_category;
    wxPanel* m_remindPanel;
    wxCheckBox* m_reminding;
    wxPanel* m_remindDetailPanel;
    DatePicker* m_remindingDay;
    wxChoice* m_remindHour;
    wxStaticText* m_remindHourLabel;
    wxChoice* m_remindMinute;
    wxStaticText* m_remindMinuteLabel;
    wxListBox* m_notifyList;
    wxPanel* m_descPanel;
    wxStaticText* m_descLabel;
    wxTextCtrl* m_desc;

    wxPanel* m_repeatPage;
    wxPanel* m_repeatCheckPanel;
    wxCheckBox* m_repeat;
    wxPanel* m_patternPanel;
    wxChoicebook* m_patternBook;
    wxPanel* m_dailyPage;
    wxPanel* m_dailyTopPanel;
    wxPanel* m_dailyPanel;
    wxStaticText* m_dailyEveryLabel;
    wxSpinCtrl* m_dailyEvery;
    wxStaticText* m_dailyUnitLabel;
    wxPanel* m_weeklyPage;
    wxPanel* m_weeklyEveryPanel;
    wxStaticText* m_weeklyEveryLabel;
    wxSpinCtrl* m_weeklyEvery;
    wxStaticText* m_weeklyUnitLabel;
    wxPanel* m_weekdayPanel;
    wxStaticText* m_weekdayIndent1;
    wxCheckBox* m_monday;
    wxCheckBox* m_tuesday;
    wxCheckBox* m_wednesday;
    wxCheckBox* m_thursday;
    wxStaticText* m_weekdayIndent2;
    wxCheckBox* m_friday;
    wxCheckBox* m_saturday;
    wxCheckBox* m_sunday;
    wxPanel* m_monthlyPage;
    wxPanel* m_monthlyRadioPanel;
    wxRadioButton* m_monthlyByDay;
    wxRadioButton* m_monthlyByWeekday;
    wxPanel* m_monthlyPanel;
    wxSpinCtrl* m_monthlyEvery1;
    wxStaticText* m_monthlyDayLabel;
    wxSpinCtrl* m_monthlyDay;
    wxStaticText* m_monthlyDayUnitLabel;
    wxSpinCtrl* m_monthlyEvery2;
    wxStaticText* m_monthlyWeekdayLabel;
    wxChoice* m_monthlySeq;
    wxChoice* m_monthlyWeekday;
    wxPanel* m_yearlyPage;
    wxPanel* m_yearlyRadioPanel;
    wxRadioButton* m_yearlyByDay;
    wxRadioButton* m_yearlyByWeekday;
    wxPanel* m_yearlyPanel;
    wxChoice* m_yearlyMonth1;
    wxStaticText* m_yearlyDayLabel;
    wxSpinCtrl* m_yearlyDay;
    wxStaticText* m_yearlyDayUnitLabel;
    wxChoice* m_yearlyMonth2;
    wxStaticText* m_yearlyWeekdayLabel;
    wxChoice* m_yearlySeq;
    wxChoice* m_yearlyWeekday;
    wxPanel* m_rangePanel;
    wxPanel* m_rangeStartPanel;
    wxStaticText* m_rangeStartLabel;
    DatePicker* m_rangeBeginDay;
    wxPanel* m_rangeEndPanel;
    wxPanel* m_rangeRadioPanel;
    wxRadioButton* m_noEnd;
    wxRadioButton* m_endAfterCount;
    wxRadioButton* m_endByDate;
    wxPanel* m_rangeValuePanel;
    wxPanel* m_rangeNoEndPad;
    wxPanel* m_rangeCountPanel;
    wxSpinCtrl* m_rangeCount;
    wxStaticText* m_rangeCountLabel;
    wxPanel* m_rangeEndDayPanel;
    DatePicker* m_rangeEndDay;
    wxPanel* m_repeatFiller;

    wxPanel* m_buttonPanel;
    wxButton* m_saveAndNewButton;
    wxButton* m_saveButton;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnFieldChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnStartDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnTimeChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEndDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnUrgencyChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnStatusChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnProgressChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRemindCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnRepeatCheck(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSpinChanged(wxSpinEvent& event) { event.Skip(); }
    virtual void OnRangeStartDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnSaveAndNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSave(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

private:
    void BuildBasicPage();
    void BuildRepeatPage();
    void BuildButtons();
    void ConnectEvents(bool connect);
};

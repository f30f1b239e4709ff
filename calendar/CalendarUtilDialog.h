// The calendar conversion tool: a Gregorian date to the lunar calendar or a
// lunar date to the Gregorian one, shown as one line of text.  Keeps nothing
// between runs.
#pragma once

#include <wx/datetime.h>

#include "calendar/UI_CalendarDialog.h"

class CalendarUtilDialog : public UI_CalendarDialog {
public:
    explicit CalendarUtilDialog(wxWindow* parent);

    // Selects the day's year, month and day; a year the list does not have
    // leaves the year as it was.
    void SelectDate(const wxDateTime& day);

    void ApplySkin();

protected:
    void OnToLunar(wxCommandEvent& event) override;
    void OnToSolar(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    void ShowResult(const wxString& text);
};

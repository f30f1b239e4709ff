// Reads a month calendar the way the user sees it, through its hit test:
// the weekday heads from left to right and where a day is drawn; and clicks
// a day there, as the user picks one in a date field's drop-down.  GTK's own
// calendar answers no hit test, so it shows no heads here.  (A hit test
// measures the calendar's text each time: the probes step a few pixels.)
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/generic/calctrlg.h>

#include "app/DatePicker.h"
#include "tests/support/GuiTest.h"

namespace testsupport {

inline std::vector<int> WeekdayHeads(wxCalendarCtrlBase* calendar)
{
    const wxSize size = calendar->GetClientSize();
    std::vector<int> heads;
    for (int y = 0; y < size.y && heads.empty(); y += 3) {
        for (int x = 0; x < size.x; x += 3) {
            wxDateTime::WeekDay day = wxDateTime::Inv_WeekDay;
            if (calendar->HitTest(wxPoint(x, y), nullptr, &day) == wxCAL_HITTEST_HEADER &&
                (heads.empty() || heads.back() != day))
                heads.push_back(day);
        }
    }
    return heads;
}

inline const std::vector<int>& MondayFirst()
{
    static const std::vector<int> week{wxDateTime::Mon, wxDateTime::Tue, wxDateTime::Wed,
                                       wxDateTime::Thu, wxDateTime::Fri, wxDateTime::Sat,
                                       wxDateTime::Sun};
    return week;
}

// A point inside the cell of `day` (of the month shown or of a surrounding
// week); wxDefaultPosition when the calendar does not show it.
inline wxPoint DayPoint(wxCalendarCtrlBase* calendar, const wxDateTime& day)
{
    const wxSize size = calendar->GetClientSize();
    for (int y = 0; y < size.y; y += 4) {
        for (int x = 0; x < size.x; x += 4) {
            wxDateTime hit;
            const wxCalendarHitTestResult where = calendar->HitTest(wxPoint(x, y), &hit);
            if ((where == wxCAL_HITTEST_DAY || where == wxCAL_HITTEST_SURROUNDING_WEEK) &&
                hit.IsValid() && hit.IsSameDate(day))
                return wxPoint(x + 3, y + 3);
        }
    }
    return wxDefaultPosition;
}

// A click on the cell of `day` (pressed and released there), and whatever
// the calendar does about it.
inline void ClickDay(wxCalendarCtrlBase* calendar, const wxDateTime& day)
{
    const wxPoint at = DayPoint(calendar, day);
    ASSERT_NE(at, wxDefaultPosition) << day.FormatISODate().utf8_string();
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(calendar);
        calendar->GetEventHandler()->ProcessEvent(event);
    }
    Flush();
}

// The user drops the date field down and clicks `day` in its calendar,
// which must show it (the month of the day held, or of the weeks around
// it).  The field's window must be shown.
inline void PickFromDropDown(DatePicker* picker, const wxDateTime& day)
{
    picker->GetComboCtrl()->ShowPopup();
    Flush();
    ASSERT_NE(picker->GetCalendar(), nullptr);
    ClickDay(picker->GetCalendar(), day);
    EXPECT_FALSE(picker->GetComboCtrl()->IsPopupShown());
}

} // namespace testsupport

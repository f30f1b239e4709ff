// The program's one date field: a text field with a drop-down month
// calendar, for every editor and pane.
//
// It stands in for the toolkit's date picker, whose drop-down on GTK is
// GTK's own calendar: GTK takes its month and weekday names from the first
// calendar of the process and its first weekday from the system locale, so
// after a switch of the UI language the drop-down kept the old names and
// began the week on another day.  This one drops down the toolkit's own
// calendar, which names months and weekdays in the UI language at every
// paint and begins the week on Monday, like the panes' day calendars.
//
// What the forms use of the toolkit's picker is kept: the styles
// wxDP_DROPDOWN (the only kind there is; wxDP_SPIN and wxDP_DEFAULT mean
// the same), wxDP_ALLOWNONE (the field may hold no date: GetValue() is then
// invalid) and wxDP_SHOWCENTURY (the year is always shown whole), and
// wxEVT_DATE_CHANGED, a wxDateEvent with the picker as its object, sent
// when the user changes the date, never by SetValue().
#pragma once

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/panel.h>

class wxComboCtrl;
class wxGenericCalendarCtrl;
class wxTextCtrl;

class DatePicker : public wxPanel {
public:
    // Without wxDP_ALLOWNONE an invalid `date` means today; with it, no date.
    DatePicker(wxWindow* parent, wxWindowID id, const wxDateTime& date = wxDefaultDateTime,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDP_DROPDOWN | wxDP_SHOWCENTURY,
               const wxValidator& validator = wxDefaultValidator,
               const wxString& name = wxS("datectrl"));
    ~DatePicker() override;

    // The day shown (time of day 00:00), or invalid for no date.
    wxDateTime GetValue() const { return m_value; }
    // Shows `date` without sending an event.  Invalid: no date with
    // wxDP_ALLOWNONE; without it there is always a day, and the field keeps
    // the one it has.
    void SetValue(const wxDateTime& date);

    // Shows a day this picker cannot hold, given by its numbers (a lunar
    // birthday written as if it were a Gregorian date, the 30th of the
    // second month say), as text in the picker's form; GetValue() is
    // invalid meanwhile.  The text stays while the user leaves it alone;
    // clearing it or choosing a day is a change, announced as any other.
    // For a picker that may hold no date (wxDP_ALLOWNONE) only.
    void ShowUnheldDay(int year, int month, int day);
    // The same for a stored text that names no day at all (`1990-13-45`),
    // shown as it is, without the blanks around it.  A blank text shows no
    // date.
    void ShowUnheldText(const wxString& text);
    // The day given to ShowUnheldDay (or the text given to ShowUnheldText)
    // is still shown.
    bool ShowsUnheldDay() const { return !m_unheldText.empty(); }

    // Shows `date` in place of no date, for a picker that always shows a
    // day (a record whose day is not stored opens on today): GetValue() is
    // `date`, but it stands for nothing the user chose.  The first day the
    // user chooses, `date` itself included, is a change and is announced;
    // SetValue() ends it unannounced.
    void ShowStandInDay(const wxDateTime& date);
    // The day given to ShowStandInDay is still shown, unchosen.
    bool ShowsStandInDay() const { return m_standIn; }

    // The date as this picker writes it, in the UI language's short form;
    // "" for no date.
    wxString FormatDate(const wxDateTime& date) const;
    // A whole date typed in the UI language's short form (a two-digit year
    // counts as well) or as the records store it ("2024-03-15"); invalid
    // when `text` is no such date.
    wxDateTime ParseDate(const wxString& text) const;

    // Skin colours reach the text field and the drop-down.
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;

    wxComboCtrl* GetComboCtrl() const { return m_combo; }
    wxTextCtrl* GetTextCtrl() const;
    // The drop-down's calendar: made the first time the field drops down,
    // null before.
    wxGenericCalendarCtrl* GetCalendar() const;

protected:
    wxSize DoGetBestSize() const override;

private:
    class Popup;
    friend class Popup;
    friend void TakeTypedDates(wxWindow* window);

    // Takes what the user typed when it is a whole date.  While typing only
    // a date written out as this picker writes it counts (so that a day
    // half typed is not taken for another one); when the user is done
    // (`finished`: the field loses the focus, Enter, the drop-down opens)
    // any whole date counts, and the text then shows the date it holds.
    void TakeTypedText(bool finished);
    // The user chose `date` (invalid: none): stored and announced when it
    // differs from the date held.
    void Choose(const wxDateTime& date);
    // The text that shows what the picker holds.
    wxString ShownText() const;
    void ShowText();
    void OnTextKillFocus(wxFocusEvent& event);
    void OnTextKey(wxKeyEvent& event);

    wxComboCtrl* m_combo = nullptr;
    Popup* m_popup = nullptr;
    wxDateTime m_value;
    wxString m_unheldText;  // the text of a day shown but not held
    bool m_standIn = false;
    // The user has typed in the field since it last showed what it holds.
    bool m_typed = false;
};

// Every date field within `window` (itself included) takes what the user
// typed as leaving the field does: a whole date typed and not yet taken is
// taken (and announced), and the text shows the date held.  For an editor's
// save and close question and a pane's search, which a button's mnemonic or
// the close box can start while the focus is still in a field.
void TakeTypedDates(wxWindow* window);


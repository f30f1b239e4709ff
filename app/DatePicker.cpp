#include "app/DatePicker.h"

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/generic/calctrlg.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

namespace {

// The short date form of the UI language, always with the whole year (the
// toolkit's picker showed it whole whatever the style said, and a
// two-digit year typed back would be ambiguous).
wxString DateFormat()
{
    wxString format = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
    if (format.empty())
        format = wxS("%Y-%m-%d");
    format.Replace(wxS("%y"), wxS("%Y"));
    return format;
}

// `text` read whole with `format`; invalid when any of it is left over.
wxDateTime ParseWhole(const wxString& text, const wxString& format)
{
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(text, format, &end) || end != text.end() || !date.IsValid())
        return wxInvalidDateTime;
    return date.GetDateOnly();
}

bool SameDay(const wxDateTime& a, const wxDateTime& b)
{
    if (!a.IsValid() || !b.IsValid())
        return a.IsValid() == b.IsValid();
    return a.IsSameDate(b);
}

const long kCalendarStyle = wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS |
                            wxCAL_SEQUENTIAL_MONTH_SELECTION | wxCAL_SHOW_SURROUNDING_WEEKS;

} // namespace

// The drop-down: the toolkit's calendar.  A click on a day, or Enter,
// chooses the day and closes it; Escape closes it and leaves the date.
class DatePicker::Popup : public wxComboPopup {
public:
    explicit Popup(DatePicker* picker) : m_picker(picker) {}

    // Most fields are never dropped down: their calendar is made when first
    // needed.
    bool LazyCreate() override { return true; }

    bool Create(wxWindow* parent) override
    {
        m_calendar = new wxGenericCalendarCtrl(parent, wxID_ANY, wxDefaultDateTime,
                                               wxDefaultPosition, wxDefaultSize, kCalendarStyle);
        if (m_picker->UseBgCol())
            m_calendar->SetBackgroundColour(m_picker->GetBackgroundColour());
        m_calendar->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            // Asked before the calendar turns the page: a click on a day of
            // the next month shows that month, and the same point then
            // holds another day.
            wxDateTime day;
            const wxCalendarHitTestResult hit = m_calendar->HitTest(event.GetPosition(), &day);
            event.Skip();
            if ((hit == wxCAL_HITTEST_DAY || hit == wxCAL_HITTEST_SURROUNDING_WEEK) && day.IsValid())
                ChooseLater(day);
        });
        m_calendar->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            switch (event.GetKeyCode()) {
            case WXK_RETURN:
            case WXK_NUMPAD_ENTER:
                ChooseLater(m_calendar->GetDate());
                break;
            case WXK_ESCAPE:
                Dismiss();
                break;
            default:
                event.Skip();
            }
        });
        return true;
    }

    wxWindow* GetControl() override { return m_calendar; }

    // The picker keeps the date; the text is only its picture.
    void SetStringValue(const wxString&) override {}
    wxString GetStringValue() const override { return m_picker->ShownText(); }

    void OnPopup() override
    {
        m_picker->TakeTypedText(true);
        const wxDateTime shown = m_picker->GetValue();
        m_calendar->SetDate(shown.IsValid() ? shown : wxDateTime::Today());
    }

    wxSize GetAdjustedSize(int, int, int) override { return m_calendar->GetBestSize(); }

    wxGenericCalendarCtrl* Calendar() const { return IsCreated() ? m_calendar : nullptr; }

private:
    // Once the calendar has finished with the key or click that chose.
    void ChooseLater(const wxDateTime& day)
    {
        DatePicker* picker = m_picker;
        picker->CallAfter([picker, day] {
            picker->m_combo->HidePopup();
            picker->Choose(day);
            picker->ShowText();
        });
    }

    DatePicker* m_picker;
    wxGenericCalendarCtrl* m_calendar = nullptr;
};

DatePicker::DatePicker(wxWindow* parent, wxWindowID id, const wxDateTime& date, const wxPoint& pos,
                       const wxSize& size, long style, const wxValidator& validator,
                       const wxString& name)
    : wxPanel(parent, id, pos, size,
              (style & (wxDP_SPIN | wxDP_DROPDOWN | wxDP_SHOWCENTURY | wxDP_ALLOWNONE)) |
                  wxTAB_TRAVERSAL,
              name)
{
    SetValidator(validator);
    m_combo = new wxComboCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_popup = new Popup(this);
    m_combo->SetPopupControl(m_popup);

    if (date.IsValid())
        m_value = date.GetDateOnly();
    else if (!HasFlag(wxDP_ALLOWNONE))
        m_value = wxDateTime::Today();
    ShowText();

    // The outside sees the date only: what the parts send stops here.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // The combo writes the text it shows back when its drop-down closes.
        if (GetTextCtrl()->GetValue() != ShownText())
            m_typed = true;
        TakeTypedText(false);
    });
    const auto quiet = [](wxCommandEvent&) {};
    Bind(wxEVT_TEXT_ENTER, quiet);
    Bind(wxEVT_COMBOBOX_DROPDOWN, quiet);
    Bind(wxEVT_COMBOBOX_CLOSEUP, quiet);
    GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, &DatePicker::OnTextKillFocus, this);
    GetTextCtrl()->Bind(wxEVT_KEY_DOWN, &DatePicker::OnTextKey, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { m_combo->SetSize(GetClientSize()); });

    SetInitialSize(size);
}

DatePicker::~DatePicker()
{
    // The text field goes after this part of the picker and may still lose
    // the focus on its way.
    GetTextCtrl()->Unbind(wxEVT_KILL_FOCUS, &DatePicker::OnTextKillFocus, this);
    GetTextCtrl()->Unbind(wxEVT_KEY_DOWN, &DatePicker::OnTextKey, this);
}

void DatePicker::SetValue(const wxDateTime& date)
{
    if (!date.IsValid() && !HasFlag(wxDP_ALLOWNONE))
        return;
    m_unheldText.clear();
    m_standIn = false;
    m_value = date.IsValid() ? date.GetDateOnly() : wxInvalidDateTime;
    ShowText();
}

void DatePicker::ShowStandInDay(const wxDateTime& date)
{
    if (!date.IsValid())
        return;
    SetValue(date);
    m_standIn = true;
}

void DatePicker::ShowUnheldDay(int year, int month, int day)
{
    if (!HasFlag(wxDP_ALLOWNONE))
        return;
    // The numbers in the places the UI language's form gives them; a form
    // with more in it than year, month and day takes the stored form.
    wxString text = DateFormat();
    text.Replace(wxS("%Y"), wxString::Format(wxS("%04d"), year));
    text.Replace(wxS("%m"), wxString::Format(wxS("%02d"), month));
    text.Replace(wxS("%d"), wxString::Format(wxS("%02d"), day));
    if (text.Contains(wxS("%")))
        text = wxString::Format(wxS("%04d-%02d-%02d"), year, month, day);
    ShowUnheldText(text);
}

void DatePicker::ShowUnheldText(const wxString& text)
{
    if (!HasFlag(wxDP_ALLOWNONE))
        return;
    // Trimmed as what the user types is, which is compared with it.
    m_unheldText = wxString(text).Trim(true).Trim(false);
    m_standIn = false;
    m_value = wxInvalidDateTime;
    ShowText();
}

wxString DatePicker::FormatDate(const wxDateTime& date) const
{
    return date.IsValid() ? date.Format(DateFormat()) : wxString();
}

wxDateTime DatePicker::ParseDate(const wxString& text) const
{
    const wxString format = DateFormat();
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // A two-digit year first: a whole one never passes for it, as its last
    // two digits would be left over.
    wxString shortYear = format;
    shortYear.Replace(wxS("%Y"), wxS("%y"));
    wxDateTime date = ParseWhole(trimmed, shortYear);
    if (date.IsValid())
        return date;
    // Fewer than four digits are no whole year: "3/5/202" is a year being
    // typed, not the year 202.
    for (const wxString& whole : {format, wxString(wxS("%Y-%m-%d"))}) {
        date = ParseWhole(trimmed, whole);
        if (date.IsValid() && date.GetYear() >= 1000)
            return date;
    }
    return wxInvalidDateTime;
}

bool DatePicker::SetBackgroundColour(const wxColour& colour)
{
    if (!wxPanel::SetBackgroundColour(colour))
        return false;
    if (m_combo) {
        m_combo->SetBackgroundColour(colour);
        GetTextCtrl()->SetBackgroundColour(colour);
    }
    if (wxGenericCalendarCtrl* calendar = GetCalendar())
        calendar->SetBackgroundColour(colour);
    return true;
}

bool DatePicker::SetForegroundColour(const wxColour& colour)
{
    if (!wxPanel::SetForegroundColour(colour))
        return false;
    if (m_combo) {
        m_combo->SetForegroundColour(colour);
        GetTextCtrl()->SetForegroundColour(colour);
    }
    return true;
}

wxTextCtrl* DatePicker::GetTextCtrl() const
{
    return m_combo->GetTextCtrl();
}

wxGenericCalendarCtrl* DatePicker::GetCalendar() const
{
    return m_popup ? m_popup->Calendar() : nullptr;
}

wxSize DatePicker::DoGetBestSize() const
{
    // Room for the widest date of the UI language's form and the button.
    const wxSize combo = m_combo->GetBestSize();
    const int text = GetTextCtrl()->GetTextExtent(FormatDate(wxDateTime(28, wxDateTime::Dec, 2088))).x;
    const int width = text + m_combo->GetButtonSize().x + 24;
    return wxSize(width, combo.y);
}

void DatePicker::TakeTypedText(bool finished)
{
    const wxString text = wxString(GetTextCtrl()->GetValue()).Trim(true).Trim(false);
    // The stand-in's own text, never typed over, is no choice of the user's;
    // typed again, it is.
    if (m_standIn && !m_typed) {
        if (finished)
            ShowText();
        return;
    }
    if (!m_unheldText.empty() && text == m_unheldText) {
        if (finished)
            ShowText();
        return;
    }
    if (text.empty()) {
        if (HasFlag(wxDP_ALLOWNONE))
            Choose(wxInvalidDateTime);
        if (finished)
            ShowText();
        return;
    }
    const wxDateTime typed = ParseDate(text);
    if (typed.IsValid() && (finished || FormatDate(typed) == text))
        Choose(typed);
    if (finished)
        ShowText();
}

void DatePicker::Choose(const wxDateTime& date)
{
    if (!date.IsValid() && !HasFlag(wxDP_ALLOWNONE))
        return;
    // No date chosen over a day shown but not held is a change too, and so
    // is the stand-in day chosen.
    if (SameDay(date, m_value) && m_unheldText.empty() && !m_standIn)
        return;
    m_unheldText.clear();
    m_standIn = false;
    m_value = date.IsValid() ? date.GetDateOnly() : wxInvalidDateTime;
    wxDateEvent event(this, m_value, wxEVT_DATE_CHANGED);
    GetEventHandler()->ProcessEvent(event);
}

wxString DatePicker::ShownText() const
{
    return m_unheldText.empty() ? FormatDate(m_value) : m_unheldText;
}

void DatePicker::ShowText()
{
    m_typed = false;
    const wxString text = ShownText();
    if (GetTextCtrl()->GetValue() != text)
        GetTextCtrl()->ChangeValue(text);
}

void DatePicker::OnTextKillFocus(wxFocusEvent& event)
{
    event.Skip();
    TakeTypedText(true);
}

void DatePicker::OnTextKey(wxKeyEvent& event)
{
    event.Skip();
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
        TakeTypedText(true);
}

void TakeTypedDates(wxWindow* window)
{
    if (auto* picker = dynamic_cast<DatePicker*>(window)) {
        picker->TakeTypedText(true);
        return;
    }
    for (wxWindow* child : window->GetChildren())
        TakeTypedDates(child);
}

#include "calendar/CalendarUtilDialog.h"

#include <wx/intl.h>

#include "app/DialogKeys.h"
#include "app/GlobalConfig.h"
#include "calendar/LunarCalendar.h"

namespace {

uint16_t SelectedNumber(const wxChoice* choice)
{
    unsigned long n = 0;
    choice->GetStringSelection().ToULong(&n);
    return static_cast<uint16_t>(n);
}

} // namespace

CalendarUtilDialog::CalendarUtilDialog(wxWindow* parent)
    : UI_CalendarDialog(parent, wxID_ANY, _(L"日历转换"), wxDefaultPosition, wxSize(314, 153),
                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxS("wn_calendar"))
{
    SelectDate(wxDateTime::Today());
    ApplySkin();
    CloseOnEscape(this);
}

void CalendarUtilDialog::SelectDate(const wxDateTime& day)
{
    m_year->SetStringSelection(wxString::Format("%d", day.GetYear()));
    m_month->SetStringSelection(wxString::Format("%d", day.GetMonth() + 1));
    m_day->SetStringSelection(wxString::Format("%d", day.GetDay()));
}

void CalendarUtilDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

void CalendarUtilDialog::OnToLunar(wxCommandEvent& event)
{
    uint16_t year, month, day;
    const bool leap = GetLunarDate(SelectedNumber(m_year), SelectedNumber(m_month),
                                   SelectedNumber(m_day), &year, &month, &day);
    ShowResult(wxString::Format(_(L"阴历%d年 "), year) + FormatLunarMonth(month, leap) +
               FormatLunarDay(day));
}

void CalendarUtilDialog::OnToSolar(wxCommandEvent& event)
{
    uint16_t year, month, day;
    if (LunarToSolar(SelectedNumber(m_year), SelectedNumber(m_month), SelectedNumber(m_day),
                     m_leapMonth->GetValue(), &year, &month, &day))
        ShowResult(wxString::Format(_(L"阳历%d年%d月%d日"), year, month, day));
    else
        ShowResult(_(L"输入的日期无效，请确认是否为闰月"));
}

void CalendarUtilDialog::OnCloseButton(wxCommandEvent& event)
{
    EndModal(0);
}

void CalendarUtilDialog::ShowResult(const wxString& text)
{
    m_result->SetLabel(text);
    FitToContents();
}

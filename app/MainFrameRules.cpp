#include "app/MainFrameRules.h"

#include <wx/intl.h>
#include <wx/toolbar.h>

#include "app/ChoiceText.h"
#include "app/MainFrameIds.h"
#include "calendar/LunarCalendar.h"

namespace {

// The program's version as the welcome text shows it.
const char* const kVersionText = "2.0.216.15";

} // namespace

const PaneEntry kPanes[4] = {
    {ID_GOTO_FELLOW, "FellowPane", L"人脉", L"人脉"},
    {ID_GOTO_NOTEBOOK, "NotebookPane", L"记事本", L"记事"},
    {ID_GOTO_FINANCE, "FinancePane", L"收支", L"收支"},
    {ID_GOTO_PLAN, "PlanPane", L"计划", L"计划"},
};

int HomePaneId(const wxString& homePage)
{
    // The settings dialog stores the label as it was displayed, so a stored
    // label outlives a switch of the UI language: it is matched in either
    // language, so the home pane chosen under one holds under the other.
    for (const PaneEntry& pane : kPanes)
        if (ChoiceList{pane.caption, pane.titleLabel}.Find(homePage) != wxNOT_FOUND)
            return pane.id;
    return ID_GOTO_NOTEBOOK;
}

StatusBarTexts MakeStatusBarTexts(const wxDateTime& day)
{
    const auto year = uint16_t(day.GetYear());
    const auto month = uint16_t(day.GetMonth() + 1);
    const auto dayOfMonth = uint16_t(day.GetDay());

    StatusBarTexts texts;
    // One text with the name and the version as its parts, so that each
    // language spaces them its own way.
    texts.welcome = wxString::Format(_(L"  欢迎使用%s%s!"), _(L"禄麦助理"), wxString(kVersionText));
    texts.solar = wxString::Format(_(L"阳历%d年%d月%d日"), int(year), int(month), int(dayOfMonth));

    uint16_t lunarYear = 0, lunarMonth = 0, lunarDay = 0;
    const bool leap = GetLunarDate(year, month, dayOfMonth, &lunarYear, &lunarMonth, &lunarDay);
    texts.lunar = wxString::Format(_(L"阴历%d年 "), int(lunarYear)) + FormatLunarMonth(lunarMonth, leap) +
                  FormatLunarDay(lunarDay);

    const wxString weekdays[] = {_(L"星期一"), _(L"星期二"), _(L"星期三"), _(L"星期四"),
                                 _(L"星期五"), _(L"星期六"), _(L"星期日")};
    texts.weekday = weekdays[GetDayOfWeek(year, month, dayOfMonth) % 7];
    return texts;
}

ToolbarStyle ToolbarStyleFor(int setting)
{
    switch (setting) {
    case ID_TOOLBAR_TEXT_AND_ICONS:
        return {ToolbarStyle::Show, wxTB_HORZ_LAYOUT | wxTB_TEXT | wxTB_FLAT | wxTB_HORIZONTAL};
    case ID_TOOLBAR_TEXT:
        return {ToolbarStyle::Show, wxTB_TEXT | wxTB_NOICONS | wxTB_FLAT | wxTB_HORIZONTAL};
    case ID_TOOLBAR_ICONS:
        return {ToolbarStyle::Show, wxTB_FLAT | wxTB_HORIZONTAL};
    case ID_TOOLBAR_NONE:
        return {ToolbarStyle::Hide, 0};
    default:
        return {ToolbarStyle::Unchanged, 0};
    }
}

#include "calendar/LunarCalendar.h"

#include <wx/intl.h>

// Each piece goes through the catalog on its own, so a translation can name
// the months and days its own way (the English one spells the days out).
wxString FormatLunarMonth(uint16_t month, int leap)
{
    if (month < 1 || month > 12)
        return _(L"无效的月份");
    // The month names of the lunar calendar have a context of their own: the
    // same texts name the Gregorian months in the plan editor's lists, and
    // both share one catalog.
    const wchar_t* const names[12] = {
        L"正月", L"二月", L"三月", L"四月", L"五月",   L"六月",
        L"七月", L"八月", L"九月", L"十月", L"十一月", L"十二月",
    };
    wxString name;
    if (leap)
        name = _(L"闰");
    return name + wxGETTEXT_IN_CONTEXT("lunar month", names[month - 1]);
}

wxString FormatLunarDay(uint16_t day)
{
    if (day < 1 || day > 30)
        return _(L"无效的日期");
    const wxString prefixes[4] = {_(L" 初"), _(L" 十"), _(L" 廿"), _(L" 三")};
    const wxString digits[10] = {
        _(L"一"), _(L"二"), _(L"三"), _(L"四"), _(L"五"),
        _(L"六"), _(L"七"), _(L"八"), _(L"九"), _(L"十"),
    };
    if (day == 20 || day == 30)
        return prefixes[day / 10] + _(L"十");
    return prefixes[(day - 1) / 10] + digits[(day - 1) % 10];
}

uint16_t GetDayOfWeek(uint16_t year, uint16_t month, uint16_t day)
{
    int y = year, m = month;
    if (m == 1 || m == 2) {
        m += 12;
        --y;
    }
    const int w = (day + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    return static_cast<uint16_t>(w < 0 ? w + 7 : w);
}

uint16_t SolarMonthDays(uint16_t year, uint16_t month)
{
    if (month > 12)
        return 0;
    if ((0x15AA >> month) & 1)
        return 31;
    if ((0xA50 >> month) & 1)
        return 30;
    if (month == 2)
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return 0;
}

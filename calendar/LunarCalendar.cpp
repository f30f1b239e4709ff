#include "calendar/LunarCalendar.h"

namespace {

// One word per lunar year 1901..2050.  Bit 15 is month 1, each later month one
// bit lower; in a year with a leap month L the leap month takes the bit right
// after month L and the later months move down by one.  Set = 30 days,
// clear = 29.
//
// The words of 1914, 1915, 1916, 1920, 1989, 2013 and 2025 were checked day
// by day against the astronomical almanac: tables in circulation get some
// of those month lengths wrong, putting about 180 days one day off
// (2013-06-12, the Dragon Boat festival, as the fourth day of the fifth
// month; the 1916 new year a day late).
const uint16_t g_lunarMonthDays[150] = {
    0x4AE0, 0xA570, 0x5268, 0xD260, 0xD950, 0x6AA8, 0x56A0, 0x9AD0, 0x4AE8, 0x4AE0, // 1901-1910
    0xA4D8, 0xA4D0, 0xD250, 0xD528, 0xB540, 0xD6A0, 0x96D0, 0x95B0, 0x49B8, 0x4970, // 1911-1920
    0xA4B0, 0xB258, 0x6A50, 0x6D40, 0xADA8, 0x2B60, 0x9570, 0x4978, 0x4970, 0x64B0, // 1921-1930
    0xD4A0, 0xEA50, 0x6D48, 0x5AD0, 0x2B60, 0x9370, 0x92E0, 0xC968, 0xC950, 0xD4A0, // 1931-1940
    0xDA50, 0xB550, 0x56A0, 0xAAD8, 0x25D0, 0x92D0, 0xC958, 0xA950, 0xB4A8, 0x6CA0, // 1941-1950
    0xB550, 0x55A8, 0x4DA0, 0xA5B0, 0x52B8, 0x52B0, 0xA950, 0xE950, 0x6AA0, 0xAD50, // 1951-1960
    0xAB50, 0x4B60, 0xA570, 0xA570, 0x5260, 0xE930, 0xD950, 0x5AA8, 0x56A0, 0x96D0, // 1961-1970
    0x4AE8, 0x4AD0, 0xA4D0, 0xD268, 0xD250, 0xD528, 0xB540, 0xB6A0, 0x96D0, 0x95B0, // 1971-1980
    0x49B0, 0xA4B8, 0xA4B0, 0xB258, 0x6A50, 0x6D40, 0xADA0, 0xAB60, 0x9570, 0x4978, // 1981-1990
    0x4970, 0x64B0, 0x6A50, 0xEA50, 0x6B28, 0x5AC0, 0xAB60, 0x9368, 0x92E0, 0xC960, // 1991-2000
    0xD4A8, 0xD4A0, 0xDA50, 0x5AA8, 0x56A0, 0xAAD8, 0x25D0, 0x92D0, 0xC958, 0xA950, // 2001-2010
    0xB4A0, 0xB550, 0xAD50, 0x55A8, 0x4BA0, 0xA5B0, 0x52B8, 0x52B0, 0xA930, 0x74A8, // 2011-2020
    0x6AA0, 0xAD50, 0x4DA8, 0x4B60, 0xA570, 0xA4E0, 0xD260, 0xE930, 0xD530, 0x5AA0, // 2021-2030
    0x6B50, 0x96D0, 0x4AE8, 0x4AD0, 0xA4D0, 0xD258, 0xD250, 0xD520, 0xDAA0, 0xB5A0, // 2031-2040
    0x56D0, 0x4AD8, 0x49B0, 0xA4B8, 0xA4B0, 0xAA50, 0xB528, 0x6D20, 0xADA0, 0x55B0, // 2041-2050
};

// The month each year's leap month follows (0 = none), two years a byte:
// the high nibble for 1901, 1903, ..., the low nibble for 1902, 1904, ...
const uint8_t g_lunarLeapMonths[75] = {
    0x00, 0x50, 0x04, 0x00, 0x20, // 1901-1910
    0x60, 0x05, 0x00, 0x20, 0x70, // 1911-1920
    0x05, 0x00, 0x40, 0x02, 0x06, // 1921-1930
    0x00, 0x50, 0x03, 0x07, 0x00, // 1931-1940
    0x60, 0x04, 0x00, 0x20, 0x70, // 1941-1950
    0x05, 0x00, 0x30, 0x80, 0x06, // 1951-1960
    0x00, 0x40, 0x03, 0x07, 0x00, // 1961-1970
    0x50, 0x04, 0x08, 0x00, 0x60, // 1971-1980
    0x04, 0x0A, 0x00, 0x60, 0x05, // 1981-1990
    0x00, 0x30, 0x80, 0x05, 0x00, // 1991-2000
    0x40, 0x02, 0x07, 0x00, 0x50, // 2001-2010
    0x04, 0x09, 0x00, 0x60, 0x04, // 2011-2020
    0x00, 0x20, 0x60, 0x05, 0x00, // 2021-2030
    0x30, 0xB0, 0x06, 0x00, 0x50, // 2031-2040
    0x02, 0x07, 0x00, 0x50, 0x03, // 2041-2050
};

// Gregorian 1901-02-19, lunar 1901-01-01, is this many days after 1901-01-01.
constexpr int kLunarEpochOffset = 49;

bool InTables(uint16_t lunarYear)
{
    return lunarYear >= lunar::kFirstYear && lunarYear <= lunar::kLastYear;
}

bool IsGregorianLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysBeforeMonth(uint16_t month)
{
    static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return month >= 1 && month <= 12 ? before[month - 1] : 0;
}

void WriteDate(uint16_t* year, uint16_t* month, uint16_t* day, int y, int m, int d)
{
    *year = static_cast<uint16_t>(y);
    *month = static_cast<uint16_t>(m);
    *day = static_cast<uint16_t>(d);
}

} // namespace

namespace lunar {

int DaysBetween(uint16_t y1, uint16_t m1, uint16_t d1, uint16_t y2, uint16_t m2, uint16_t d2)
{
    const int a = y1, b = y2;
    int days = 365 * (a - b);
    days += (a - 1) / 4 - (b - 1) / 4;
    days -= (a - 1) / 100 - (b - 1) / 100;
    days += (a - 1) / 400 - (b - 1) / 400;
    days += DaysBeforeMonth(m1) + d1 + (IsGregorianLeapYear(a) && m1 > 2 ? 1 : 0);
    days -= DaysBeforeMonth(m2) + d2 + (IsGregorianLeapYear(b) && m2 > 2 ? 1 : 0);
    return days;
}

uint16_t GetLeapMonth(uint16_t lunarYear)
{
    if (!InTables(lunarYear))
        return 0;
    const int index = lunarYear - kFirstYear;
    const uint8_t pair = g_lunarLeapMonths[index / 2];
    return index % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

uint32_t LunarMonthDays(uint16_t lunarYear, uint16_t month)
{
    if (!InTables(lunarYear) || month < 1 || month > 12)
        return 0;
    const uint16_t leapMonth = GetLeapMonth(lunarYear);
    const uint16_t word = g_lunarMonthDays[lunarYear - kFirstYear];
    int bit = 16 - month;
    if (leapMonth != 0 && month > leapMonth)
        --bit;
    const uint32_t regular = (word >> bit) & 1 ? 30 : 29;
    uint32_t leap = 0;
    if (month == leapMonth)
        leap = (word >> (bit - 1)) & 1 ? 30 : 29;
    return (leap << 16) | regular;
}

int LunarYearDays(uint16_t lunarYear)
{
    int days = 0;
    for (uint16_t m = 1; m <= 12; ++m) {
        const uint32_t both = LunarMonthDays(lunarYear, m);
        days += static_cast<int>((both & 0xFFFF) + (both >> 16));
    }
    return days;
}

bool LunarFromDayOffset(uint16_t* year, uint16_t* month, uint16_t* day, int offset)
{
    int n = offset;
    if (n < 0) {
        WriteDate(year, month, day, 0, 0, 0);
        return false;
    }
    if (n < kLunarEpochOffset) {
        // The last days of lunar 1900, ahead of the tables: its eleventh month
        // from day 11 (Gregorian 1901-01-01) and its 30-day twelfth month.
        if (n <= 18)
            WriteDate(year, month, day, 1900, 11, n + 11);
        else
            WriteDate(year, month, day, 1900, 12, n - 18);
        return false;
    }
    n -= kLunarEpochOffset;

    uint16_t y = kFirstYear;
    for (;;) {
        if (y > kLastYear) {
            WriteDate(year, month, day, 0, 0, 0);
            return false;
        }
        const int yearDays = LunarYearDays(y);
        if (n < yearDays)
            break;
        n -= yearDays;
        ++y;
    }

    const uint16_t leapMonth = GetLeapMonth(y);
    for (uint16_t m = 1; m <= 12; ++m) {
        const uint32_t both = LunarMonthDays(y, m);
        const int regular = static_cast<int>(both & 0xFFFF);
        if (n < regular) {
            WriteDate(year, month, day, y, m, n + 1);
            return false;
        }
        n -= regular;
        if (m == leapMonth) {
            const int leap = static_cast<int>(both >> 16);
            if (n < leap) {
                WriteDate(year, month, day, y, m, n + 1);
                return true;
            }
            n -= leap;
        }
    }
    // Not reached: n was below the year's length.
    WriteDate(year, month, day, 0, 0, 0);
    return false;
}

bool IsValidLunarDate(uint16_t lunarYear, uint16_t month, uint16_t day, bool leap)
{
    if (!InTables(lunarYear) || month < 1 || month > 12)
        return false;
    if (leap && month != GetLeapMonth(lunarYear))
        return false;
    const uint32_t both = LunarMonthDays(lunarYear, month);
    const uint32_t length = leap ? both >> 16 : both & 0xFFFF;
    return day >= 1 && day <= length;
}

int LunarDayOffset(uint16_t lunarYear, uint16_t month, uint16_t day, bool leap)
{
    if (!IsValidLunarDate(lunarYear, month, day, leap))
        return 0;
    int offset = 0;
    for (uint16_t y = kFirstYear; y < lunarYear; ++y)
        offset += LunarYearDays(y);
    for (uint16_t m = 1; m < month; ++m) {
        const uint32_t both = LunarMonthDays(lunarYear, m);
        offset += static_cast<int>((both & 0xFFFF) + (both >> 16));
    }
    if (leap)
        offset += static_cast<int>(LunarMonthDays(lunarYear, month) & 0xFFFF);
    return offset + day - 1;
}

void SolarFromDayOffset(uint16_t* year, uint16_t* month, uint16_t* day, int offset)
{
    int n = offset;
    if (n < 0) {
        WriteDate(year, month, day, 0, 0, 0);
        return;
    }
    if (n <= 9) {
        WriteDate(year, month, day, 1901, 2, 19 + n);
        return;
    }
    int y, m = 1;
    if (n <= 315) {
        n -= 9;
        y = 1901;
        m = 3;
    } else {
        n -= 315;
        y = 1902;
        while (n > (IsGregorianLeapYear(y) ? 366 : 365)) {
            n -= IsGregorianLeapYear(y) ? 366 : 365;
            ++y;
        }
    }
    while (SolarMonthDays(static_cast<uint16_t>(y), static_cast<uint16_t>(m)) < n) {
        n -= SolarMonthDays(static_cast<uint16_t>(y), static_cast<uint16_t>(m));
        ++m;
    }
    WriteDate(year, month, day, y, m, n);
}

} // namespace lunar

bool GetLunarDate(uint16_t year, uint16_t month, uint16_t day,
                  uint16_t* lunarYear, uint16_t* lunarMonth, uint16_t* lunarDay)
{
    if (month < 1 || month > 12) {
        WriteDate(lunarYear, lunarMonth, lunarDay, 0, 0, 0);
        return false;
    }
    return lunar::LunarFromDayOffset(lunarYear, lunarMonth, lunarDay,
                                     lunar::DaysBetween(year, month, day, 1901, 1, 1));
}

bool LunarToSolar(uint16_t lunarYear, uint16_t lunarMonth, uint16_t lunarDay, bool leap,
                  uint16_t* year, uint16_t* month, uint16_t* day)
{
    if (!lunar::IsValidLunarDate(lunarYear, lunarMonth, lunarDay, leap))
        return false;
    lunar::SolarFromDayOffset(year, month, day,
                              lunar::LunarDayOffset(lunarYear, lunarMonth, lunarDay, leap));
    return true;
}

wxDateTime ToLunarDateTime(wxDateTime day)
{
    if (!day.IsValid())
        return wxInvalidDateTime;
    const wxDateTime::Tm tm = day.GetTm();
    if (tm.year < 1 || tm.year > 0xFFFF)
        return wxInvalidDateTime;
    uint16_t y, m, d;
    GetLunarDate(static_cast<uint16_t>(tm.year), static_cast<uint16_t>(tm.mon + 1), tm.mday,
                 &y, &m, &d);
    if (y == 0)
        return wxInvalidDateTime;
    // Lunar 2-29 and 2-30 have no Gregorian twin in most years; setting one
    // would trip the toolkit's assertion, so say "no date" instead.
    const auto gregorianMonth = static_cast<wxDateTime::Month>(m - 1);
    const int lunarYear = y;
    if (d > wxDateTime::GetNumberOfDays(gregorianMonth, lunarYear))
        return wxInvalidDateTime;
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d), gregorianMonth, lunarYear);
}

// The Chinese lunar calendar for the lunar years 1901 to 2050: conversion
// both ways between Gregorian and lunar dates, the names of lunar months and
// days, the weekday and the length of a Gregorian month.  Pure functions over
// constant tables; nothing here needs a window.
#pragma once

#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

// Gregorian y-m-d to lunar; true when the lunar date lies in a leap month.
// Covers Gregorian 1901-01-01 (lunar 1900-11-11) to 2051-02-10 (lunar
// 2050-12-29).  A day beyond its month's length counts on into the next
// month.  Outside that range, or for a month outside 1..12, the lunar date is
// written as 0-0-0 and the result is false.
bool GetLunarDate(uint16_t year, uint16_t month, uint16_t day,
                  uint16_t* lunarYear, uint16_t* lunarMonth, uint16_t* lunarDay);

// Lunar y-m-d (leap: a day of the leap month that follows month m) to
// Gregorian.  False, with nothing written, for a date the tables do not have.
bool LunarToSolar(uint16_t lunarYear, uint16_t lunarMonth, uint16_t lunarDay, bool leap,
                  uint16_t* year, uint16_t* month, uint16_t* day);

// A date value that carries the lunar year, month and day numbers of the
// given local date, at midnight; lunar birthdays are compared against it.
// The leap flag is dropped.  Invalid (wxInvalidDateTime) when the lunar day
// has no Gregorian twin (month 2 day 30, say) or the date lies outside the
// tables.
wxDateTime ToLunarDateTime(wxDateTime day);

// "正月".."十二月", with "闰" in front for a leap month.
wxString FormatLunarMonth(uint16_t month, int leap);
// " 初一".." 三十"; every name starts with a blank.
wxString FormatLunarDay(uint16_t day);
// 0 = Monday .. 6 = Sunday.
uint16_t GetDayOfWeek(uint16_t year, uint16_t month, uint16_t day);
// 28..31; 0 for a month outside 1..12.
uint16_t SolarMonthDays(uint16_t year, uint16_t month);

// The building blocks of the conversions, open for tests.
namespace lunar {

// Days from the second Gregorian date to the first; months 1..12.
int DaysBetween(uint16_t y1, uint16_t m1, uint16_t d1, uint16_t y2, uint16_t m2, uint16_t d2);
// The month the year's leap month follows; 0 when there is none (or the
// year is not in the tables).
uint16_t GetLeapMonth(uint16_t lunarYear);
// Low half: days of month m; high half: days of the leap month after m, if
// m is the year's leap month.  0 outside the tables.
uint32_t LunarMonthDays(uint16_t lunarYear, uint16_t month);
// 0 outside the tables.
int LunarYearDays(uint16_t lunarYear);
// Offset in days since Gregorian 1901-01-01 to lunar; see GetLunarDate.
bool LunarFromDayOffset(uint16_t* year, uint16_t* month, uint16_t* day, int offset);
bool IsValidLunarDate(uint16_t lunarYear, uint16_t month, uint16_t day, bool leap);
// Days since lunar 1901-01-01; 0 for an invalid date, so validate first.
int LunarDayOffset(uint16_t lunarYear, uint16_t month, uint16_t day, bool leap);
// The Gregorian date `offset` days after 1901-02-19 (lunar 1901-01-01);
// 0-0-0 for a negative offset.
void SolarFromDayOffset(uint16_t* year, uint16_t* month, uint16_t* day, int offset);

constexpr uint16_t kFirstYear = 1901;
constexpr uint16_t kLastYear = 2050;

} // namespace lunar

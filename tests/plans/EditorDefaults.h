// The repeat fields of a plan as a new plan's editor stores them when the
// user leaves them alone.  No test framework here: the sample tool that
// fills the plan pane for its picture (tools/plansample) uses it too.
#pragma once

#include "plans/PlanTable.h"

namespace plantest {

// The range's count and every repeat pattern at the editor's defaults: ten
// times, every pattern's count 1, Monday ticked, each list at its first
// entry.  Whether the plan repeats, by which pattern, and the range's days
// and kind of end are the caller's.
inline void SetEditorDefaultRules(PlanRecord& p)
{
    p.rangeCount = 10;
    p.dailyEvery = 1;
    p.weeklyEvery = 1;
    p.weekdays[0] = true;
    p.monthlyType = 1;
    p.monthlyEvery1 = 1;
    p.monthlyDay = 1;
    p.monthlyEvery2 = 1;
    p.monthlySeq = L"第一个";
    p.monthlyWeekday = L"日子";
    p.yearlyType = 1;
    p.yearlyMonth1 = L"一月";
    p.yearlyDay = 1;
    p.yearlyMonth2 = L"一月";
    p.yearlySeq = L"第一个";
    p.yearlyWeekday = L"日子";
}

} // namespace plantest

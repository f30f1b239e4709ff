// Drives the plan editor's controls the way the user's actions reach them
// on GTK (tests/support/ControlDriver.h), and the plan's day texts.
#pragma once

#include <map>

#include "plans/PlanTable.h"
#include "tests/support/ControlDriver.h"

namespace plantest {

using testsupport::Choose;
using testsupport::Click;
using testsupport::Pick;
using testsupport::Select;
using testsupport::Send;
using testsupport::SpinTo;
using testsupport::Tick;

inline wxDateTime Day(const char* text)
{
    return PlanTable::ParseDay(text);
}

inline wxString Today()
{
    return PlanTable::FormatDay(wxDateTime::Today());
}

} // namespace plantest

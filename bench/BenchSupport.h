// What the benchmarks share: a clock in milliseconds, the median of repeated
// runs, and letting the toolkit finish its pending and idle work (layout
// happens at idle time).
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline void RunIdle()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int i = 0; i < 100; ++i) {
        while (loop && loop->Pending())
            loop->Dispatch();
        if (!wxTheApp->ProcessIdle())
            break;
    }
}

} // namespace bench

// What the benchmarks share: a clock in milliseconds, the median of repeated
// runs, and letting the toolkit finish its pending and idle work (layout
// happens at idle time).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>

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

// The toolkit started on the display for a benchmark that builds windows,
// with an event loop active for idle processing; stopped again at the end
// of the scope.
class GuiSession {
public:
    GuiSession(int argc, char** argv)
    {
        wxApp::SetInstance(new App);
        if (!wxEntryStart(argc, argv)) {
            std::fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
            return;
        }
        wxTheApp->CallOnInit();
        m_loop = wxTheApp->GetTraits()->CreateEventLoop();
        wxEventLoopBase::SetActive(m_loop);
    }
    ~GuiSession()
    {
        if (!m_loop)
            return;
        wxTheApp->OnExit();
        wxEventLoopBase::SetActive(nullptr);
        delete m_loop;
        wxEntryCleanup();
    }
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

    bool Started() const { return m_loop != nullptr; }

private:
    class App : public wxApp {
    public:
        bool OnInit() override { return true; }
    };
    wxEventLoopBase* m_loop = nullptr;
};

} // namespace bench

// What the benchmarks share: a clock in milliseconds, the median of repeated
// runs, two measurements taken in turn, letting the toolkit finish its
// pending and idle work (layout happens at idle time), a scratch program
// folder, and a pane's reload timed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include "app/GlobalConfig.h"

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

// The medians of two measurements taken in turn, `rounds` times each, so
// that a burst of other work on the machine does not land on one side only.
struct Medians {
    double first;
    double second;
};

template <class First, class Second>
Medians Alternated(int rounds, First first, Second second)
{
    std::vector<double> a, b;
    for (int round = 0; round < rounds; ++round) {
        a.push_back(first());
        b.push_back(second());
    }
    return {Median(a), Median(b)};
}

// A pane's reload, from the query to the laid-out list.
template <class Pane>
double TimeReload(Pane* pane)
{
    const auto start = Clock::now();
    pane->RefreshList();
    RunIdle();
    return MillisSince(start);
}

// A scratch program folder for one run: a new temporary folder holding a
// copy of the seed database (from `seedDir`), made the working directory,
// and the skin the windows paint with.  All undone at the end of the scope.
class ProgramFolder {
public:
    ProgramFolder(const char* prefix, const char* seedDir)
        : m_folder(wxFileName::CreateTempFileName(prefix)), m_oldCwd(wxGetCwd())
    {
        wxRemoveFile(m_folder);
        wxFileName::Mkdir(m_folder);
        if (!wxCopyFile(wxString(seedDir) + "/razuzaza.db", m_folder + "/razuzaza.db") ||
            !wxSetWorkingDirectory(m_folder)) {
            std::fprintf(stderr, "cannot set up the program folder %s\n",
                         static_cast<const char*>(m_folder.utf8_str()));
            return;
        }
        GlobalConfig::m_systemSkin = new SystemSkin;
        m_ready = true;
    }
    ~ProgramFolder()
    {
        delete GlobalConfig::m_systemSkin;
        GlobalConfig::m_systemSkin = nullptr;
        wxSetWorkingDirectory(m_oldCwd);
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool Ready() const { return m_ready; }

private:
    wxString m_folder;
    wxString m_oldCwd;
    bool m_ready = false;
};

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

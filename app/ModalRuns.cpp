#include "app/ModalRuns.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace {

// Told by the toolkit when each modal run begins and returns.  It never
// stands in the way of a dialog.
class RunTracker : public wxModalDialogHook {
public:
    // Registered before any other hook can be (static initialisation), so it
    // is asked last: a hook asked earlier may answer a dialog without showing
    // it, and such a dialog never runs.
    RunTracker() { Register(); }
    ~RunTracker() override { Unregister(); }

    std::vector<wxDialog*> runs;
    std::vector<std::pair<wxDialog*, std::function<void()>>> waiting;

protected:
    int Enter(wxDialog* dialog) override
    {
        runs.push_back(dialog);
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        const auto run = std::find(runs.rbegin(), runs.rend(), dialog);
        if (run != runs.rend())
            runs.erase(std::next(run).base());
        // The run has returned, but its caller has not yet: the waiting ones
        // go on once control is back in the event loop.
        std::vector<std::function<void()>> ready;
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->first == dialog) {
                ready.push_back(std::move(it->second));
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& then : ready)
            if (wxTheApp)
                wxTheApp->CallAfter(std::move(then));
    }
};

RunTracker g_tracker;

} // namespace

std::vector<wxDialog*> ModalRuns()
{
    return g_tracker.runs;
}

void AfterModalRun(wxDialog* dialog, std::function<void()> then)
{
    const auto& runs = g_tracker.runs;
    if (std::find(runs.begin(), runs.end(), dialog) == runs.end())
        wxTheApp->CallAfter(std::move(then));
    else
        g_tracker.waiting.emplace_back(dialog, std::move(then));
}

void WhenNoModalRun(std::function<void()> then)
{
    wxTheApp->CallAfter([then = std::move(then)]() mutable {
        const std::vector<wxDialog*> runs = ModalRuns();
        if (runs.empty())
            then();
        else
            AfterModalRun(runs.back(), [then = std::move(then)]() mutable { WhenNoModalRun(std::move(then)); });
    });
}

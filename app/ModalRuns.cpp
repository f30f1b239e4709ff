#include "app/ModalRuns.h"

#include <set>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

namespace {

std::set<wxDialog*> DialogsInModalRun()
{
    std::set<wxDialog*> running;
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(top))
            if (dialog->IsModal())
                running.insert(dialog);
    return running;
}

} // namespace

// Told by the toolkit when each modal run returns.  It never stands in the
// way of a dialog: Enter lets every one through.
class ModalRunWatch::Hook : public wxModalDialogHook {
public:
    Hook() : m_running(DialogsInModalRun()) { Register(); }

    void Arm(std::function<void()> release)
    {
        m_release = std::move(release);
        m_armed = true;
        if (m_running.empty())
            Schedule();
    }

protected:
    int Enter(wxDialog*) override { return wxID_NONE; }

    void Exit(wxDialog* dialog) override
    {
        // The run has returned, but its caller has not yet: look again once
        // control is back in the event loop.
        if (m_running.erase(dialog) && m_armed && m_running.empty())
            Schedule();
    }

private:
    void Schedule()
    {
        wxTheApp->CallAfter([this] { Check(); });
    }

    void Check()
    {
        // A run that began after the shut-down (the caller of a closed
        // dialog asking something) is waited for as well.
        m_running = DialogsInModalRun();
        if (!m_running.empty())
            return;
        std::function<void()> release = std::move(m_release);
        delete this;  // unregisters
        release();
    }

    std::set<wxDialog*> m_running;
    std::function<void()> m_release;
    bool m_armed = false;
};

ModalRunWatch::ModalRunWatch() : m_hook(new Hook) {}

ModalRunWatch::~ModalRunWatch()
{
    // Never armed: the shut-down was refused and nothing waits.
    delete m_hook;
}

void ModalRunWatch::ThenRun(std::function<void()> release)
{
    Hook* hook = m_hook;
    m_hook = nullptr;
    hook->Arm(std::move(release));
}

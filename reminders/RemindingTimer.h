// The reminder timer: once a minute (and once at main-window set-up) it has
// today's reminders loaded and, when something is due and the reminders
// window is not already up, rings and shows the window.
#pragma once

#include <wx/timer.h>

class RemindingTimer : public wxTimer {
public:
    RemindingTimer();

    // One check.  Returns only when the reminders window it showed is closed.
    // A tick while the window is up only reloads its list.
    void Notify() override;

private:
    // Set while a check loads and rings: a tick then (inside the error or
    // sound message's modal run) is skipped rather than stacking a second
    // check, box and window on the first.
    bool m_checking = false;
};

// The one timer of the running main window, null outside its life.
extern RemindingTimer* g_remindingTimer;

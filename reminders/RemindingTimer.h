// The reminder timer: once a minute (and once at main-window set-up) it has
// today's reminders loaded and, when something is due and the reminders
// window is not already up, rings and shows the window.
#pragma once

#include <wx/timer.h>

class RemindingTimer : public wxTimer {
public:
    RemindingTimer();

    // One check.  Returns only when the reminders window it showed is closed.
    // A tick that comes while a check is still running is skipped.
    void Notify() override;

private:
    bool m_checking = false;
};

// The one timer of the running main window, null outside its life.
extern RemindingTimer* g_remindingTimer;

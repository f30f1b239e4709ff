#include "reminders/RemindingTimer.h"

#include "app/GlobalConfig.h"
#include "reminders/RemindingDialog.h"
#include "reminders/SoundPlayer.h"

RemindingTimer* g_remindingTimer = nullptr;

RemindingTimer::RemindingTimer() = default;

void RemindingTimer::Notify()
{
    // A tick can still arrive while the main window is being taken down.
    if (m_checking || !g_remindingDialog)
        return;
    m_checking = true;
    const bool due = g_remindingDialog->LoadReminders(wxDateTime::Today());
    if (!due || g_remindingDialog->IsModal()) {
        m_checking = false;
        return;
    }
    // No sound chosen (as delivered) is a silent reminder, not a complaint
    // about a file without a name.
    if (!GlobalConfig::m_remindingFile.empty())
        PlayReminderSound(GlobalConfig::m_remindingFile);
    m_checking = false;
    // The user may have left through the tray while the sound's message was
    // up.
    if (!g_remindingDialog)
        return;
    // GTK does not run a timer's callback again while that callback is
    // still running, and this one is about to wait in the window's modal
    // run: without a fresh start no tick would come, and the open window
    // would never be refreshed.  (The first check at set-up runs before the
    // timer is started; it stays so.)
    if (IsRunning())
        Start();
    g_remindingDialog->ShowModal();
}

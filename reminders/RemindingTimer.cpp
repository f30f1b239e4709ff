#include "reminders/RemindingTimer.h"

#include "app/GlobalConfig.h"
#include "reminders/RemindingDialog.h"
#include "reminders/SoundPlayer.h"

RemindingTimer* g_remindingTimer = nullptr;

RemindingTimer::RemindingTimer() = default;

void RemindingTimer::Notify()
{
    // The toolkit delivers ticks inside modal runs too: without this, a tick
    // arriving while a check waits in a message box or in the reminders
    // window would start a second check on top of it, and every minute
    // another.  A tick can also still arrive while the main window is being
    // taken down.
    if (m_checking || !g_remindingDialog)
        return;
    m_checking = true;
    if (g_remindingDialog->LoadReminders(wxDateTime::Today()) && !g_remindingDialog->IsModal()) {
        // No sound chosen (as delivered) is a silent reminder, not a
        // complaint about a file without a name.
        if (!GlobalConfig::m_remindingFile.empty())
            PlayReminderSound(GlobalConfig::m_remindingFile);
        // (The user may have left through the tray while the sound's
        // message was up.)
        if (g_remindingDialog)
            g_remindingDialog->ShowModal();
    }
    m_checking = false;
}

#include "reminders/RemindingTimer.h"

#include "app/GlobalConfig.h"
#include "reminders/RemindingDialog.h"
#include "reminders/SoundPlayer.h"

RemindingTimer* g_remindingTimer = nullptr;

RemindingTimer::RemindingTimer() = default;

void RemindingTimer::Notify()
{
    // A tick can still arrive while the main window is being taken down.
    if (!g_remindingDialog)
        return;
    const wxDateTime today = wxDateTime::Today();
    if (!g_remindingDialog->LoadReminders(today) || g_remindingDialog->IsModal())
        return;
    PlayReminderSound(GlobalConfig::m_remindingFile);
    g_remindingDialog->ShowModal();
}

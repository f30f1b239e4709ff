// Today's reminders window: one for the life of the main window, hidden
// between showings, always shown modally.  For now it finds the tasks that
// are due and lists nothing; the list, the birthdays and the commands on a
// reminder come with the reminder subsystem.
#pragma once

#include <wx/datetime.h>

#include "reminders/ReminderForms.h"

class RemindingDialog : public UI_RemindingDialog {
public:
    explicit RemindingDialog(wxWindow* parent);

    // Loads what is due on `day` (a local date at 00:00) up to the current
    // time of day; true when at least one reminder was found.
    bool LoadReminders(wxDateTime day);
    void ApplySkin();

protected:
    void OnCloseButton(wxCommandEvent& event) override;

private:
    // A load that starts while an earlier one is still inside its error box
    // (the timer ticks in every modal loop) answers with the earlier result
    // instead of stacking another box every minute.
    bool m_loading = false;
    bool m_lastResult = false;
};

// The one reminders window of the running main window, null outside its life.
extern RemindingDialog* g_remindingDialog;

// Today's reminders window: one for the life of the main window, hidden
// between showings, always shown modally.  It lists the birthdays and the
// task reminders due now under two group rows, and moves a reminder to
// later, clears one or all, or opens the contact or plan behind a row in its
// editor.  What is due and what the commands write are the rules of
// ReminderData; the window shows their results.
#pragma once

#include <wx/datetime.h>
#include <wx/treebase.h>

#include "reminders/UI_RemindingDialog.h"

namespace raz {
class wxTreeListCtrl;
}
class wxSQLite3Database;

class RemindingDialog : public UI_RemindingDialog {
public:
    // The list's columns.  Only the title and the day are shown; the others
    // carry what the commands read back.
    enum Column {
        ColumnNumber,        // running number, on from the birthdays into the tasks
        ColumnKey,           // the record's key; "0" on the root and the groups
        ColumnTitle,         // contact name or plan title
        ColumnDay,           // the day loaded
        ColumnKind,          // "birth" or "task"
        ColumnRemindingDay,  // as stored
        ColumnRemindingTime, // as stored, empty for none
        ColumnCount
    };

    explicit RemindingDialog(wxWindow* parent);
    ~RemindingDialog() override;

    // Rebuilds both groups with what is due on `day` (a local date at 00:00)
    // up to the current minute; true when at least one reminder is listed.
    // The reminder selected before stays selected while it is listed, else
    // the first row is.  Neither shows nor hides the window.
    bool LoadReminders(wxDateTime day);
    // The same at the clock time `now`.
    bool LoadReminders(wxDateTime day, const wxDateTime& now);

    void UpdateButtons();
    void ApplySkin();

    // Retires the reminder of one row on the caller's open connection and
    // removes the row; database errors leave as wxSQLite3Exception.  A row
    // that is no reminder (the root, a group, a null item) is left alone.
    void ClearReminder(wxSQLite3Database& db, wxTreeItemId item);
    // Opens the record of a reminder row in its editor, then reloads the
    // list.
    void OpenItem(wxTreeItemId item);

    raz::wxTreeListCtrl* m_treeList = nullptr;
    wxTreeItemId m_birthdayGroup;
    wxTreeItemId m_taskGroup;

protected:
    void OnRemindLater(wxCommandEvent& event) override;
    void OnClearAll(wxCommandEvent& event) override;
    void OnClear(wxCommandEvent& event) override;
    void OnOpenItem(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

    void OnItemActivated(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);

private:
    void BuildList();
    void ConnectListEvents(bool connect);
    // Whether `item` is a reminder row: its key is neither empty nor "0".
    bool IsReminderRow(const wxTreeItemId& item) const;
    // Moves the focus to the list when `focus`, the window that has it, is
    // one of the buttons that act on a reminder row.
    void TakeFocusFromButtons(const wxWindow* focus);
    wxTreeItemId AddRow(const wxTreeItemId& group, int number, const wxString& key,
                        const wxString& title, const wxString& day, const wxString& kind,
                        const wxString& remindingDay, const wxString& remindingTime);

    // A load that starts while an earlier one is still inside its error box
    // (the timer ticks in every modal loop) answers with the earlier result
    // instead of stacking another box every minute.
    bool m_loading = false;
    bool m_lastResult = false;

    wxDECLARE_EVENT_TABLE();
};

// The one reminders window of the running main window, null outside its life.
extern RemindingDialog* g_remindingDialog;

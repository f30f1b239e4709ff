// The contact editor: loads one contact into the fields of its two detail
// pages, writes them back as an insert or, for a stored contact, an update
// of the fields the user changed (a changed birthday with its next reminder
// day), offers save-and-new and asks before changes are discarded.  For a
// stored contact its third page lists the contact's log, earliest first,
// and adds, edits and deletes entries through the entry editor.  The main
// window's shut-down and the reminder window find it by its window name
// "wn_fellow".
#pragma once

#include <memory>
#include <vector>

#include <wx/treebase.h>

#include "app/ChoiceText.h"
#include "app/TextLimit.h"
#include "contacts/Birthday.h"
#include "contacts/FellowTable.h"
#include "contacts/UI_FellowDialog.h"

// Declared only, so that the windows holding the editor do not take in the
// tree-list control's names (they clash with the toolkit's own control).
namespace raz {
class wxTreeListCtrl;
}

class FellowDialog : public UI_FellowDialog {
public:
    // isEdit 0 with an empty pk for a new contact, 1 with the key of a
    // stored one, loaded here.
    FellowDialog(wxWindow* parent, int isEdit, const wxString& pk);
    ~FellowDialog() override;

    // Columns of the log list; the zero-width ones carry what the page reads
    // back.
    enum ContactColumn {
        ContactColumnRow = 0,
        ContactColumnKey = 1,
        ContactColumnDay = 2,
        ContactColumnType = 3,
        ContactColumnDesc = 4,
        ContactColumnCount = 5
    };

    void ApplySkin();
    // Writes the fields to the database (update or insert).  False when
    // nothing was stored (already reported to the user): the fields keep
    // their edits and stay unsaved.
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    // False for a stored contact that could not be read, which must never be
    // saved over.
    bool IsLoaded() const { return m_loaded; }
    // The stored contact to edit was read for and is not there: deleted
    // since the list that names it was read.  The editor is not to be run.
    bool RecordGone() const { return m_gone; }

    // Reads the log of the contact again and lists it, the earliest entry
    // selected.
    void LoadContacts();
    // Opens the entry editor on the selected entry, then lists the log again.
    void EditContact();
    // 修改 and 删除 act only on a selected stored entry.
    void UpdateContactButtons();

    int m_isEdit;
    // The key of the stored contact shown; empty while a new one is.
    wxString m_pk;
    raz::wxTreeListCtrl* m_contactList = nullptr;
    // Set by every change the user makes to the fields.
    bool m_modified = false;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnFieldChanged(wxCommandEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnNewContact(wxCommandEvent& event) override;
    void OnModifyContact(wxCommandEvent& event) override;
    void OnDeleteContact(wxCommandEvent& event) override;
    void OnSaveAndNew(wxCommandEvent& event) override;
    void OnSave(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

    void OnItemActivated(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);

private:
    void BuildContactList();
    void ConnectListEvents(bool connect);
    void ShowContacts(const std::vector<FellowContactRow>& rows);
    // The key of the selected entry; empty when no entry is selected.
    wxString SelectedContactKey() const;
    void RemoveContactLogPage();
    void Load();
    void ShowRecord(const FellowRecord& fellow);
    FellowRecord ReadForm() const;
    // `unread`: a stored text that names no day, shown as it is while
    // `birthday` is not set.
    void ShowBirthday(const DayNumbers& birthday, bool lunar, const wxString& unread = wxString());
    void ResetForm();

    bool m_loaded = true;
    bool m_gone = false;
    StoredChoice m_importance;
    StoredChoice m_sex;
    StoredChoice m_marriage;
    StoredChoice m_shengxiao;
    StoredChoice m_constellation;
    // The birthday as stored and its kind.  A stored day the picker cannot
    // hold (lunar 2-30, say) or a text that names no day (`1990-13-45`)
    // stays in the field as text; while the user leaves it there it is
    // written back as it was, lunar or solar.
    DayNumbers m_storedBirthday;
    wxString m_storedUnreadBirthday;
    bool m_storedLunar = false;
    // The fields as the record was read, or as last saved: a save writes
    // only what the user changed since, so that what another path stored
    // meanwhile (another editor of the contact, the reminders putting off or
    // clearing its birthday) is not undone.
    FellowRecord m_read;
    // One for each text field, in the order of the field table.
    std::vector<std::unique_ptr<TextLengthLimit>> m_textLimits;

    wxDECLARE_EVENT_TABLE();
};

// The contact editor: loads one contact into the fields of its two detail
// pages, writes them back as an insert or an update (with the birthday's
// next reminder day), offers save-and-new and asks before changes are
// discarded.  The main window's shut-down and the reminder window find it by
// its window name "wn_fellow".
#pragma once

#include <map>
#include <memory>

#include "app/ChoiceText.h"
#include "app/TextLimit.h"
#include "contacts/Birthday.h"
#include "contacts/FellowTable.h"
#include "contacts/UI_FellowDialog.h"

class FellowDialog : public UI_FellowDialog {
public:
    // isEdit 0 with an empty pk for a new contact, 1 with the key of a
    // stored one, loaded here.
    FellowDialog(wxWindow* parent, int isEdit, const wxString& pk);
    ~FellowDialog() override;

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

    int m_isEdit;
    wxString m_pk;
    // Set by every change the user makes to the fields.
    bool m_modified = false;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnFieldChanged(wxCommandEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnSaveAndNew(wxCommandEvent& event) override;
    void OnSave(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    void Load();
    void ShowRecord(const FellowRecord& fellow);
    FellowRecord ReadForm() const;
    void ShowBirthday(const DayNumbers& birthday);
    void ResetForm();

    bool m_loaded = true;
    StoredChoice m_importance;
    StoredChoice m_sex;
    StoredChoice m_marriage;
    StoredChoice m_shengxiao;
    StoredChoice m_constellation;
    // The birthday as stored and the date the picker was given for it.  A
    // stored day the picker cannot show (lunar 2-30, say) is written back as
    // it was while the picker still shows what it was given.
    DayNumbers m_storedBirthday;
    wxDateTime m_shownBirthday;
    // The multi-line fields, whose length the toolkit does not limit on GTK.
    std::map<wxObject*, std::unique_ptr<TextLengthLimit>> m_limits;
};

// The contact-log entry editor: one contact made with a person, its day,
// type and description, written as a new entry of the contact or over the
// entry the log page handed it; save-and-new, and the question before
// changes are discarded.  The main window's shut-down finds it by its window
// name "wn_fellowtouch".
#pragma once

#include "app/TextLimit.h"
#include "contacts/FellowTable.h"
#include "contacts/UI_FellowTouchDialog.h"

class FellowTouchDialog : public UI_FellowTouchDialog {
public:
    // isEdit 0 with an empty pk for a new entry of the contact fellowPk,
    // 1 with the key of a stored entry, which the caller then shows with
    // ShowEntry.
    FellowTouchDialog(wxWindow* parent, const wxString& fellowPk, int isEdit, const wxString& pk);
    ~FellowTouchDialog() override;

    void ApplySkin();
    // Shows a stored entry as the log lists it; it counts as unchanged.
    void ShowEntry(const FellowContactRow& entry);
    // Writes the entry (update or insert).  False when nothing was stored
    // (already reported to the user): the fields keep their edits and stay
    // unsaved.
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    wxString m_pk;
    int m_isEdit;
    wxString m_fellowPk;
    // Set by every change the user makes to the fields.
    bool m_modified = false;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnFieldChanged(wxCommandEvent& event) override;
    void OnSaveAndNew(wxCommandEvent& event) override;
    void OnSave(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    TextLengthLimit m_descLimit;
};

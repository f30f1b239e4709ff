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
    // 1 with the key of a stored entry, read here.
    FellowTouchDialog(wxWindow* parent, const wxString& fellowPk, int isEdit, const wxString& pk);
    ~FellowTouchDialog() override;

    void ApplySkin();
    // Writes the entry: a new one whole, a stored one only where the user
    // changed it.  False when nothing was stored (already reported to the
    // user): the fields keep their edits and stay unsaved.
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    // False for a stored entry that could not be read, which must never be
    // saved over.
    bool IsLoaded() const { return m_loaded; }
    // The stored entry to edit was read for and is not there: deleted since
    // the log was listed.
    bool RecordGone() const { return m_gone; }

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
    void Load();
    FellowContactRecord ReadForm() const;

    TextLengthLimit m_descLimit;
    bool m_loaded = true;
    bool m_gone = false;
    // The fields as the entry was read, or as last saved: a save writes
    // only what the user changed since.  A description stored as text that
    // is no UTF-8 reads as another text than it is, and must not be written
    // back over the stored bytes merely for being shown.
    FellowContactRecord m_shown;
};

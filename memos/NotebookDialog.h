// The memo editor: a new memo or one stored memo, its title, category, day,
// time of day and rich-text body; saving it, save-and-new, and the question
// before changes are thrown away.
#pragma once

#include "memos/MemoTable.h"
#include "memos/UI_NotebookDialog.h"

class NotebookDialog : public UI_NotebookDialog {
public:
    // isEdit 0 with an empty pk for a new memo, 1 with the key of a stored
    // one, which is loaded here.
    NotebookDialog(wxWindow* parent, int isEdit, const wxString& pk);

    void ApplySkin();
    // Writes the memo (update or insert).  False when nothing was stored
    // (already reported to the user): the fields keep their edits and stay
    // unsaved.
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    // False for a stored memo that could not be read, which must never be
    // saved over.
    bool IsLoaded() const { return m_loaded; }

    int m_isEdit;
    wxString m_pk;
    // Set by every change the user makes to the fields, formatting included.
    bool m_modified = false;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnFieldChanged(wxCommandEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnSpinChanged(wxSpinEvent& event) override;
    void OnSaveAndNew(wxCommandEvent& event) override;
    void OnSave(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    void Load();
    void ShowMemo(const MemoRecord& memo);
    void ShowBody(const MemoRecord& memo);
    void ShowNow();
    MemoRecord ReadForm(bool* ok);

    bool m_loaded = true;
    // The stored body could not be read as a document and the editor shows
    // its plain text instead: saving that unasked would replace the stored
    // document, so nothing is written until the user changes something.
    bool m_bodyUnread = false;
};

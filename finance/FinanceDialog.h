// The income and expense entry editor: loads one entry of TFinance or starts
// a new one, checks the amount and stores the entry.
#pragma once

#include "app/ChoiceText.h"
#include "app/TextLimit.h"
#include "finance/FinanceTable.h"
#include "finance/UI_FinanceDialog.h"

class FinanceDialog : public UI_FinanceDialog {
public:
    // isEdit 0 with an empty pk for a new entry, 1 with the key of a stored one.
    FinanceDialog(wxWindow* parent, int isEdit, const wxString& pk);

    void ApplySkin();
    // Checks the amount and writes the entry (update or insert).  False when
    // nothing was stored: the amount was refused (the amount box has the
    // focus) or the database failed; either has been reported, and the form
    // keeps its edits and stays unsaved.
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    // False for a stored entry that could not be read, which must never be
    // saved over.
    bool IsLoaded() const { return m_loaded; }
    // The stored entry to edit was not there when the editor read it
    // (deleted since the list was read): the editor must not be run.
    bool RecordGone() const { return m_recordGone; }
    const wxString& GetPk() const { return m_pk; }

    int m_isEdit;
    wxString m_pk;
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
    FinanceRecord ReadForm() const;
    void ClearForm();

    bool m_loaded = true;
    bool m_recordGone = false;
    // The stored entry as the form showed it at load, or as the last save
    // wrote it: a save writes only the columns that differ (what the user
    // changed), so a value the form cannot show (a NULL type, a day no
    // date) and a column written elsewhere meanwhile stay.
    FinanceRecord m_shown;
    StoredChoice m_type;
    TextLengthLimit m_amountLimit;
    TextLengthLimit m_descLimit;
};

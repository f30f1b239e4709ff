// The income and expense entry editor.  For now it holds no fields, but it
// already answers a close request the way every record editor does, which
// the main window's shut-down relies on.
#pragma once

#include "finance/FinanceForms.h"

class FinanceDialog : public UI_FinanceDialog {
public:
    // isEdit 0 with an empty pk for a new entry, 1 with the key of a stored one.
    FinanceDialog(wxWindow* parent, int isEdit, const wxString& pk);

    void ApplySkin();
    // Writes the record; false when it could not be written (already reported).
    bool Save();
    // Ends the modal run, asking first when there are unsaved changes; false
    // when the editor stays open.
    bool ConfirmClose();

    int m_isEdit;
    wxString m_pk;
    // Set by every change the user makes to the fields.
    bool m_modified = false;

protected:
    void OnClose(wxCloseEvent& event) override;
};

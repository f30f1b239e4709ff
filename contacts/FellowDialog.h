// The contact editor.  For now it holds no fields, but it already answers a
// close request the way every record editor does, which the main window's
// shut-down relies on.
#pragma once

#include "contacts/ContactForms.h"

class FellowDialog : public UI_FellowDialog {
public:
    // isEdit 0 with an empty pk for a new contact, 1 with the key of a stored one.
    FellowDialog(wxWindow* parent, int isEdit, const wxString& pk);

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

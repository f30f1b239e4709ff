// The contact list pane of the main window.  For now an empty panel in the
// program's colours; the list and its search come with the contact editor.
#pragma once

#include "contacts/ContactForms.h"

class FellowPane : public UI_FellowPane {
public:
    explicit FellowPane(wxWindow* parent);

    void ApplySkin();
    void RefreshList() {}
};

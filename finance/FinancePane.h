// The income and expense pane of the main window.  For now an empty panel in
// the program's colours; the list, its filters and totals come with the
// entry editor.
#pragma once

#include "finance/FinanceForms.h"

class FinancePane : public UI_FinancePane {
public:
    explicit FinancePane(wxWindow* parent);

    void ApplySkin();
    void RefreshList() {}
};

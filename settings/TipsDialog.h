// The tips dialog: one tip at a time, starting at a random one, and the
// choice whether it opens at start-up, saved at once.  Ends with 0 on
// "关闭(&C)".  Window name "wn_tips", so the main window's shut-down finds it.
#pragma once

#include <wx/arrstr.h>

#include "settings/UI_TipsDialog.h"

class TipsDialog : public UI_TipsDialog {
public:
    explicit TipsDialog(wxWindow* parent);

protected:
    void OnShowAtStartup(wxCommandEvent& event) override;
    void OnPrevTip(wxCommandEvent& event) override;
    void OnNextTip(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    void ShowTip();
    void ApplySkin();

    wxArrayString m_tips;
    int m_tipCount = 0;
    int m_currentTip = 0;
};

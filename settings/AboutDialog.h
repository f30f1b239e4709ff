// The about box: a picture, the product's identity and a link to the help's
// start page.  Releasing the right mouse button over the picture closes it
// (0); the close box and Escape end it with the cancel code.  Window name
// "wn_about", so the main window's shut-down finds it.
#pragma once

#include "settings/UI_AboutDialog.h"

class AboutDialog : public UI_AboutDialog {
public:
    explicit AboutDialog(wxWindow* parent);

    void ApplySkin();

protected:
    void OnPictureRightUp(wxMouseEvent& event) override;
    void OnWebLink(wxHyperlinkEvent& event) override;
};

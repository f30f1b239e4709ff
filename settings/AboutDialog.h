// The about box: a picture, the product's identity and a link to the help.
// Releasing the right mouse button over the picture closes it.
#pragma once

#include "settings/SettingForms.h"

class AboutDialog : public UI_AboutDialog {
public:
    explicit AboutDialog(wxWindow* parent);

    void ApplySkin();

protected:
    void OnPictureRightUp(wxMouseEvent& event) override;
};

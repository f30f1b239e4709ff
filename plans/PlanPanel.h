// The plan pane of the main window.  For now an empty panel in the program's
// colours; the task tree, its search and commands come with the plan pane's
// own work.
#pragma once

#include <wx/panel.h>

class PlanPanel : public wxPanel {
public:
    explicit PlanPanel(wxWindow* parent);

    void ApplySkin();
};

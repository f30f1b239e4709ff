// The application object: start-up in the program's folder and shut-down.
#pragma once

#include <wx/app.h>

class VarnelApp : public wxApp {
public:
    bool OnInit() override;
};

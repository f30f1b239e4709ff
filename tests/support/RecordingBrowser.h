// Stands in for the desktop's browser while it lives: records the addresses
// the program asks to open instead of opening them.
#pragma once

#include <vector>

#include <wx/string.h>

#include "app/Browser.h"

namespace testsupport {

class RecordingBrowser : public Browser {
public:
    RecordingBrowser() { Browser::SetCurrent(this); }
    ~RecordingBrowser() override { Browser::SetCurrent(nullptr); }
    RecordingBrowser(const RecordingBrowser&) = delete;
    RecordingBrowser& operator=(const RecordingBrowser&) = delete;

    bool Open(const wxString& url) override
    {
        opened.push_back(url);
        return starts;
    }

    std::vector<wxString> opened;
    // False: as a desktop where no browser starts.
    bool starts = true;
};

} // namespace testsupport

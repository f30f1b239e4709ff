// A length limit for text controls that have none of their own (GTK's
// multi-line text): an edit that would pass the limit keeps only as much of
// what it inserted as fits, the way a native limit refuses the rest.
#pragma once

#include <wx/string.h>

struct LimitedText {
    wxString text;
    long caret = 0;  // just after the part of the insertion that was kept
    bool cut = false;
};

// `before` is the text the control held, `after` what it holds now.
LimitedText LimitEdit(const wxString& before, const wxString& after, size_t limit);

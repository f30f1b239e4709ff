// A length limit for text controls that have none of their own (GTK's
// multi-line text): an edit that would pass the limit keeps only as much of
// what it inserted as fits, the way a native limit refuses the rest.
#pragma once

#include <cstddef>

#include <wx/string.h>

class wxTextCtrl;

struct LimitedText {
    wxString text;
    long caret = 0;  // just after the part of the insertion that was kept
    bool cut = false;
};

// `before` is the text the control held, `after` what it holds now.
LimitedText LimitEdit(const wxString& before, const wxString& after, size_t limit);

// Keeps one control within `limit` characters.  The window that owns the
// control calls Changed() from its handler of the control's text event.
class TextLengthLimit {
public:
    TextLengthLimit(wxTextCtrl* control, size_t limit) : m_control(control), m_limit(limit) {}

    void Changed();

private:
    wxTextCtrl* m_control;
    size_t m_limit;
    wxString m_accepted;  // the text as last accepted within the limit
    bool m_pending = false;
};

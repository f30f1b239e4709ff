// The length limit of an editor's text fields, for single-line fields (held
// by the toolkit's own limit) and multi-line ones (GTK's have none: an edit
// that would pass the limit keeps only as much of what it inserted as fits,
// the way a native limit refuses the rest).
//
// The limit stops typing, never a stored text: a text longer than its field
// takes (a file from elsewhere, an older version) is shown whole and written
// back whole.  GTK refuses the whole of such a text in a field with a native
// limit, and a limit counted from an empty field would cut it to length; an
// unrelated save then stored the blank or the cut text over it.  While a
// text is longer than the limit it can only get shorter: typing adds
// nothing, deleting works, and once it is within the limit the limit holds.
//
//     TextLengthLimit title(m_titleText, kTitleLimit);  // a member of the editor
//     title.Show(row.title);                            // on load
//     row.title = m_titleText->GetValue();              // on save
#pragma once

#include <cstddef>

#include <wx/string.h>

class wxCommandEvent;
class wxTextCtrl;

struct LimitedText {
    wxString text;
    long caret = 0;  // just after the part of the insertion that was kept
    bool cut = false;
};

// `before` is the text the control held, `after` what it holds now.  The
// edit may make the text at most `limit` characters long, or no longer than
// `before` where that was longer already.
LimitedText LimitEdit(const wxString& before, const wxString& after, size_t limit);

// Holds one control to `limit` characters of typing.  It follows the
// control's text events itself; the owner shows stored texts through
// Show().  It must not outlive the control.
class TextLengthLimit {
public:
    TextLengthLimit(wxTextCtrl* control, size_t limit);
    ~TextLengthLimit();
    TextLengthLimit(const TextLengthLimit&) = delete;
    TextLengthLimit& operator=(const TextLengthLimit&) = delete;

    // Puts `text` into the control whole, however long, without a text
    // event (it is no edit of the user's).
    void Show(const wxString& text);

private:
    void OnText(wxCommandEvent& event);
    void Changed();
    // Lets a single-line control take `length` characters, or the limit
    // where that is more.
    void AllowNative(size_t length);

    wxTextCtrl* m_control;
    size_t m_limit;
    wxString m_accepted;  // a multi-line text as last accepted
    bool m_pending = false;
};

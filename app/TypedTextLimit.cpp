#include "app/TypedTextLimit.h"

#include <algorithm>
#include <memory>

#include <wx/combobox.h>

#include "app/TextLimit.h"

namespace {

struct TypedText {
    wxString before;  // the text the user's next edit starts from
    bool pending = false;
};

// An edit stands when the text fits, is one of the box's items, or grew no
// longer than it was (a longer value chosen or set by code may be cut
// down by hand).
bool Stands(wxComboBox* combo, const wxString& before, const wxString& text, size_t limit)
{
    return text.length() <= limit || text.length() <= before.length()
           || combo->FindString(text, true) != wxNOT_FOUND;
}

void CutBack(wxComboBox* combo, TypedText& typed, size_t limit)
{
    const wxString now = combo->GetValue();
    if (!Stands(combo, typed.before, now, limit)) {
        if (typed.before.length() >= limit) {
            // Full already: the insertion is refused whole, the caret stays
            // where it began.
            const long grown = long(now.length() - typed.before.length());
            const long caret = combo->GetInsertionPoint() - grown;
            combo->ChangeValue(typed.before);
            combo->SetInsertionPoint(std::clamp(caret, 0L, long(typed.before.length())));
        } else {
            const LimitedText limited = LimitEdit(typed.before, now, limit);
            combo->ChangeValue(limited.text);
            combo->SetInsertionPoint(limited.caret);
        }
    }
    typed.before = combo->GetValue();
}

} // namespace

void LimitTypedText(wxComboBox* combo, size_t limit)
{
    auto typed = std::make_shared<TypedText>();
    typed->before = combo->GetValue();

    // Code changes the text without a text event (ChangeValue, and on GTK
    // SetSelection): what the box shows when the user comes to it is where
    // the user's edits start.
    combo->Bind(wxEVT_SET_FOCUS, [combo, typed](wxFocusEvent& event) {
        event.Skip();
        if (!typed->pending)
            typed->before = combo->GetValue();
    });

    combo->Bind(wxEVT_TEXT, [combo, limit, typed](wxCommandEvent& event) {
        event.Skip();
        if (typed->pending)
            return;
        const wxString now = combo->GetValue();
        if (Stands(combo, typed->before, now, limit)) {
            typed->before = now;
            return;
        }
        // GTK reports the change while it is still inserting: the text can
        // only be cut back once the insertion is over.
        typed->pending = true;
        combo->CallAfter([combo, limit, typed] {
            typed->pending = false;
            CutBack(combo, *typed, limit);
        });
    });
}

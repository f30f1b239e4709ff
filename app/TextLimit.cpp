#include "app/TextLimit.h"

#include <algorithm>

#include <wx/textctrl.h>

LimitedText LimitEdit(const wxString& before, const wxString& after, size_t limit)
{
    LimitedText result;
    result.text = after;
    result.caret = long(after.length());
    if (after.length() <= limit)
        return result;
    result.cut = true;

    // The edit replaced the middle of `before` by the middle of `after`.
    size_t prefix = 0;
    const size_t common = std::min(before.length(), after.length());
    while (prefix < common && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < common - prefix
           && before[before.length() - 1 - suffix] == after[after.length() - 1 - suffix])
        ++suffix;

    const size_t inserted = after.length() - prefix - suffix;
    const size_t kept = prefix + suffix;
    if (kept >= limit) {
        // Already too long without the insertion (text put in from outside).
        result.text = after.Left(limit);
        result.caret = long(limit);
        return result;
    }
    const size_t room = std::min(inserted, limit - kept);
    result.text = after.Left(prefix) + after.Mid(prefix, room) + after.Right(suffix);
    result.caret = long(prefix + room);
    return result;
}

// GTK reports the change while it is still inserting: the text can only be
// cut back once the insertion is over.
void TextLengthLimit::Changed()
{
    if (m_pending)
        return;
    if (size_t(m_control->GetLastPosition()) <= m_limit) {
        m_accepted = m_control->GetValue();
        return;
    }
    m_pending = true;
    m_control->CallAfter([this] {
        m_pending = false;
        const LimitedText limited = LimitEdit(m_accepted, m_control->GetValue(), m_limit);
        if (limited.cut) {
            m_control->ChangeValue(limited.text);
            m_control->SetInsertionPoint(limited.caret);
        }
        m_accepted = limited.text;
    });
}

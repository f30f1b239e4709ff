#include "app/TextLimit.h"

#include <algorithm>

#include <wx/textctrl.h>

LimitedText LimitEdit(const wxString& before, const wxString& after, size_t limit)
{
    LimitedText result;
    result.text = after;
    result.caret = long(after.length());
    const size_t cap = std::max(limit, before.length());
    if (after.length() <= cap)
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

    // What `before` kept is never more than `before`, so never past the cap.
    const size_t inserted = after.length() - prefix - suffix;
    const size_t room = std::min(inserted, cap - (prefix + suffix));
    result.text = after.Left(prefix) + after.Mid(prefix, room) + after.Right(suffix);
    result.caret = long(prefix + room);
    return result;
}

TextLengthLimit::TextLengthLimit(wxTextCtrl* control, size_t limit)
    : m_control(control), m_limit(limit), m_accepted(control->GetValue())
{
    AllowNative(m_accepted.length());
    m_control->Bind(wxEVT_TEXT, &TextLengthLimit::OnText, this);
}

TextLengthLimit::~TextLengthLimit()
{
    m_control->Unbind(wxEVT_TEXT, &TextLengthLimit::OnText, this);
}

void TextLengthLimit::Show(const wxString& text)
{
    // Room first: GTK would refuse the whole text.
    AllowNative(text.length());
    m_control->ChangeValue(text);
    m_accepted = text;
}

void TextLengthLimit::OnText(wxCommandEvent& event)
{
    event.Skip();
    Changed();
}

void TextLengthLimit::AllowNative(size_t length)
{
    // Never below the text the control holds: GTK would cut it.
    if (!m_control->IsMultiLine())
        m_control->SetMaxLength(std::max(m_limit, length));
}

// GTK reports the change while it is still inserting: a multi-line text can
// only be cut back once the insertion is over.
void TextLengthLimit::Changed()
{
    const size_t length = size_t(m_control->GetLastPosition());
    if (!m_control->IsMultiLine()) {
        // The native limit refuses what would pass it; it comes down as an
        // over-long text is shortened.
        AllowNative(length);
        return;
    }
    if (m_pending)
        return;
    if (length <= std::max(m_limit, m_accepted.length())) {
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

#include "memos/LinkTarget.h"

namespace {

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The length of the scheme that `text` starts with (letters, then letters,
// digits, '+', '-' and '.', up to a ':'), or 0 when it has none.
size_t SchemeLength(const wxString& text)
{
    if (text.empty() || !IsAsciiLetter(text[0]))
        return 0;
    for (size_t i = 1; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c == ':')
            return i;
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return 0;
}

// "example.com:8080/a" reads like a scheme "example.com", but a colon
// followed by digits and then the end, a path, a query or a fragment is a
// host's port.
bool StartsWithPort(const wxString& rest)
{
    size_t digits = 0;
    while (digits < rest.length() && IsAsciiDigit(rest[digits]))
        ++digits;
    return digits > 0
           && (digits == rest.length() || rest[digits] == '/' || rest[digits] == '?'
               || rest[digits] == '#');
}

} // namespace

wxString BrowsableLink(const wxString& link)
{
    wxString text = link;
    text.Trim(true).Trim(false);
    for (wxUniChar c : text)
        if (c < 0x20 || c == 0x7f)
            return wxString();

    const size_t length = SchemeLength(text);
    if (length == 0)
        return text.empty() ? wxString() : "http://" + text;

    const wxString scheme = text.Left(length).Lower();
    const wxString rest = text.Mid(length + 1);
    if (scheme == "http" || scheme == "https" || scheme == "ftp") {
        wxString host = rest;
        while (host.StartsWith("/", &host)) {
        }
        return host.empty() ? wxString() : text;
    }
    if (scheme == "mailto")
        return rest.empty() ? wxString() : text;
    if (StartsWithPort(rest))
        return "http://" + text;
    return wxString();
}

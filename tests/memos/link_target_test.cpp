// Which links of a memo a click may open, and as what.
#include <gtest/gtest.h>

#include "memos/LinkTarget.h"

namespace {

struct Case {
    const wchar_t* link;
    const wchar_t* opened;  // empty: not opened
};

TEST(LinkTarget, OnlyWebAndMailAddressesOpen)
{
    const Case cases[] = {
        {L"https://example.com/a?b=1", L"https://example.com/a?b=1"},
        {L"http://example.com", L"http://example.com"},
        {L"ftp://files.example.com/x.zip", L"ftp://files.example.com/x.zip"},
        {L"mailto:someone@example.com", L"mailto:someone@example.com"},
        // Schemes in any case, kept as typed.
        {L"HTTPS://Example.com", L"HTTPS://Example.com"},
        {L"MailTo:a@b.cn", L"MailTo:a@b.cn"},
        // Without a scheme: a web address.
        {L"abc", L"http://abc"},
        {L"www.example.com", L"http://www.example.com"},
        {L"例子.中国/路径", L"http://例子.中国/路径"},
        {L"someone@example.com", L"http://someone@example.com"},
        // A host and its port look like a scheme and are not one.
        {L"example.com:8080", L"http://example.com:8080"},
        {L"localhost:80/a?b#c", L"http://localhost:80/a?b#c"},
        // Blanks around the link are not part of it.
        {L"  https://example.com \t", L"https://example.com"},
        // Local files and everything the desktop hands to other programs.
        {L"file:///etc/passwd", L""},
        {L"FILE:///etc/passwd", L""},
        {L"javascript:alert(1)", L""},
        {L"data:text/html,<b>x</b>", L""},
        {L"smb://server/share", L""},
        {L"C:\\Windows\\notepad.exe", L""},
        {L"c:/x", L""},
        {L"localhost:abc", L""},
        {L"vbscript:msgbox", L""},
        // An allowed scheme with nothing to open.
        {L"http://", L""},
        {L"https:", L""},
        {L"mailto:", L""},
        // Nothing, or text that no browser should see.
        {L"", L""},
        {L"   ", L""},
        {L"http://example.com/\nfile:///etc/passwd", L""},
        {L"abc\x7f", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrowsableLink(c.link), wxString(c.opened)) << wxString(c.link).utf8_str();
}

} // namespace

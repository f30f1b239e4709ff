// The stored form of the start-up password.
#include <gtest/gtest.h>

#include "app/Password.h"

TEST(Password, HashedFormIsSaltedAndRecognisable)
{
    const wxString plain = L"秘密 Secret1";
    const wxString a = HashPassword(plain);
    const wxString b = HashPassword(plain);
    EXPECT_TRUE(a.StartsWith("pbkdf2-sha256$")) << a;
    EXPECT_TRUE(IsPasswordHash(a));
    EXPECT_FALSE(a.Contains("Secret1"));
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_TRUE(PasswordMatches(plain, a));
    EXPECT_TRUE(PasswordMatches(plain, b));

    // No password stays no password.
    EXPECT_EQ(HashPassword(""), "");
}

TEST(Password, OnlyTheExactTextMatches)
{
    struct Case {
        const wchar_t* password;
        const wchar_t* typed;
        bool matches;
    };
    const Case cases[] = {
        {L"secret", L"secret", true},
        {L"secret", L"Secret", false},
        {L"secret", L"secret ", false},
        {L"secret", L" secret", false},
        {L"secret", L"", false},
        {L"secret", L"secre", false},
        {L"密码", L"密码", true},
        {L"密码", L"密", false},
        {L"", L"", true},
        {L"", L"x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.password) + " / " + c.typed);
        // Hashed rows and plain-text rows of older versions alike.
        EXPECT_EQ(PasswordMatches(c.typed, HashPassword(c.password)), c.matches);
        EXPECT_EQ(PasswordMatches(c.typed, c.password), c.matches);
    }
}

TEST(Password, MalformedHashesCountAsPlainText)
{
    const wxString good = HashPassword("abc");
    const wxString parts = good.AfterFirst('$');  // iterations$salt$hash
    const wxString salt = parts.AfterFirst('$').BeforeFirst('$');
    const wxString hash = parts.AfterLast('$');
    const wxString rows[] = {
        "pbkdf2-sha256$",
        "pbkdf2-sha256$1000$" + salt,
        "pbkdf2-sha256$x$" + salt + "$" + hash,
        "pbkdf2-sha256$0$" + salt + "$" + hash,
        // So many rounds that a login would hang: refused as a hash.
        "pbkdf2-sha256$4000000000$" + salt + "$" + hash,
        "pbkdf2-sha256$1000$" + salt + "$" + hash.Upper(),
        "pbkdf2-sha256$1000$" + salt + "$" + hash + "0",
        "pbkdf2-sha256$1000$$" + hash,
        "pbkdf2-sha256$1000$" + salt + "$" + hash + "$x",
    };
    for (const wxString& row : rows) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(IsPasswordHash(row));
        EXPECT_FALSE(PasswordMatches("abc", row));
        EXPECT_TRUE(PasswordMatches(row, row));
    }
}

#include "app/Password.h"

#include <cstring>
#include <string>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <wx/arrstr.h>

namespace {

const char kPrefix[] = "pbkdf2-sha256$";
// Slow on purpose: a copied database file should not give the password away
// to a quick search.  Stored with each hash, so it can be raised later.
const unsigned long kIterations = 600000;
const size_t kSaltBytes = 16;
const size_t kHashBytes = 32;
// Keeps a crafted row from stalling the login for minutes.
const unsigned long kMaxIterations = 10000000;

std::string ToHex(const unsigned char* bytes, size_t n)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

int HexDigit(wxUniChar c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a') + 10;
    return -1;
}

bool FromHex(const wxString& text, std::vector<unsigned char>* out)
{
    if (text.empty() || text.length() % 2 != 0)
        return false;
    out->clear();
    for (size_t i = 0; i < text.length(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out->push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

bool Derive(const wxString& plain, const unsigned char* salt, size_t saltLen, unsigned long iterations,
            unsigned char* out, size_t outLen)
{
    const wxScopedCharBuffer utf8 = plain.utf8_str();
    return PKCS5_PBKDF2_HMAC(utf8.data(), int(utf8.length()), salt, int(saltLen), int(iterations),
                             EVP_sha256(), int(outLen), out) == 1;
}

struct ParsedHash {
    unsigned long iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
};

bool Parse(const wxString& stored, ParsedHash* parsed)
{
    if (!stored.StartsWith(wxString::FromAscii(kPrefix)))
        return false;
    wxArrayString parts = wxSplit(stored.Mid(std::strlen(kPrefix)), '$', '\0');
    if (parts.size() != 3)
        return false;
    if (!parts[0].ToULong(&parsed->iterations) || parsed->iterations == 0 ||
        parsed->iterations > kMaxIterations)
        return false;
    return FromHex(parts[1], &parsed->salt) && FromHex(parts[2], &parsed->hash) &&
           parsed->salt.size() >= 8 && parsed->salt.size() <= 64 && parsed->hash.size() >= 16 &&
           parsed->hash.size() <= 64;
}

} // namespace

wxString HashPassword(const wxString& plain)
{
    if (plain.empty())
        return wxString();
    unsigned char salt[kSaltBytes];
    unsigned char hash[kHashBytes];
    if (RAND_bytes(salt, int(sizeof salt)) != 1 ||
        !Derive(plain, salt, sizeof salt, kIterations, hash, sizeof hash))
        return wxString();
    return wxString::Format("%s%lu$%s$%s", kPrefix, kIterations, ToHex(salt, sizeof salt),
                            ToHex(hash, sizeof hash));
}

bool IsPasswordHash(const wxString& stored)
{
    ParsedHash parsed;
    return Parse(stored, &parsed);
}

bool PasswordMatches(const wxString& typed, const wxString& stored)
{
    ParsedHash parsed;
    if (!Parse(stored, &parsed))
        return typed == stored;  // a plain-text row from an older version
    std::vector<unsigned char> hash(parsed.hash.size());
    if (!Derive(typed, parsed.salt.data(), parsed.salt.size(), parsed.iterations, hash.data(),
                hash.size()))
        return false;
    return CRYPTO_memcmp(hash.data(), parsed.hash.data(), hash.size()) == 0;
}

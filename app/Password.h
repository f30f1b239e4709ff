// The start-up password as it is kept in TConfig.
//
// A stored password is a salted PBKDF2-HMAC-SHA256 hash with a recognisable
// prefix.  Databases carried over from older versions hold the password as
// plain text; such rows are still accepted until the password is next
// changed.  An empty stored value means "no password".
#pragma once

#include <wx/string.h>

// The form to store: empty for an empty password (no password), otherwise
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh random
// salt.  Empty as well if the system cannot give random bytes; callers then
// must not store anything (IsPasswordHash tells them).
wxString HashPassword(const wxString& plain);

// True when `stored` has the hashed form.
bool IsPasswordHash(const wxString& stored);

// True when `typed` is the password `stored` stands for: the same characters,
// case and blanks included.  `stored` may be hashed or plain text.
bool PasswordMatches(const wxString& typed, const wxString& stored);

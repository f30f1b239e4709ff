// Whether bytes are UTF-8 by the letter of its rules.  The toolkit's own
// conversion is lenient: it takes overlong forms and code points above
// U+10FFFF, and what it then makes of them no later step can read.
#pragma once

#include <cstddef>

// True when `bytes` is a whole sequence of shortest-form UTF-8 characters,
// none of them a surrogate (U+D800 to U+DFFF), above U+10FFFF or U+0000.
// Stray or missing continuation bytes, a character cut off at the end and
// the bytes C0, C1 and F5 to FF fail.
bool IsStrictUtf8(const char* bytes, size_t size);

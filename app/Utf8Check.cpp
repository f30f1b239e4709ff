#include "app/Utf8Check.h"

bool IsStrictUtf8(const char* bytes, size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + size;
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead == 0)
            return false;
        if (lead < 0x80)
            continue;
        // The lead byte gives the length and the range the first
        // continuation byte may take: narrower than 80..BF where a wider
        // one would allow an overlong form (E0, F0), a surrogate (ED) or a
        // code point above U+10FFFF (F4).
        size_t continuations;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            continuations = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            continuations = 2;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            continuations = 3;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        } else {
            // A continuation byte with no lead, C0 and C1 (only ever
            // overlong), or F5 and above (beyond U+10FFFF).
            return false;
        }
        if (size_t(end - p) < continuations)
            return false;
        if (*p < low || *p > high)
            return false;
        for (size_t i = 1; i < continuations; ++i) {
            if (p[i] < 0x80 || p[i] > 0xbf)
                return false;
        }
        p += continuations;
    }
    return true;
}

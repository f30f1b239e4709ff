#include "finance/Money.h"

#include <cmath>
#include <limits>

#include <wx/xlocale.h>

namespace money {

namespace {

const int kMaxWholeDigits = 10;
const int kMaxDecimals = 2;

bool IsAsciiDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiBlank(wxUniChar c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

Fen Saturated(Fen a, Fen b)
{
    Fen sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Fen>::max() : std::numeric_limits<Fen>::min();
}

// The database's reading of a text that is not an amount: the longest
// leading decimal number (sign, digits, point, exponent) after blanks.
Fen LooseFen(const wxString& text)
{
    size_t i = 0;
    const size_t n = text.length();
    while (i < n && IsAsciiBlank(text[i]))
        ++i;
    const size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && IsAsciiDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsAsciiDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && IsAsciiDigit(text[j])) {
            while (j < n && IsAsciiDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // Read as the C locale's strtod reads it, out of range included: a
    // number beyond a double is infinity, as the database reads it, and is
    // capped below like any large amount (ToCDouble calls it no number at
    // all, and 1e400 counted as 0).  One too small for a double is 0.
    const wxString number = text.Mid(start, i - start);
    const double yuan = wxStrtod_l(number.wc_str(), nullptr, wxCLocale);
    const double fen = yuan * 100.0;
    if (!(std::fabs(fen) < double(kMaxFen)))  // also NaN
        return fen < 0 ? -kMaxFen : kMaxFen;
    return Fen(std::llround(fen));
}

} // namespace

bool IsValidAmount(const wxString& text)
{
    size_t i = 0;
    const size_t n = text.length();
    int whole = 0;
    while (i < n && IsAsciiDigit(text[i]) && whole <= kMaxWholeDigits)
        ++i, ++whole;
    if (whole > kMaxWholeDigits)
        return false;
    if (i == n)
        return true;
    if (text[i] != '.')
        return false;
    ++i;
    int decimals = 0;
    while (i < n && IsAsciiDigit(text[i]))
        ++i, ++decimals;
    return i == n && decimals <= kMaxDecimals;
}

Fen ToFen(const wxString& stored)
{
    if (!IsValidAmount(stored))
        return LooseFen(stored);
    Fen fen = 0;
    size_t i = 0;
    for (; i < stored.length() && stored[i] != '.'; ++i)
        fen = fen * 10 + (stored[i].GetValue() - '0');
    int decimals = 0;
    if (i < stored.length())
        for (++i; i < stored.length(); ++i, ++decimals)
            fen = fen * 10 + (stored[i].GetValue() - '0');
    for (; decimals < kMaxDecimals; ++decimals)
        fen *= 10;
    return fen;
}

wxString FormatAmount(Fen fen)
{
    // Unsigned, so that the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        fen < 0 ? std::uint64_t(0) - std::uint64_t(fen) : std::uint64_t(fen);
    const wxString text = wxString::Format("%s%llu.%02u", fen < 0 ? "-" : "",
                                           (unsigned long long)(magnitude / 100),
                                           unsigned(magnitude % 100));
    const size_t width = 10;
    return text.length() < width ? wxString(' ', width - text.length()) + text : text;
}

wxString FormatTotal(Fen fen)
{
    return wxS(" ") + FormatAmount(fen) + wxS(" ");
}

void Totals::Add(bool isIncome, Fen amount)
{
    Fen& sum = isIncome ? income : expense;
    sum = Saturated(sum, amount);
}

Fen Totals::Difference() const
{
    if (expense == std::numeric_limits<Fen>::min())
        return Saturated(Saturated(income, std::numeric_limits<Fen>::max()), 1);
    return Saturated(income, -expense);
}

} // namespace money

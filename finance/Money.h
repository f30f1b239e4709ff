// Amounts of money.  An entry keeps its amount as the text the user typed
// (280.50 keeps its zero); every sum is taken in whole fen, hundredths of a
// yuan, in 64-bit integers.  Summing floating-point yuan made 0.30 - 0.10 -
// 0.20 show "-0.00" and let long columns of amounts drift off the fen.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace money {

using Fen = std::int64_t;

// An amount the entry editor accepts: up to ten ASCII digits, then
// optionally a point and up to two digits; the empty text and a lone point
// count as 0.  The whole text must have this form: no sign, blank, line
// break, separator or full-width digit anywhere.
bool IsValidAmount(const wxString& text);

// The amount a stored text stands for.  A valid amount is read exactly.
// Anything else was not written by the editor; it is read the way the
// database reads a text as a number (the leading decimal number after any
// blanks, 0 when there is none), rounded to the fen and kept within
// ±kMaxFen.
Fen ToFen(const wxString& stored);

// Far above any amount the editor accepts (ten digits of yuan), far below
// what 64 bits hold.
const Fen kMaxFen = Fen(1000000000000000);  // 10^15 fen

// Yuan with two decimals, right-aligned in ten characters (wider only when
// the number needs it), like printf's "%10.2f".
wxString FormatAmount(Fen fen);

// The sums of the listed entries.  Every sum saturates at the 64-bit limits
// rather than wrapping round.
struct Totals {
    Fen income = 0;
    Fen expense = 0;

    void Add(bool isIncome, Fen amount);
    Fen Difference() const;
};

// A total as the pane shows it: FormatAmount with one blank on either side.
wxString FormatTotal(Fen fen);

} // namespace money

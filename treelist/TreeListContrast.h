// How well a text colour reads on a fill, by the contrast ratio of the Web
// Content Accessibility Guidelines (relative luminance, sRGB).
#pragma once

#include <vector>

#include <wx/colour.h>

namespace raz {

// From 1 (the same luminance) to 21 (black on white); alpha is ignored.
double ContrastRatio(const wxColour& a, const wxColour& b);

// The first of `candidates` whose contrast on `fill` is at least `least`;
// when none reaches it, the one of the most contrast (the first of equals).
wxColour ReadableOn(const wxColour& fill, const std::vector<wxColour>& candidates, double least);

} // namespace raz

#include "treelist/TreeListContrast.h"

#include <algorithm>
#include <cmath>

namespace raz {

namespace {

double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& c)
{
    return 0.2126 * Linear(c.Red()) + 0.7152 * Linear(c.Green()) + 0.0722 * Linear(c.Blue());
}

} // namespace

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

wxColour ReadableOn(const wxColour& fill, const std::vector<wxColour>& candidates, double least)
{
    wxColour best;
    double bestRatio = 0;
    for (const wxColour& c : candidates) {
        if (!c.IsOk())
            continue;
        const double ratio = ContrastRatio(c, fill);
        if (ratio >= least)
            return c;
        if (ratio > bestRatio) {
            best = c;
            bestRatio = ratio;
        }
    }
    return best;
}

} // namespace raz

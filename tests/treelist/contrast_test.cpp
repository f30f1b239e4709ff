// The contrast of a text colour on a fill, and the choice of a text colour
// that reads on a selection's fill under any theme.
#include <vector>

#include <gtest/gtest.h>

#include <wx/gdicmn.h>

#include "treelist/TreeListContrast.h"

using raz::ContrastRatio;
using raz::ReadableOn;

TEST(Contrast, RatioOfKnownPairs)
{
    const struct {
        wxColour a, b;
        double ratio;
    } cases[] = {
        {*wxBLACK, *wxWHITE, 21.0},
        {*wxWHITE, *wxBLACK, 21.0},
        {wxColour(205, 199, 194), wxColour(205, 199, 194), 1.0},
        // GTK's default theme: white on its light grey shadow colour, and on
        // its blue selection.
        {*wxWHITE, wxColour(205, 199, 194), 1.674},
        {*wxWHITE, wxColour(53, 132, 228), 3.769},
        {*wxBLACK, wxColour(119, 119, 119), 4.690},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.001)
            << c.a.GetAsString().utf8_string() << " on " << c.b.GetAsString().utf8_string();
}

TEST(Contrast, FirstCandidateThatReadsElseTheBest)
{
    const wxColour lightGrey(205, 199, 194), darkGrey(60, 60, 60), done(208, 208, 208);
    const struct {
        const char* what;
        wxColour fill;
        std::vector<wxColour> candidates;
        double least;
        wxColour chosen;
    } cases[] = {
        {"light theme: the list's black text", lightGrey, {*wxWHITE, *wxBLACK, *wxWHITE}, 3.77,
         *wxBLACK},
        {"dark theme: the selection's own white", darkGrey, {*wxWHITE, *wxBLACK}, 3.77, *wxWHITE},
        {"a grey row text reads no better than white", lightGrey, {*wxWHITE, done, *wxBLACK, *wxWHITE},
         3.77, *wxBLACK},
        {"the least reached counts", *wxWHITE, {*wxWHITE, *wxBLACK}, 20.9, *wxBLACK},
        {"none reaches: the most contrast", wxColour(119, 119, 119), {*wxWHITE, *wxBLACK}, 21.0,
         *wxBLACK},
        {"an unset colour is no candidate", lightGrey, {wxNullColour, *wxWHITE}, 3.77, *wxWHITE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableOn(c.fill, c.candidates, c.least), c.chosen) << c.what;
}

// A length limit for the text typed or pasted into an editable combo box.
// The toolkit's own limit (SetMaxLength) will not do on GTK: it refuses a
// longer text put in whole, so a longer value chosen from the box's list or
// set by code would show nothing.
#pragma once

#include <cstddef>

class wxComboBox;

// From now on an edit of `combo` that would pass `limit` characters keeps
// only as much of what it inserted as fits.  A value that is one of the
// box's items, or that code puts in with ChangeValue, stays whole.
void LimitTypedText(wxComboBox* combo, size_t limit);

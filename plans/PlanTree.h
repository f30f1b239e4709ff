// Where each listed plan hangs in the plan pane's tree, worked out from the
// keys and parent links of the listed rows alone.
#pragma once

#include <vector>

#include <wx/string.h>

struct PlanTreeShape {
    // For each row, the row it hangs under, or -1 for the top level.
    std::vector<int> parent;
    // The rows in the order to append them: every parent before its
    // children, and the children of one parent (and the top level) in the
    // rows' own order.
    std::vector<int> order;
};

// `keys[i]` and `parents[i]` describe row i.  A row hangs under the listed
// row whose key equals its parent text exactly; a row whose parent is not
// listed stays at the top level, and so does every row on a loop of parent
// links (a row that is its own ancestor), which a database changed by other
// means can hold.
PlanTreeShape ShapePlanTree(const std::vector<wxString>& keys,
                            const std::vector<wxString>& parents);

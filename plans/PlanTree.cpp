#include "plans/PlanTree.h"

#include <unordered_map>

#include <wx/hashmap.h>

PlanTreeShape ShapePlanTree(const std::vector<wxString>& keys,
                            const std::vector<wxString>& parents)
{
    const int count = int(keys.size());
    PlanTreeShape shape;
    shape.parent.assign(count, -1);

    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> rowOfKey;
    rowOfKey.reserve(keys.size());
    for (int i = 0; i < count; ++i)
        rowOfKey.emplace(keys[i], i);
    for (int i = 0; i < count; ++i) {
        if (parents[i].empty())
            continue;
        const auto found = rowOfKey.find(parents[i]);
        if (found != rowOfKey.end())
            shape.parent[i] = found->second;
    }

    // Follow each row's chain of parents once.  Meeting a row of the chain
    // being followed means a loop: the rows on it go to the top level, and
    // whatever hangs below them keeps its place.
    enum State : char { Unseen, OnPath, Done };
    std::vector<State> state(count, Unseen);
    std::vector<int> path;
    for (int start = 0; start < count; ++start) {
        path.clear();
        int row = start;
        while (row >= 0 && state[row] == Unseen) {
            state[row] = OnPath;
            path.push_back(row);
            row = shape.parent[row];
        }
        if (row >= 0 && state[row] == OnPath) {
            for (size_t i = path.size(); i-- > 0;) {
                shape.parent[path[i]] = -1;
                if (path[i] == row)
                    break;
            }
        }
        for (int r : path)
            state[r] = Done;
    }

    // Children in the rows' order; the top level first, then level by
    // level, so every parent comes before its children.
    std::vector<int> firstChild(count, -1), lastChild(count, -1), nextSibling(count, -1);
    shape.order.reserve(keys.size());
    for (int i = 0; i < count; ++i) {
        const int p = shape.parent[i];
        if (p < 0) {
            shape.order.push_back(i);
        } else {
            if (lastChild[p] < 0)
                firstChild[p] = i;
            else
                nextSibling[lastChild[p]] = i;
            lastChild[p] = i;
        }
    }
    for (size_t k = 0; k < shape.order.size(); ++k)
        for (int c = firstChild[shape.order[k]]; c >= 0; c = nextSibling[c])
            shape.order.push_back(c);
    return shape;
}

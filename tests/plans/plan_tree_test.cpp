// The shape of the plan pane's task tree from the listed rows' keys and
// parent links: nesting at any depth, the rows' own order among siblings,
// missing parents, and parent links that loop.
#include <functional>

#include <gtest/gtest.h>

#include "plans/PlanTree.h"

namespace {

// The tree as text: keys in append order, children in brackets, e.g.
// "1[2[3],4],5".  Built from `parent` and checked against `order`.
std::string Outline(const std::vector<wxString>& keys, const PlanTreeShape& shape)
{
    std::vector<std::vector<int>> children(keys.size());
    std::vector<int> top;
    std::vector<bool> appended(keys.size(), false);
    for (int r : shape.order) {
        const int p = shape.parent[r];
        EXPECT_TRUE(p < 0 || appended[p]) << "row " << r << " comes before its parent";
        EXPECT_FALSE(appended[r]) << "row " << r << " appended twice";
        appended[r] = true;
        (p < 0 ? top : children[p]).push_back(r);
    }
    EXPECT_EQ(shape.order.size(), keys.size());
    std::function<std::string(const std::vector<int>&)> list = [&](const std::vector<int>& rows) {
        std::string text;
        for (int r : rows) {
            if (!text.empty())
                text += ",";
            text += keys[r].utf8_string();
            if (!children[r].empty())
                text += "[" + list(children[r]) + "]";
        }
        return text;
    };
    return list(top);
}

struct Row {
    const char* key;
    const char* parent;
};

struct Case {
    const char* name;
    std::vector<Row> rows;  // in query order
    const char* outline;
};

} // namespace

TEST(PlanTreeShape, RowsHangUnderTheirListedParents)
{
    const Case cases[] = {
        {"flat", {{"1", ""}, {"2", ""}, {"3", ""}}, "1,2,3"},
        {"empty", {}, ""},
        {"children before their parent keep their order",
         {{"5", "9"}, {"6", ""}, {"7", "9"}, {"9", ""}},
         "6,9[5,7]"},
        {"three levels, deepest first",
         {{"3", "2"}, {"2", "1"}, {"1", ""}, {"4", "1"}},
         "1[2[3],4]"},
        {"parent not listed: top level, in its place",
         {{"1", ""}, {"2", "77"}, {"3", "2"}, {"4", ""}},
         "1,2[3],4"},
        {"parent text must match the key exactly",
         {{"12", ""}, {"1", "012"}, {"2", "12 "}, {"3", "12"}},
         "12[3],1,2"},
        {"own parent", {{"1", "1"}, {"2", "1"}}, "1[2]"},
        {"two rows parents of each other; what hangs below keeps its place",
         {{"1", "2"}, {"2", "1"}, {"3", "2"}, {"4", "3"}},
         "1,2[3[4]]"},
        {"a chain leading into a loop hangs below it",
         {{"9", "8"}, {"8", "7"}, {"7", "6"}, {"6", "7"}},
         "7[8[9]],6"},
        {"long loop", {{"1", "3"}, {"2", "1"}, {"3", "2"}, {"4", ""}}, "1,2,3,4"},
    };
    for (const Case& c : cases) {
        std::vector<wxString> keys, parents;
        for (const Row& r : c.rows) {
            keys.push_back(r.key);
            parents.push_back(r.parent);
        }
        EXPECT_EQ(Outline(keys, ShapePlanTree(keys, parents)), c.outline) << c.name;
    }
}

TEST(PlanTreeShape, DeepChainsAndManyRows)
{
    // A chain 100,000 deep listed leaf first, and the same number of rows
    // in a loop: neither recurses nor takes long.
    const int n = 100000;
    std::vector<wxString> keys(n), chain(n), loop(n);
    for (int i = 0; i < n; ++i) {
        keys[i] = wxString::Format("%d", n - i);
        chain[i] = i + 1 < n ? wxString::Format("%d", n - i - 1) : wxString();
        loop[i] = wxString::Format("%d", i + 1 < n ? n - i - 1 : n);
    }
    const PlanTreeShape deep = ShapePlanTree(keys, chain);
    ASSERT_EQ(deep.order.size(), size_t(n));
    EXPECT_EQ(deep.order.front(), n - 1);
    EXPECT_EQ(deep.order.back(), 0);
    EXPECT_EQ(deep.parent[0], 1);
    EXPECT_EQ(deep.parent[n - 1], -1);

    const PlanTreeShape looped = ShapePlanTree(keys, loop);
    ASSERT_EQ(looped.order.size(), size_t(n));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(looped.parent[i], -1) << i;
}

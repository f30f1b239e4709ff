// The item records and the walks over them, without any window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "treelist/TreeListItems.h"

using namespace raz;

namespace {

// A tree built from an outline: each line is an item, its depth given by
// leading dots, its text the rest; a trailing '-' marks it collapsed.
//   root
//   .a
//   ..a1
//   .b-
//   ..b1
class Outline {
public:
    explicit Outline(const std::vector<std::string>& lines)
    {
        std::vector<wxTreeListNode*> stack;
        for (const std::string& line : lines) {
            size_t depth = 0;
            while (line[depth] == '.')
                ++depth;
            std::string text = line.substr(depth);
            const bool collapsed = !text.empty() && text.back() == '-';
            if (collapsed)
                text.pop_back();
            stack.resize(depth);
            wxTreeListNode* parent = depth ? stack.back() : nullptr;
            wxArrayString texts;
            texts.Add(wxString::FromUTF8(text));
            auto* node = new wxTreeListNode(nullptr, parent, texts, -1, -1, nullptr);
            node->SetCollapsed(collapsed);
            if (parent)
                parent->InsertChild(node, parent->GetChildren().size());
            else
                m_root = node;
            m_all.push_back(node);
            stack.push_back(node);
        }
    }
    ~Outline()
    {
        for (wxTreeListNode* node : m_all)
            delete node;
    }

    wxTreeListNode* root() const { return m_root; }
    wxTreeListNode* operator[](const char* text) const
    {
        for (wxTreeListNode* node : m_all)
            if (node->GetText(0) == wxString::FromUTF8(text))
                return node;
        ADD_FAILURE() << "no item " << text;
        return nullptr;
    }
    std::string Name(const wxTreeListNode* node) const
    {
        return node ? std::string(node->GetText(0).utf8_str()) : std::string("null");
    }

private:
    wxTreeListNode* m_root = nullptr;
    std::vector<wxTreeListNode*> m_all;
};

const std::vector<std::string> kTree = {
    "root", ".a", "..a1", "..a2", ".b-", "..b1", "..b2", ".c", "..c1", "...c11", ".d",
};

std::string Walk(const Outline& tree, wxTreeListNode* from,
                 wxTreeListNode* (*step)(const Outline&, wxTreeListNode*))
{
    std::string seen;
    for (wxTreeListNode* node = from; node; node = step(tree, node))
        seen += (seen.empty() ? "" : " ") + tree.Name(node);
    return seen;
}

} // namespace

TEST(TreeListColumnInfo, DefaultsSettersAndTheSharedDefault)
{
    wxTreeListColumnInfo info("x");
    EXPECT_EQ(100, info.GetWidth());
    EXPECT_EQ(0, info.GetAlignment());
    EXPECT_EQ(-1, info.GetImage());
    EXPECT_EQ(-1, info.GetSelectedImage());
    EXPECT_TRUE(info.IsShown());
    EXPECT_FALSE(info.IsEditable());

    info.SetWidth(7).SetAlignment(wxALIGN_RIGHT).SetImage(2).SetSelectedImage(3).SetShown(false).SetEditable(true);
    const wxTreeListColumnInfo copy(info);
    EXPECT_EQ(7, copy.GetWidth());
    EXPECT_EQ(wxALIGN_RIGHT, copy.GetAlignment());
    EXPECT_EQ(2, copy.GetImage());
    EXPECT_EQ(3, copy.GetSelectedImage());
    EXPECT_FALSE(copy.IsShown());
    EXPECT_TRUE(copy.IsEditable());

    EXPECT_EQ("", wxTreeListDefaultColumn.GetText());
    EXPECT_EQ(100, wxTreeListDefaultColumn.GetWidth());
    EXPECT_TRUE(wxTreeListDefaultColumn.IsShown());
    EXPECT_FALSE(wxTreeListDefaultColumn.IsEditable());
}

TEST(TreeListNode, NewNodeAndClampedSizes)
{
    wxArrayString texts;
    texts.Add("a");
    texts.Add("b");
    wxTreeListNode node(nullptr, nullptr, texts, 4, 5, nullptr);
    EXPECT_TRUE(node.IsCollapsed());
    EXPECT_FALSE(node.IsSelected());
    EXPECT_FALSE(node.HasPlus());
    EXPECT_EQ(4, node.GetImage(wxTreeItemIcon_Normal));
    EXPECT_EQ(5, node.GetImage(wxTreeItemIcon_Selected));
    EXPECT_EQ(-1, node.GetImage(wxTreeItemIcon_Expanded));
    EXPECT_EQ(-1, node.GetImage(wxTreeItemIcon_SelectedExpanded));
    EXPECT_EQ(-1, node.GetColumnImage(1));
    EXPECT_EQ("b", node.GetText(1));
    EXPECT_EQ("", node.GetText(2));
    EXPECT_EQ("", node.GetText(-1));
    EXPECT_EQ(nullptr, node.GetAttributes());

    // The size fields are 16 and 8 bits wide: out-of-range values stop at
    // the ends instead of wrapping round to small or negative ones.
    struct Case { int in; int width; int height; };
    const Case cases[] = {{40000, 32767, 255}, {300, 300, 255}, {255, 255, 255}, {-5, 0, 0}, {12, 12, 12}};
    for (const Case& c : cases) {
        node.SetWidth(c.in);
        node.SetHeight(c.in);
        EXPECT_EQ(c.width, node.GetWidth()) << c.in;
        EXPECT_EQ(c.height, node.GetHeight()) << c.in;
    }
}

TEST(TreeListNode, ChildCountsAndPositionsAfterChanges)
{
    Outline tree(kTree);
    EXPECT_EQ(10u, tree.root()->GetChildrenCount(true));
    EXPECT_EQ(4u, tree.root()->GetChildrenCount(false));
    EXPECT_EQ(2u, tree["c"]->GetChildrenCount(true));

    // Positions stay right through insertions and removals at the front.
    wxTreeListNode* root = tree.root();
    wxTreeListNode* d = tree["d"];
    EXPECT_EQ(3, d->IndexInParent());
    wxTreeListNode* a = tree["a"];
    root->RemoveChild(a);
    EXPECT_EQ(2, d->IndexInParent());
    EXPECT_EQ(nullptr, treewalk::PrevSibling(tree["b"]));
    root->InsertChild(a, 0);
    EXPECT_EQ(3, d->IndexInParent());
    EXPECT_EQ(a, treewalk::PrevSibling(tree["b"]));
    EXPECT_EQ(-1, root->IndexInParent());
}

TEST(TreeWalk, NextAndPrevInBothModes)
{
    Outline tree(kTree);
    auto fullNext = [](const Outline&, wxTreeListNode* n) { return treewalk::Next(n, true); };
    auto shownNext = [](const Outline&, wxTreeListNode* n) { return treewalk::Next(n, false); };
    auto fullPrev = [](const Outline&, wxTreeListNode* n) { return treewalk::Prev(n, true, false); };
    auto shownPrev = [](const Outline&, wxTreeListNode* n) { return treewalk::Prev(n, false, false); };
    auto hiddenPrev = [](const Outline&, wxTreeListNode* n) { return treewalk::Prev(n, true, true); };

    EXPECT_EQ("root a a1 a2 b b1 b2 c c1 c11 d", Walk(tree, tree.root(), fullNext));
    EXPECT_EQ("root a a1 a2 b c c1 c11 d", Walk(tree, tree.root(), shownNext));
    EXPECT_EQ("d c11 c1 c b2 b1 b a2 a1 a root", Walk(tree, tree["d"], fullPrev));
    EXPECT_EQ("d c11 c1 c b a2 a1 a root", Walk(tree, tree["d"], shownPrev));
    // Under a hidden root the walk back stops at the first top-level item.
    EXPECT_EQ("c1 c b2 b1 b a2 a1 a", Walk(tree, tree["c1"], hiddenPrev));
    EXPECT_EQ(nullptr, treewalk::NextSibling(tree.root()));
    EXPECT_EQ(nullptr, treewalk::NextSibling(tree["d"]));
}

TEST(TreeWalk, FindRestartsOnceFromTheTop)
{
    Outline tree(kTree);
    auto full = [](wxTreeListNode* n) { return treewalk::Next(n, true); };
    auto shown = [](wxTreeListNode* n) { return treewalk::Next(n, false); };
    auto sibling = [](wxTreeListNode* n) { return treewalk::NextSibling(n); };
    auto prefix = [](const char* text) {
        return [text](wxTreeListNode* n) { return n->GetText(0).StartsWith(text); };
    };
    using Step = std::function<wxTreeListNode*(wxTreeListNode*)>;
    struct Case {
        const char* start;  // nullptr: none; "root": the root
        bool hideRoot;
        Step step;
        const char* text;
        const char* found;
    };
    const Case cases[] = {
        // From the hidden root: the whole tree once; a miss ends with nothing.
        {"root", true, full, "b2", "b2"},
        {"root", true, full, "zz", "null"},
        // After the start item, wrapping round to the first top-level item.
        {"c", true, full, "a", "a"},
        {"a2", true, full, "a", "a"},
        {"d", true, shown, "c", "c"},
        // The expanded walk never enters a collapsed branch.
        {"a", true, shown, "b1", "null"},
        // Without a start item the search begins at the top, without restart.
        {nullptr, true, full, "a", "a"},
        {nullptr, false, full, "ro", "root"},
        // With the root shown a restart begins at the root.
        {"d", false, full, "ro", "root"},
        // A start item the walk cannot reach: one pass, then nothing.
        {"b1", false, shown, "zz", "null"},
        // Siblings only.
        {"b", true, sibling, "a", "a"},
        {"b", true, sibling, "c1", "null"},
    };
    for (const Case& c : cases) {
        wxTreeListNode* start = nullptr;
        if (c.start)
            start = std::string(c.start) == "root" ? tree.root() : tree[c.start];
        wxTreeListNode* found = treewalk::Find(tree.root(), start, c.hideRoot, c.step, prefix(c.text));
        EXPECT_EQ(c.found, tree.Name(found)) << "from " << (c.start ? c.start : "none") << " for " << c.text;
    }
}

TEST(TreeWalk, FindMissIsLinear)
{
    // Under a hidden root, a search for a text no row holds once started
    // over at every later top-level row in turn.  Count the steps.
    std::vector<std::string> lines{"root"};
    for (int i = 0; i < 2000; ++i)
        lines.push_back("." + std::to_string(i));
    Outline tree(lines);
    long steps = 0;
    auto step = [&steps](wxTreeListNode* n) {
        ++steps;
        return treewalk::Next(n, true);
    };
    EXPECT_EQ(nullptr, treewalk::Find(tree.root(), tree.root(), true, step,
                                      [](wxTreeListNode*) { return false; }));
    EXPECT_LE(steps, 2 * 2001);
}

TEST(TreeWalk, RangeSelectionFollowsTheDisplayOrder)
{
    struct Case {
        const char* from;
        const char* to;
        bool hideRoot;
        const char* selected;
    };
    const Case cases[] = {
        {"a1", "c1", true, "a1 a2 b c c1"},
        {"a", "a2", true, "a a1 a2"},
        // The lower item lies in a collapsed branch: the walk runs to the end
        // and up to the root, selecting every shown row on its way.
        {"a2", "b1", false, "root a a1 a2 b c c1 c11 d"},
    };
    for (const Case& c : cases) {
        Outline tree(kTree);
        wxTreeListNode* from = tree[c.from];
        wxTreeListNode* to = tree[c.to];
        std::vector<std::string> changed;
        auto note = [&](wxTreeListNode* n) { changed.push_back(tree.Name(n)); };
        if (!treewalk::SelectSubtreeUntil(from, to, note))
            treewalk::SelectFollowingUntil(from, to, c.hideRoot, note);
        wxArrayTreeItemIds ids;
        treewalk::CollectSelected(tree.root(), ids);
        std::string selected;
        for (size_t i = 0; i < ids.GetCount(); ++i)
            selected += (selected.empty() ? "" : " ") +
                        tree.Name(static_cast<wxTreeListNode*>(ids[i].GetID()));
        EXPECT_EQ(c.selected, selected) << c.from << ".." << c.to;
        EXPECT_GE(changed.size(), ids.GetCount());
    }
}

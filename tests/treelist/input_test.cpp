// Selection with mouse and keyboard, the notifications panes listen to,
// type-ahead, dragging, editing in place, and tearing a full list down.
#include <wx/panel.h>

#include "tests/treelist/TreeListFixture.h"

using namespace treelisttest;

namespace {

const long kFlatList = 0x3C04;
const long kPlanTree = 0x3C01;

std::vector<std::vector<wxString>> Named(std::initializer_list<const char*> names)
{
    std::vector<std::vector<wxString>> rows;
    int n = 0;
    for (const char* name : names) {
        ++n;
        rows.push_back({wxString::Format("%d", n), wxString::Format("%d", 100 + n), name});
    }
    return rows;
}

} // namespace

class TreeListInputTest : public TreeListFixture {
protected:
    // A flat list as the memo pane has it, with the rows' title in column 2.
    void MakeFlat(std::initializer_list<const char*> names, long style = kFlatList)
    {
        list = MakeList(style, {0, 0, 200, 100}, 2);
        main = list->GetMainWindow();
        root = list->AddRoot("");
        rows = AddRows(list, root, Named(names));
        Idle();
    }
    void Click(const wxTreeItemId& item, int modifiers = None)
    {
        const wxPoint at = RowPoint(list, item, 250);
        Mouse(main, wxEVT_LEFT_DOWN, at, modifiers);
        Mouse(main, wxEVT_LEFT_UP, at, modifiers);
    }
    wxPoint BelowRows() const
    {
        return wxPoint(250, main->GetClientSize().y - 5);
    }

    wxTreeListCtrl* list = nullptr;
    wxTreeListMainWindow* main = nullptr;
    wxTreeItemId root;
    std::vector<wxTreeItemId> rows;
};

TEST_F(TreeListInputTest, ClickSelectsEmptySpaceClearsAndVetoKeepsTheSelection)
{
    MakeFlat({"a", "b", "c"});
    EventLog log(list);
    Click(rows[1]);
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED", log.Names());
    EXPECT_EQ(rows[1], log.events[1].item);
    EXPECT_FALSE(log.events[1].old.IsOk());
    EXPECT_EQ(3, log.events[1].intValue);  // the column under the mouse
    EXPECT_EQ(rows[1], list->GetSelection());
    EXPECT_EQ(rows[1], main->GetCurrentItem());

    log.Clear();
    Click(rows[1]);  // again: both notifications again, still selected
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED", log.Names());
    EXPECT_EQ(rows[1], log.events[0].old);
    EXPECT_TRUE(list->IsSelected(rows[1]));

    log.Clear();
    log.veto = {wxEVT_TREE_SEL_CHANGING};
    Click(rows[2]);
    EXPECT_EQ("SEL_CHANGING", log.Names());
    EXPECT_EQ(rows[1], list->GetSelection());
    EXPECT_EQ(rows[1], main->GetCurrentItem());

    log.veto.clear();
    log.Clear();
    Mouse(main, wxEVT_LEFT_DOWN, BelowRows());
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED", log.Names());
    EXPECT_FALSE(log.events[1].item.IsOk());
    EXPECT_FALSE(list->GetSelection().IsOk());
    EXPECT_FALSE(main->GetCurrentItem().IsOk());
    // The keyboard then starts again from the first row.
    Key(main, WXK_DOWN);
    EXPECT_EQ(rows[0], list->GetSelection());
}

TEST_F(TreeListInputTest, RightClickSelectsThenAsksForTheMenu)
{
    MakeFlat({"a", "b"});
    EventLog log(list);
    const wxPoint at = RowPoint(list, rows[1], 250);
    Mouse(main, wxEVT_RIGHT_DOWN, at);
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED RIGHT_CLICK MENU", log.Names());
    EXPECT_EQ(rows[1], log.events[2].item);
    EXPECT_EQ(wxDefaultPosition, log.events[2].point);  // a menu shown there opens at the mouse
    EXPECT_EQ(at, log.events[3].point);
    EXPECT_EQ(rows[1], list->GetSelection());

    log.Clear();
    Mouse(main, wxEVT_RIGHT_DOWN, BelowRows());
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED RIGHT_CLICK", log.Names());
    EXPECT_FALSE(log.events[2].item.IsOk());
    EXPECT_FALSE(list->GetSelection().IsOk());

    // The click's handler deletes the row, as a pop-up menu's delete command
    // would: no MENU may carry the freed row.
    log.Clear();
    log.hook = [&](wxEvent& event) {
        if (event.GetEventType() == wxEVT_TREE_ITEM_RIGHT_CLICK)
            list->Delete(rows[0]);
    };
    Mouse(main, wxEVT_RIGHT_DOWN, RowPoint(list, rows[0], 250));
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED RIGHT_CLICK SEL_CHANGING SEL_CHANGED DELETE", log.Names());

    log.hook = nullptr;
    log.Clear();
    Mouse(main, wxEVT_MIDDLE_DOWN, RowPoint(list, rows[1], 250));
    EXPECT_EQ("MIDDLE_CLICK", log.Names());
}

TEST_F(TreeListInputTest, DoubleClickAndReturnActivate)
{
    list = MakeList(kPlanTree, {0, 0, 200, 100}, 2);
    main = list->GetMainWindow();
    root = list->AddRoot("");
    rows = AddRows(list, root, Named({"parent", "leaf"}));
    const auto kids = AddRows(list, rows[0], Named({"child"}));
    Idle();
    EventLog log(list);

    // Unhandled: the row with children toggles.
    const wxPoint at = RowPoint(list, rows[0], 250);
    Mouse(main, wxEVT_LEFT_DOWN, at);
    Mouse(main, wxEVT_LEFT_UP, at);
    Mouse(main, wxEVT_LEFT_DCLICK, at);
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED SEL_CHANGING SEL_CHANGED ACTIVATED EXPANDING EXPANDED",
              log.Names());
    EXPECT_TRUE(list->IsExpanded(rows[0]));

    // Handled: no toggle.
    log.handled = {wxEVT_TREE_ITEM_ACTIVATED};
    log.Clear();
    Mouse(main, wxEVT_LEFT_DCLICK, at);
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED ACTIVATED", log.Names());
    EXPECT_TRUE(list->IsExpanded(rows[0]));

    log.Clear();
    Key(main, WXK_RETURN);
    EXPECT_EQ("KEY_DOWN ACTIVATED", log.Names());
    EXPECT_EQ(rows[0], log.events[1].item);

    // The handler reloads the list (as a pane does after its editor ran);
    // nothing may touch the old rows afterwards.
    log.handled.clear();
    log.hook = [&](wxEvent& event) {
        if (event.GetEventType() == wxEVT_TREE_ITEM_ACTIVATED) {
            list->DeleteRoot();
            list->AddRoot("");
        }
    };
    Key(main, WXK_RETURN);
    EXPECT_EQ(0u, list->GetCount());
    (void)kids;
}

TEST_F(TreeListInputTest, KeyboardNavigationUnderAHiddenRoot)
{
    list = MakeList(kPlanTree, {0, 0, 200, 100}, 2);
    main = list->GetMainWindow();
    root = list->AddRoot("");
    rows = AddRows(list, root, Named({"a", "b", "c"}));
    const auto kids = AddRows(list, rows[1], Named({"b1", "b2"}));
    Idle();
    EventLog log(list);

    Key(main, WXK_UP);  // without a current item: selects the first row only
    EXPECT_EQ(rows[0], list->GetSelection());
    EXPECT_EQ(rows[0], main->GetCurrentItem());
    Key(main, WXK_UP);  // nothing above the first top-level row
    EXPECT_EQ(rows[0], main->GetCurrentItem());

    struct Step {
        int key;
        int modifiers;
        wxTreeItemId current;
        bool expanded;  // of rows[1] afterwards
    };
    const Step steps[] = {
        {WXK_DOWN, None, rows[1], false},
        {WXK_RIGHT, None, rows[1], true},   // expands
        {WXK_RIGHT, None, kids[0], true},   // into the first child
        {WXK_DOWN, None, kids[1], true},
        {WXK_DOWN, None, rows[2], true},
        {WXK_UP, None, kids[1], true},      // back into the expanded item's last child
        {WXK_LEFT, None, rows[1], true},    // a leaf: to its parent
        {WXK_LEFT, None, rows[1], false},   // collapses
        {WXK_END, None, rows[2], false},
        {WXK_DOWN, None, rows[2], false},   // nothing below the last row
        {WXK_HOME, None, rows[0], false},
        {'+', None, rows[0], false},        // no children: nothing
        {WXK_BACK, None, rows[0], false},   // parent is the hidden root, no previous sibling
    };
    for (const Step& step : steps) {
        Key(main, step.key, step.modifiers);
        EXPECT_EQ(step.current, main->GetCurrentItem()) << "key " << step.key;
        EXPECT_EQ(step.current, list->GetSelection()) << "key " << step.key;
        EXPECT_EQ(step.expanded, list->IsExpanded(rows[1])) << "key " << step.key;
    }

    // Ctrl moves the current row, not the selection.
    Key(main, WXK_DOWN, Ctrl);
    EXPECT_EQ(rows[1], main->GetCurrentItem());
    EXPECT_EQ(rows[0], list->GetSelection());

    // A vetoed selection: the focus frame moves on all the same.
    log.veto = {wxEVT_TREE_SEL_CHANGING};
    Key(main, WXK_DOWN);
    EXPECT_EQ(rows[2], main->GetCurrentItem());
    EXPECT_EQ(rows[0], list->GetSelection());

    // A handled KEY_DOWN stops the tree's own handling.
    log.veto.clear();
    log.handled = {wxEVT_TREE_KEY_DOWN};
    Key(main, WXK_UP);
    EXPECT_EQ(rows[2], main->GetCurrentItem());
    EXPECT_EQ(WXK_UP, log.events.back().keyCode);
}

TEST_F(TreeListInputTest, SelectingLeavesTheCurrentItemAndSettingItLeavesTheSelection)
{
    MakeFlat({"a", "b", "c"});
    EventLog log(list);
    list->SelectItem(rows[1]);
    EXPECT_FALSE(main->GetCurrentItem().IsOk());

    log.Clear();
    list->SetCurrentItem(rows[1]);
    EXPECT_EQ(rows[1], main->GetCurrentItem());
    EXPECT_EQ(rows[1], list->GetSelection());
    EXPECT_EQ("", log.Names());

    // The keys act from it at once: Down moves on, Return opens it.
    Key(main, WXK_DOWN);
    EXPECT_EQ(rows[2], list->GetSelection());
    EXPECT_EQ(rows[2], main->GetCurrentItem());
    list->SetCurrentItem(rows[0]);
    EXPECT_EQ(rows[2], list->GetSelection());
    log.Clear();
    Key(main, WXK_RETURN);
    ASSERT_EQ("ACTIVATED", log.Names({wxEVT_TREE_ITEM_ACTIVATED}));
    EXPECT_EQ(rows[0], log.Of(wxEVT_TREE_ITEM_ACTIVATED)[0].item);

    // The hidden root is never current; the first key starts afresh.
    list->SetCurrentItem(root);
    EXPECT_FALSE(main->GetCurrentItem().IsOk());
    list->SetCurrentItem(rows[2]);
    list->SetCurrentItem(wxTreeItemId());
    EXPECT_FALSE(main->GetCurrentItem().IsOk());
    Key(main, WXK_DOWN);
    EXPECT_EQ(rows[0], list->GetSelection());
}

TEST_F(TreeListInputTest, TypeAheadFindsByPrefixWithinHalfASecond)
{
    MakeFlat({"apple", "Abacus", "banana", "Abroad", "cherry"});
    Key(main, WXK_HOME);  // first key: selects "apple"
    ASSERT_EQ(rows[0], main->GetCurrentItem());

    Key(main, 'a');
    EXPECT_EQ(rows[1], main->GetCurrentItem());  // the next row starting with "a", any case
    Key(main, 'b');
    EXPECT_EQ(rows[3], main->GetCurrentItem());  // "ab" after Abacus: Abroad
    Key(main, 'x');  // "abx" matches nothing: falls back to "ab", wrapping round
    EXPECT_EQ(rows[1], main->GetCurrentItem());
    EXPECT_EQ(rows[1], list->GetSelection());

    RunFor(600);  // a pause: a new search begins
    Key(main, 'c');
    EXPECT_EQ(rows[4], main->GetCurrentItem());
    RunFor(600);
    Key(main, 'a');  // wraps round to the first row
    EXPECT_EQ(rows[0], main->GetCurrentItem());
}

TEST_F(TreeListInputTest, ExpandButtonTogglesWithoutSelecting)
{
    list = MakeList(kPlanTree, {0, 0, 200}, 2);
    main = list->GetMainWindow();
    root = list->AddRoot("");
    rows = AddRows(list, root, Named({"parent"}));
    AddRows(list, rows[0], Named({"child"}));
    Idle();
    PaintNow(main);  // the button's size is learnt at paint
    EventLog log(list);
    wxRect rect;
    list->GetBoundingRect(rows[0], rect);
    Mouse(main, wxEVT_LEFT_DOWN, wxPoint(rect.x, rect.y + rect.height / 2));
    EXPECT_EQ("EXPANDING EXPANDED", log.Names());
    EXPECT_FALSE(list->GetSelection().IsOk());
}

TEST_F(TreeListInputTest, DragStartsAfterThreeMotionsAndAQuarterSecond)
{
    MakeFlat({"a", "b", "c"});
    EventLog log(list);
    const wxPoint at = RowPoint(list, rows[0], 250);
    Mouse(main, wxEVT_LEFT_DOWN, at);
    log.Clear();
    for (int i = 1; i <= 5; ++i)
        Mouse(main, wxEVT_MOTION, at + wxPoint(0, i), None, true);
    EXPECT_EQ("", log.Names());
    RunFor(300);
    Mouse(main, wxEVT_MOTION, RowPoint(list, rows[2], 250), None, true);
    EXPECT_EQ("BEGIN_DRAG", log.Names());
    EXPECT_EQ(rows[2], log.events[0].item);
    Mouse(main, wxEVT_MOTION, RowPoint(list, rows[1], 250), None, true);
    Mouse(main, wxEVT_LEFT_UP, RowPoint(list, rows[1], 250));
    EXPECT_EQ("BEGIN_DRAG END_DRAG", log.Names());
    EXPECT_EQ(rows[1], log.events[1].item);
    EXPECT_FALSE(main->HasCapture());

    // A lost capture ends a drag without END_DRAG.
    log.Clear();
    Mouse(main, wxEVT_LEFT_DOWN, at);
    for (int i = 1; i <= 3; ++i)
        Mouse(main, wxEVT_MOTION, at + wxPoint(0, i), None, true);
    RunFor(300);
    Mouse(main, wxEVT_MOTION, at + wxPoint(0, 5), None, true);
    wxMouseCaptureLostEvent lost;
    main->GetEventHandler()->ProcessEvent(lost);
    if (main->HasCapture())
        main->ReleaseMouse();
    Mouse(main, wxEVT_LEFT_UP, at);
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED BEGIN_DRAG", log.Names());
}

TEST_F(TreeListInputTest, MultipleSelectionRangesAndSelectAll)
{
    MakeFlat({"a", "b", "c", "d"}, kFlatList | wxTR_MULTIPLE);
    Click(rows[1]);
    Click(rows[3], Shift);
    wxArrayTreeItemIds selected;
    EXPECT_EQ(3u, list->GetSelections(selected));
    EXPECT_EQ(rows[1], selected[0]);
    EXPECT_EQ(rows[3], selected[2]);
    Click(rows[2], Ctrl);  // toggles one row, keeps the others
    EXPECT_EQ(2u, list->GetSelections(selected));
    EXPECT_FALSE(list->IsSelected(rows[2]));

    list->UnselectAll();
    EventLog log(list);
    list->SelectAll();
    EXPECT_EQ(4u, list->GetSelections(selected));
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED", log.Names());
    EXPECT_EQ(-1, log.events[0].intValue);

    // Changing the multiple-selection style clears every selection.
    list->SetWindowStyle(kFlatList);
    EXPECT_EQ(0u, list->GetSelections(selected));

    // Nothing under the root: nothing selected, no notification.
    auto* empty = new wxTreeListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 100));
    empty->SetWindowStyle(kFlatList | wxTR_MULTIPLE);
    empty->AddColumn("only");
    empty->AddRoot("");
    EventLog emptyLog(empty);
    empty->SelectAll();
    EXPECT_EQ("", emptyLog.Names());
    EXPECT_EQ(0u, empty->GetSelections(selected));
}

// ---------------------------------------------------------------------------
// Editing in place

class TreeListEditTest : public TreeListInputTest {
protected:
    void SetUp() override
    {
        TreeListInputTest::SetUp();
        list = MakeList(kFlatList, {0, 0, 200, 100, 100}, 2);
        main = list->GetMainWindow();
        root = list->AddRoot("");
        rows = AddRows(list, root, Named({"first", "second"}));
        list->SetColumnAlignment(4, wxALIGN_RIGHT);
        Idle();
        PaintNow(main);
    }
    wxEditTextCtrl* Editor() const { return main->GetEditControl(); }
    void Type(const wxString& text)
    {
        ASSERT_NE(nullptr, Editor());
        Editor()->ChangeValue(text);
    }
};

TEST_F(TreeListEditTest, EditorOpensOverTheCell)
{
    EventLog log(list);
    list->EditLabel(rows[1]);  // the main column
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ("BEGIN_EDIT", log.Names());
    EXPECT_EQ(2, log.events[0].intValue);
    wxTreeListNode* node = static_cast<wxTreeListNode*>(rows[1].GetID());
    EXPECT_EQ(wxPoint(node->GetTextX() - 2, node->GetY() + 1), Editor()->GetPosition());
    EXPECT_EQ("second", Editor()->GetValue());

    list->EditLabel(rows[0], 4);  // another column: cancels the first edit
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ("BEGIN_EDIT BEGIN_EDIT END_EDIT", log.Names());
    EXPECT_TRUE(log.events[2].cancelled);
    EXPECT_EQ(rows[1], log.events[2].item);
    EXPECT_EQ(2, log.events[2].intValue);
    node = static_cast<wxTreeListNode*>(rows[0].GetID());
    EXPECT_EQ(wxPoint(300, node->GetY() + 1), Editor()->GetPosition());
    EXPECT_TRUE(Editor()->HasFlag(wxTE_RIGHT));

    // Nothing opens for a column that does not exist, nor when vetoed.
    Key(Editor(), WXK_ESCAPE);
    log.Clear();
    list->EditLabel(rows[0], 5);
    list->EditLabel(wxTreeItemId(), 0);
    EXPECT_EQ("", log.Names());
    log.veto = {wxEVT_TREE_BEGIN_LABEL_EDIT};
    list->EditLabel(rows[0], 3);
    EXPECT_EQ(nullptr, Editor());
}

TEST_F(TreeListEditTest, ReturnStoresEscapeCancelsVetoKeepsTheOldText)
{
    EventLog log(list);
    struct Case {
        int key;
        const char* typed;
        std::set<wxEventType> veto;
        const char* events;
        const char* stored;
    };
    const Case cases[] = {
        {WXK_RETURN, "changed", {}, "BEGIN_EDIT END_EDIT", "changed"},
        {WXK_RETURN, "changed", {}, "BEGIN_EDIT", "changed"},  // unchanged: nothing sent
        {WXK_ESCAPE, "other", {}, "BEGIN_EDIT END_EDIT", "changed"},
        {WXK_RETURN, "refused", {wxEVT_TREE_END_LABEL_EDIT}, "BEGIN_EDIT END_EDIT", "changed"},
    };
    for (const Case& c : cases) {
        log.Clear();
        log.veto = c.veto;
        list->EditLabel(rows[0], 3);
        Type(c.typed);
        Key(Editor(), c.key);
        EXPECT_EQ(nullptr, Editor()) << c.typed;
        EXPECT_EQ(c.events, log.Names()) << c.typed;
        EXPECT_EQ(c.stored, list->GetItemText(rows[0], 3)) << c.typed;
        if (log.events.size() == 2) {
            EXPECT_EQ(3, log.events[1].intValue);
            EXPECT_EQ(c.key == WXK_ESCAPE, log.events[1].cancelled);
            // A cancelled edit hands back the text it started with.
            EXPECT_EQ(c.key == WXK_ESCAPE ? "changed" : c.typed, log.events[1].label) << c.typed;
        }
        Idle();  // the finished editor goes at idle time
    }
}

TEST_F(TreeListEditTest, LeavingTheEditorKeepsTheTextAndEndsOnce)
{
    EventLog log(list);
    // A handler that moves the focus while the edit is being ended: the
    // editor must not end it a second time on losing the focus.
    log.hook = [&](wxEvent& event) {
        if (event.GetEventType() == wxEVT_TREE_END_LABEL_EDIT) {
            for (wxWindow* child : main->GetChildren()) {
                wxFocusEvent lost(wxEVT_KILL_FOCUS, child->GetId());
                lost.SetEventObject(child);
                child->GetEventHandler()->ProcessEvent(lost);
            }
        }
    };
    list->EditLabel(rows[1], 3);
    Type("kept");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, Editor()->GetId());
    lost.SetEventObject(Editor());
    Editor()->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("BEGIN_EDIT END_EDIT", log.Names());
    EXPECT_EQ("kept", list->GetItemText(rows[1], 3));

    log.Clear();
    list->EditLabel(rows[1], 3);
    Type("by return");
    Key(Editor(), WXK_RETURN);
    EXPECT_EQ("BEGIN_EDIT END_EDIT", log.Names());
    EXPECT_EQ("by return", list->GetItemText(rows[1], 3));
}

TEST_F(TreeListEditTest, RemovingAnItemCancelsTheEditFirst)
{
    EventLog log(list);
    list->EditLabel(rows[0], 3);
    Type("lost");
    list->Delete(rows[1]);
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("BEGIN_EDIT END_EDIT DELETE", log.Names());
    EXPECT_EQ(rows[0], log.events[1].item);  // still names the edited row
    EXPECT_TRUE(log.events[1].cancelled);
    EXPECT_EQ("", list->GetItemText(rows[0], 3));

    // An END_LABEL_EDIT handler that deletes the edited row itself.
    log.Clear();
    log.hook = [&](wxEvent& event) {
        if (event.GetEventType() == wxEVT_TREE_END_LABEL_EDIT)
            list->Delete(rows[0]);
    };
    list->EditLabel(rows[0], 3);
    Type("gone");
    Key(Editor(), WXK_RETURN);
    EXPECT_EQ("BEGIN_EDIT END_EDIT DELETE", log.Names());
    EXPECT_EQ(0u, list->GetCount());
}

TEST_F(TreeListEditTest, SlowSecondClickOpensTheEditorDoubleClickDoesNot)
{
    list->SetColumnEditable(3, true);
    EventLog log(list);
    const wxPoint cell = RowPoint(list, rows[0], 250);
    Mouse(main, wxEVT_LEFT_DOWN, cell);
    Mouse(main, wxEVT_LEFT_UP, cell);
    RunFor(400);  // the first click only selects
    EXPECT_EQ(nullptr, Editor());
    Mouse(main, wxEVT_LEFT_DOWN, cell);
    Mouse(main, wxEVT_LEFT_UP, cell);
    RunFor(400);
    // The editor opened (the real focus may have closed it again since).
    ASSERT_EQ(1u, log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size());
    EXPECT_EQ(3, log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT)[0].intValue);
    EXPECT_EQ(rows[0], log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT)[0].item);
    if (Editor())
        Key(Editor(), WXK_ESCAPE);
    Idle();

    // A double click instead activates and opens nothing.
    log.Clear();
    Mouse(main, wxEVT_LEFT_DOWN, cell);
    Mouse(main, wxEVT_LEFT_UP, cell);
    Mouse(main, wxEVT_LEFT_DCLICK, cell);
    Mouse(main, wxEVT_LEFT_UP, cell);
    RunFor(400);
    EXPECT_EQ(1u, log.Of(wxEVT_TREE_ITEM_ACTIVATED).size());
    EXPECT_TRUE(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).empty());

    // Columns not marked editable never edit on a click.
    list->SetColumnEditable(3, false);
    Mouse(main, wxEVT_LEFT_DOWN, cell);
    Mouse(main, wxEVT_LEFT_UP, cell);
    RunFor(400);
    EXPECT_TRUE(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).empty());
}

TEST_F(TreeListEditTest, TypingWidensTheEditorUpToTheWindowEdge)
{
    list->EditLabel(rows[0], 3);
    const int width = Editor()->GetSize().x;
    auto keyUp = [&] {
        wxKeyEvent up(wxEVT_KEY_UP);
        up.SetEventObject(Editor());
        Editor()->GetEventHandler()->ProcessEvent(up);
    };
    Type(wxString('m', 40));
    keyUp();
    const int wider = Editor()->GetSize().x;
    EXPECT_GT(wider, width);
    Type("m");
    keyUp();
    EXPECT_EQ(wider, Editor()->GetSize().x);  // never narrower
    Type(wxString('m', 400));
    keyUp();
    EXPECT_EQ(main->GetSize().x, Editor()->GetPosition().x + Editor()->GetSize().x);
    Key(Editor(), WXK_ESCAPE);
}

// ---------------------------------------------------------------------------
// Tearing down

namespace {

int g_handledWhileDying = 0;

// A pane as the layout classes make them: the list's events connected to
// handlers of the pane itself.
class Pane : public wxPanel {
public:
    explicit Pane(wxWindow* parent) : wxPanel(parent)
    {
        list = new wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(400, 300),
                                  wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
        list->SetWindowStyle(0x3C04);
        list->AddColumn("a");
        list->AddColumn("b");
        list->Connect(wxEVT_TREE_DELETE_ITEM, wxTreeEventHandler(Pane::OnTree), nullptr, this);
        list->Connect(wxEVT_TREE_END_LABEL_EDIT, wxTreeEventHandler(Pane::OnTree), nullptr, this);
        list->Connect(wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(Pane::OnTree), nullptr, this);
    }
    void OnTree(wxTreeEvent&)
    {
        if (IsBeingDeleted())
            ++g_handledWhileDying;
        m_seen.push_back(1);  // touches the pane's own members
    }
    wxTreeListCtrl* list;

private:
    std::vector<int> m_seen;
};

} // namespace

TEST_F(TreeListInputTest, DestroyingAPaneWithAnOpenEditorAndAFullTree)
{
    auto* pane = new Pane(m_frame);
    m_frame->SendSizeEvent();
    const wxTreeItemId top = pane->list->AddRoot("");
    for (int i = 0; i < 1000; ++i) {
        const wxTreeItemId item = pane->list->AppendItem(top, wxString::Format("%d", i));
        pane->list->SetItemText(item, 1, "x");
    }
    Idle();
    wxTreeItemIdValue cookie;
    pane->list->SelectItem(pane->list->GetFirstChild(top, cookie));
    pane->list->EditLabel(pane->list->GetFirstChild(top, cookie), 1);
    ASSERT_NE(nullptr, pane->list->GetMainWindow()->GetEditControl());
    g_handledWhileDying = 0;
    pane->Destroy();
    Idle();
    EXPECT_EQ(0, g_handledWhileDying);
}

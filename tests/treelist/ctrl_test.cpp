// The control's interface: creation, columns, items, the item tree, its
// notifications and the column header.
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "tests/treelist/TreeListFixture.h"

using namespace treelisttest;

namespace {

const long kFlatList = 0x3C04;
const long kPlanTree = 0x3C01;
const long kReminderTree = 0x3401;

class Counted : public wxTreeItemData {
public:
    explicit Counted(int* deleted) : m_deleted(deleted) {}
    ~Counted() override { ++*m_deleted; }

private:
    int* m_deleted;
};

std::vector<std::vector<wxString>> Rows(std::initializer_list<const char*> keys)
{
    std::vector<std::vector<wxString>> rows;
    int n = 0;
    for (const char* key : keys)
        rows.push_back({wxString::Format("%d", ++n), key, wxString("t") + key});
    return rows;
}

} // namespace

class TreeListCtrlTest : public TreeListFixture {};

TEST_F(TreeListCtrlTest, ClassInfoFindsThisControl)
{
    // Registered under the toolkit's naming, never clashing with the
    // toolkit's own (different) control of the same name.
    for (const char* name : {"wxTreeListCtrl", "wxTreeListHeaderWindow", "wxTreeListMainWindow"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(nullptr, info) << name;
        wxObject* made = info->CreateObject();
        ASSERT_NE(nullptr, made) << name;
        delete made;
    }
    EXPECT_EQ(CLASSINFO(wxTreeListCtrl), wxClassInfo::FindClass("wxTreeListCtrl"));
    EXPECT_TRUE(wxClassInfo::FindClass("wxTreeListCtrl")->IsKindOf(CLASSINFO(wxControl)));
    wxObject* made = wxClassInfo::FindClass("wxTreeListCtrl")->CreateObject();
    EXPECT_NE(nullptr, dynamic_cast<raz::wxTreeListCtrl*>(made));
    delete made;
}

TEST_F(TreeListCtrlTest, CreationLaysOutHeaderAndTreeWindow)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {50, 60}, 0);
    const int headerHeight =
        int(wxRendererNative::Get().GetHeaderButtonHeight(list->GetHeaderWindow()) * 0.8) + 2;
    EXPECT_EQ(headerHeight, list->GetHeaderHeight());
    const wxSize client = list->GetClientSize();
    EXPECT_EQ(wxRect(0, 0, client.x, headerHeight), list->GetHeaderWindow()->GetRect());
    EXPECT_EQ(wxRect(0, headerHeight + 1, client.x, client.y - headerHeight - 1),
              list->GetMainWindow()->GetRect());
    EXPECT_EQ(wxSize(200, 200), list->GetBestSize());
    EXPECT_EQ("treelistctrl", list->GetName());

    // The style: what it was created with plus the tree window's own bits
    // (GTK adds border bits of its own), then exactly what SetWindowStyle gave.
    auto* fresh = new wxTreeListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
    const long created = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxWANTS_CHARS | wxHSCROLL | wxVSCROLL;
    EXPECT_EQ(created, fresh->GetWindowStyleFlag() & created);
    EXPECT_EQ(0, fresh->GetWindowStyleFlag() & 0xFFFF & ~created);
    fresh->SetWindowStyle(kFlatList);
    EXPECT_EQ(kFlatList, fresh->GetWindowStyleFlag());
    fresh->Destroy();
}

TEST_F(TreeListCtrlTest, ColumnsKeepTheTotalWidthAndAnswerDefaultsOutOfRange)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {100, 50, 30}, 0);
    wxTreeListHeaderWindow* header = list->GetHeaderWindow();
    EXPECT_EQ(180, header->GetWidth());

    list->SetColumnWidth(1, 10);
    EXPECT_EQ(140, header->GetWidth());
    list->SetColumnShown(2, false);  // hidden columns still count
    EXPECT_EQ(140, header->GetWidth());
    list->InsertColumn(3, "at count");  // appending is AddColumn's job
    EXPECT_EQ(3, list->GetColumnCount());
    list->InsertColumn(0, "first", 5);
    EXPECT_EQ(4, list->GetColumnCount());
    EXPECT_EQ("first", list->GetColumnText(0));
    EXPECT_EQ(145, header->GetWidth());
    list->RemoveColumn(0);
    list->RemoveColumn(7);
    EXPECT_EQ(3, list->GetColumnCount());
    EXPECT_EQ(140, header->GetWidth());

    // Out of range: nothing changes, queries answer the default column.
    list->SetColumnAlignment(5, wxALIGN_RIGHT);
    list->SetColumnWidth(5, 9);
    list->SetColumnShown(-1, false);
    EXPECT_EQ(0, list->GetColumnAlignment(5));
    EXPECT_EQ(-1, list->GetColumnWidth(-1));
    EXPECT_EQ(100, list->GetColumn(-1).GetWidth());
    EXPECT_EQ("", list->GetColumnText(9));
    EXPECT_EQ(-1, list->GetColumnImage(9));
    EXPECT_TRUE(list->IsColumnShown(9));
    EXPECT_FALSE(list->IsColumnEditable(9));
    const wxTreeListCtrl* constList = list;
    EXPECT_EQ(&wxTreeListDefaultColumn, &constList->GetColumn(5));

    // The writable form must not hand out the shared default.
    list->GetColumn(5).SetWidth(3).SetShown(false);
    EXPECT_EQ(100, wxTreeListDefaultColumn.GetWidth());
    EXPECT_TRUE(wxTreeListDefaultColumn.IsShown());
    EXPECT_EQ(100, list->GetColumn(6).GetWidth());
    EXPECT_TRUE(list->GetColumn(6).IsShown());

    // The main column stays shown; a main column out of range is ignored.
    list->SetMainColumn(1);
    list->SetColumnShown(1, false);
    EXPECT_TRUE(list->IsColumnShown(1));
    list->SetMainColumn(3);
    EXPECT_EQ(1, list->GetMainColumn());
    list->SetColumnEditable(0, true);
    EXPECT_TRUE(list->IsColumnEditable(0));
}

TEST_F(TreeListCtrlTest, ScrollUnitsAndWidthFollowTheColumns)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {300, 400, 500}, 0);
    list->AddRoot("");
    Idle();
    wxTreeListMainWindow* main = list->GetMainWindow();
    int xu, yu;
    main->GetScrollPixelsPerUnit(&xu, &yu);
    EXPECT_EQ(main->GetCharWidth(), xu);
    EXPECT_EQ(main->GetLineHeight(), yu);
    EXPECT_EQ(1202 / xu * xu, main->GetVirtualSize().x);  // all columns + 2
    list->SetColumnShown(1, false);
    Idle();
    EXPECT_EQ(1202 / xu * xu, main->GetVirtualSize().x);  // hidden ones included

    // Without a root the units go back to nothing.
    list->DeleteRoot();
    Idle();
    main->GetScrollPixelsPerUnit(&xu, &yu);
    EXPECT_EQ(0, xu);
    EXPECT_EQ(0, yu);
}

TEST_F(TreeListCtrlTest, RootRules)
{
    auto* bare = new wxTreeListCtrl(m_frame, wxID_ANY);
    EXPECT_FALSE(bare->AddRoot("no columns").IsOk());
    bare->Destroy();

    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 100}, 0);
    const wxTreeItemId root = list->AddRoot("root");
    ASSERT_TRUE(root.IsOk());
    EXPECT_FALSE(list->AddRoot("second").IsOk());
    EXPECT_TRUE(list->IsExpanded(root));
    EXPECT_TRUE(list->HasChildren(root));
    EXPECT_EQ("root", list->GetItemText(root, 0));
    EXPECT_EQ("", list->GetItemText(root, 2));

    const auto rows = AddRows(list, root, Rows({"11", "12"}));
    Idle();
    EXPECT_EQ(rows[0], list->GetFirstVisibleItem());
    EXPECT_EQ(rows[0], list->GetFirstExpandedItem());
    EXPECT_EQ(2u, list->GetCount());
    list->Delete(root);  // the root is deleted only with DeleteRoot
    EXPECT_EQ(root, list->GetRootItem());
}

TEST_F(TreeListCtrlTest, TextsKeysImagesAndAttributesReadBack)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 100}, 0);
    const wxTreeItemId root = list->AddRoot("");
    const wxTreeItemId item = list->AppendItem(root, "7");
    list->SetItemText(item, 1, "4711");
    list->SetItemText(item, 2, wxString(L"标题"));
    EXPECT_EQ("7", list->GetItemText(item));
    EXPECT_EQ("4711", list->GetItemText(item, 1));
    EXPECT_EQ(wxString(L"标题"), list->GetItemText(item, 2));
    EXPECT_EQ("", list->GetItemText(wxTreeItemId(), 1));

    // A column added later reads "" until set; texts beyond the columns are dropped.
    list->AddColumn("later");
    EXPECT_EQ("", list->GetItemText(item, 3));
    list->SetItemText(item, 3, "x");
    EXPECT_EQ("x", list->GetItemText(item, 3));
    list->SetItemText(item, 9, "y");
    list->SetItemText(item, -1, "z");
    EXPECT_EQ("", list->GetItemText(item, 9));
    EXPECT_EQ("", list->GetItemText(item, -1));

    // Images: the main column's four states; other columns padded with -1.
    list->SetItemImage(item, 5, wxTreeItemIcon_Selected);
    EXPECT_EQ(5, list->GetItemImage(item, wxTreeItemIcon_Selected));
    EXPECT_EQ(-1, list->GetItemImage(item, wxTreeItemIcon_Expanded));
    list->SetItemImage(item, 2, 3);
    EXPECT_EQ(3, list->GetItemImage(item, 2));
    EXPECT_EQ(-1, list->GetItemImage(item, 1));
    EXPECT_EQ(-1, list->GetItemImage(item, 8));
    EXPECT_EQ(-1, list->GetItemImage(wxTreeItemId(), 0));

    // Attributes are made on demand, even by a read.
    EXPECT_FALSE(list->GetItemTextColour(item).IsOk());
    list->SetItemBackgroundColour(item, wxColour(240, 240, 240));
    list->SetItemTextColour(item, wxColour(208, 208, 208));
    EXPECT_EQ(wxColour(240, 240, 240), list->GetItemBackgroundColour(item));
    EXPECT_EQ(wxColour(208, 208, 208), list->GetItemTextColour(item));
    EXPECT_FALSE(list->GetItemFont(item).IsOk());
    EXPECT_FALSE(list->GetItemBackgroundColour(wxTreeItemId()).IsOk());
    list->SetItemBold(item);
    EXPECT_TRUE(list->IsBold(item));
    list->SetItemHasChildren(item);
    EXPECT_TRUE(list->HasChildren(item));
    EXPECT_FALSE(list->HasChildren(wxTreeItemId()));

    // Client data: its id is the item; it goes with the item.
    int deleted = 0;
    auto* data = new Counted(&deleted);
    const wxTreeItemId withData = list->AppendItem(root, "8", -1, -1, data);
    EXPECT_EQ(withData, data->GetId());
    EXPECT_EQ(data, list->GetItemData(withData));
    list->Delete(withData);
    EXPECT_EQ(1, deleted);
}

class VirtualList : public wxTreeListCtrl {
public:
    wxString OnGetItemText(wxTreeItemData* data, int column) const override
    {
        return wxString::Format("v%d/%d", data ? 1 : 0, column);
    }
};

TEST_F(TreeListCtrlTest, VirtualStyleAsksTheControlForEveryText)
{
    wxTreeListCtrl* list = MakeList(kFlatList | wxTR_VIRTUAL, {50, 50}, 0, new VirtualList);
    const wxTreeItemId root = list->AddRoot("");
    const wxTreeItemId item = list->AppendItem(root, "stored", -1, -1, new wxTreeItemData);
    EXPECT_EQ("v1/0", list->GetItemText(item));
    EXPECT_EQ("v1/1", list->GetItemText(item, 1));
    EXPECT_EQ(item, list->FindItem(root, "v1/0"));
}

TEST_F(TreeListCtrlTest, InsertionPlacesAndBoundaries)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {100}, 0);
    const wxTreeItemId root = list->AddRoot("");
    const wxTreeItemId b = list->AppendItem(root, "b");
    const wxTreeItemId a = list->PrependItem(root, "a");
    const wxTreeItemId c = list->InsertItem(root, b, "c");  // after b
    const wxTreeItemId first = list->InsertItem(root, wxTreeItemId(), "0");  // previous not a child
    // An index past the children appends instead of writing beyond them.
    const wxTreeItemId last = list->InsertItem(root, size_t(99), "z");
    const wxTreeItemId mid = list->InsertItem(root, size_t(2), "m");
    std::string order;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId i = list->GetFirstChild(root, cookie); i.IsOk(); i = list->GetNextChild(root, cookie))
        order += list->GetItemText(i).ToStdString();
    EXPECT_EQ("0ambcz", order);
    EXPECT_FALSE(list->AppendItem(wxTreeItemId(), "x").IsOk());
    (void)a, (void)c, (void)first, (void)last, (void)mid;

    // With the main column removed from under it, an insertion makes the
    // item without that text rather than writing beyond its texts.
    auto* two = new wxTreeListCtrl(m_frame, wxID_ANY);
    two->AddColumn("a");
    two->AddColumn("b");
    two->SetMainColumn(1);
    const wxTreeItemId r2 = two->AddRoot("root");
    two->RemoveColumn(1);
    const wxTreeItemId orphan = two->AppendItem(r2, "lost");
    ASSERT_TRUE(orphan.IsOk());
    EXPECT_EQ("", two->GetItemText(orphan, 0));
    EXPECT_EQ("", two->GetItemText(orphan));
    two->Destroy();
}

TEST_F(TreeListCtrlTest, WalksWithCookiesAndCounts)
{
    wxTreeListCtrl* list = MakeList(kPlanTree, {0, 0, 200}, 2);
    const wxTreeItemId root = list->AddRoot("root");
    const auto top = AddRows(list, root, Rows({"1", "2", "3"}));
    const auto kids = AddRows(list, top[1], Rows({"21", "22"}));
    wxTreeItemIdValue cookie;
    EXPECT_EQ(top[2], list->GetLastChild(root, cookie));
    EXPECT_EQ(top[1], list->GetPrevChild(root, cookie));
    EXPECT_EQ(top[0], list->GetPrevChild(root, cookie));
    EXPECT_FALSE(list->GetPrevChild(root, cookie).IsOk());
    EXPECT_EQ(top[0], list->GetFirstChild(root, cookie));
    EXPECT_EQ(top[1], list->GetNextChild(root, cookie));
    EXPECT_EQ(top[2], list->GetNextChild(root, cookie));
    EXPECT_FALSE(list->GetNextChild(root, cookie).IsOk());
    EXPECT_FALSE(list->GetFirstChild(top[0], cookie).IsOk());

    EXPECT_EQ(top[1], list->GetNextSibling(top[0]));
    EXPECT_FALSE(list->GetNextSibling(top[2]).IsOk());
    EXPECT_FALSE(list->GetPrevSibling(top[0]).IsOk());
    EXPECT_FALSE(list->GetNextSibling(root).IsOk());
    EXPECT_EQ(root, list->GetItemParent(top[0]));
    EXPECT_FALSE(list->GetItemParent(root).IsOk());

    // The full walk enters the collapsed item, the expanded walk does not.
    EXPECT_EQ(kids[0], list->GetNext(top[1]));
    EXPECT_EQ(top[2], list->GetNextExpanded(top[1]));
    EXPECT_EQ(kids[1], list->GetPrev(top[2]));
    EXPECT_EQ(top[1], list->GetPrevExpanded(top[2]));
    EXPECT_FALSE(list->GetPrev(top[0]).IsOk());  // the hidden root is never returned

    EXPECT_EQ(5u, list->GetCount());
    EXPECT_EQ(5u, list->GetChildrenCount(root));
    EXPECT_EQ(3u, list->GetChildrenCount(root, false));
    EXPECT_EQ(0u, list->GetChildrenCount(wxTreeItemId()));
}

TEST_F(TreeListCtrlTest, FindItemModes)
{
    // The plan pane finds a row by its key with the key column as main column.
    wxTreeListCtrl* list = MakeList(kPlanTree, {0, 0, 200}, 1);
    const wxTreeItemId root = list->AddRoot("0");
    const auto top = AddRows(list, root, Rows({"10", "20", "30"}));
    const auto kids = AddRows(list, top[1], Rows({"21", "22"}));
    struct Case {
        wxTreeItemId start;
        const char* text;
        int mode;
        wxTreeItemId found;
    };
    const Case cases[] = {
        {root, "22", 0, kids[1]},              // whole tree, into the collapsed item
        {root, "22", 0x01, wxTreeItemId()},    // expanded items only
        {root, "99", 0, wxTreeItemId()},       // a miss ends
        {top[2], "10", 0, top[0]},             // starts over from the top
        {top[0], "3", 0x10, top[2]},           // prefix
        {top[0], "2", 0x14, top[1]},           // siblings only, prefix
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, list->FindItem(c.start, c.text, c.mode)) << c.text << " mode " << c.mode;
    list->SetMainColumn(2);
    list->SetItemText(top[2], 2, "Alpha");
    EXPECT_EQ(top[2], list->FindItem(top[0], "ALP", 0x31));
    EXPECT_FALSE(list->FindItem(top[0], "ALP", 0x11).IsOk());
}

class ReverseList : public wxTreeListCtrl {
public:
    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override
    {
        // A sort started from inside a comparison does nothing.
        SortChildren(GetRootItem());
        return -wxTreeListCtrl::OnCompareItems(a, b);
    }
};

TEST_F(TreeListCtrlTest, SortingComparesMainColumnTextsOrdinally)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {100}, 0);
    const wxTreeItemId root = list->AddRoot("");
    for (const char* t : {"b", "B", "a", "A", "c"})
        list->AppendItem(root, t);
    list->SortChildren(root);
    auto order = [](wxTreeListCtrl* l) {
        std::string s;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId i = l->GetFirstChild(l->GetRootItem(), cookie); i.IsOk();
             i = l->GetNextChild(l->GetRootItem(), cookie))
            s += l->GetItemText(i).ToStdString();
        return s;
    };
    EXPECT_EQ("ABabc", order(list));

    auto* reverse = new ReverseList;
    MakeList(kFlatList, {100}, 0, reverse);
    const wxTreeItemId r = reverse->AddRoot("");
    for (const char* t : {"b", "c", "a"})
        reverse->AppendItem(r, t);
    reverse->SortChildren(r);
    EXPECT_EQ("cba", order(reverse));
}

TEST_F(TreeListCtrlTest, ExpandAndCollapseWithVetoes)
{
    wxTreeListCtrl* list = MakeList(kReminderTree, {0, 0, 200}, 2);
    EventLog log(list);
    const wxTreeItemId root = list->AddRoot("root");
    const auto groups = AddRows(list, root, Rows({"g1", "g2"}));
    const auto rows = AddRows(list, groups[0], Rows({"r1"}));
    AddRows(list, rows[0], Rows({"r11"}));
    log.Clear();

    log.veto = {wxEVT_TREE_ITEM_EXPANDING};
    list->Expand(groups[0]);
    EXPECT_FALSE(list->IsExpanded(groups[0]));
    EXPECT_EQ("EXPANDING", log.Names());

    log.veto.clear();
    log.Clear();
    list->ExpandAll(root);
    EXPECT_TRUE(list->IsExpanded(rows[0]));
    EXPECT_EQ("EXPANDING EXPANDED EXPANDING EXPANDED EXPANDING EXPANDED", log.Names());
    EXPECT_EQ(root, log.events[0].item);
    list->Expand(groups[1]);  // no children: nothing, no events
    EXPECT_EQ(6u, log.events.size());

    // COLLAPSED is sent through the tree window and reaches the control.
    log.Clear();
    list->Collapse(groups[0]);
    EXPECT_EQ("COLLAPSING COLLAPSED", log.Names());
    EXPECT_EQ(groups[0], log.events[1].item);
    log.veto = {wxEVT_TREE_ITEM_COLLAPSING};
    list->Toggle(rows[0]);
    EXPECT_TRUE(list->IsExpanded(rows[0]));

    log.veto.clear();
    log.Clear();
    list->CollapseAndReset(rows[0]);
    EXPECT_FALSE(list->HasChildren(rows[0]));
    EXPECT_EQ("COLLAPSING COLLAPSED DELETE", log.Names());
}

TEST_F(TreeListCtrlTest, DeletingASelectedGroupRowIsCleanAndInOrder)
{
    // The reminder window reloads a group every minute with DeleteChildren
    // while one of its rows may be selected.
    wxTreeListCtrl* list = MakeList(kReminderTree, {0, 0, 200}, 2);
    const wxTreeItemId root = list->AddRoot("root");
    const auto groups = AddRows(list, root, Rows({"birthdays", "tasks"}));
    const auto rows = AddRows(list, groups[1], Rows({"a", "b", "c"}));
    list->ExpandAll(root);
    Idle();
    list->SelectItem(rows[0]);

    EventLog log(list);
    // Handlers that look at the tree while it is being taken apart.
    log.hook = [&](wxEvent&) {
        wxArrayTreeItemIds selected;
        list->GetSelections(selected);
        list->GetCount();
        list->GetSelection();
    };
    list->DeleteChildren(groups[1]);
    EXPECT_EQ("DELETE DELETE SEL_CHANGING SEL_CHANGED DELETE", log.Names());
    EXPECT_EQ(rows[2], log.events[0].item);
    EXPECT_EQ(rows[1], log.events[1].item);
    EXPECT_FALSE(log.events[2].item.IsOk());
    EXPECT_EQ(rows[0], log.events[4].item);
    EXPECT_FALSE(list->GetSelection().IsOk());
    EXPECT_FALSE(list->HasChildren(groups[1]));
    EXPECT_EQ(2u, list->GetCount());

    // Refilled, and deleted again with the selection on the last row.
    const auto again = AddRows(list, groups[1], Rows({"d", "e"}));
    list->SelectItem(again[1]);
    log.Clear();
    list->DeleteChildren(groups[1]);
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED DELETE DELETE", log.Names());
}

TEST_F(TreeListCtrlTest, DeletingTheCurrentAndSelectedItemMovesOn)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 200}, 0);
    const wxTreeItemId root = list->AddRoot("");
    const auto rows = AddRows(list, root, Rows({"1", "2", "3"}));
    Idle();
    wxTreeListMainWindow* main = list->GetMainWindow();
    Key(main, WXK_DOWN);  // the first key only selects the first row
    EXPECT_EQ(rows[0], main->GetCurrentItem());
    EXPECT_EQ(rows[0], list->GetSelection());

    EventLog log(list);
    list->Delete(rows[0]);
    EXPECT_EQ(rows[1], main->GetCurrentItem());
    EXPECT_EQ(rows[1], list->GetSelection());
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED DELETE", log.Names());
    EXPECT_EQ(rows[1], log.events[1].item);

    Key(main, WXK_DOWN);
    EXPECT_EQ(rows[2], main->GetCurrentItem());
    log.Clear();
    list->Delete(rows[2]);  // the last child: no current item remains
    EXPECT_FALSE(main->GetCurrentItem().IsOk());
    EXPECT_FALSE(list->GetSelection().IsOk());
    EXPECT_EQ("SEL_CHANGING SEL_CHANGED DELETE", log.Names());

    // DeleteRoot: no selection events, one DELETE per item, no root after.
    list->SelectItem(rows[1]);
    log.Clear();
    list->DeleteRoot();
    EXPECT_EQ("DELETE DELETE", log.Names());
    EXPECT_FALSE(list->GetRootItem().IsOk());
    EXPECT_FALSE(list->GetSelection().IsOk());
    EXPECT_EQ(0u, list->GetCount());
    list->DeleteRoot();
}

// ---------------------------------------------------------------------------
// Header

class HeaderTest : public TreeListFixture {
protected:
    void SetUp() override
    {
        TreeListFixture::SetUp();
        list = MakeList(kFlatList, {100, 50, 80}, 0);
        header = list->GetHeaderWindow();
        y = header->GetClientSize().y / 2;
    }
    wxTreeListCtrl* list = nullptr;
    wxTreeListHeaderWindow* header = nullptr;
    int y = 0;
};

TEST_F(HeaderTest, ClicksReportTheColumnUnderTheMouse)
{
    EventLog log(list);
    struct Case {
        int x;
        int column;
    };
    // Borders at 100, 150 and 230; three pixels off a border is a click.
    const Case cases[] = {{10, 0}, {97, 0}, {103, 1}, {153, 2}, {227, 2}, {500, 2}};
    for (const Case& c : cases) {
        log.Clear();
        Mouse(header, wxEVT_LEFT_DOWN, wxPoint(c.x, y));
        Mouse(header, wxEVT_LEFT_UP, wxPoint(c.x, y));
        ASSERT_EQ("COL_CLICK", log.Names()) << c.x;
        EXPECT_EQ(c.column, log.events[0].column) << c.x;
        EXPECT_EQ(wxPoint(c.x, y - header->GetSize().y), log.events[0].point);
    }
    log.Clear();
    Mouse(header, wxEVT_RIGHT_DOWN, wxPoint(120, y));
    Mouse(header, wxEVT_RIGHT_UP, wxPoint(120, y));
    EXPECT_EQ("COL_RIGHT_CLICK", log.Names());
    EXPECT_EQ(1, log.events[0].column);

    // Hidden columns take no room: the second column's place goes to the third.
    list->SetColumnShown(1, false);
    log.Clear();
    Mouse(header, wxEVT_LEFT_DOWN, wxPoint(120, y));
    EXPECT_EQ(2, log.events.at(0).column);
}

TEST_F(HeaderTest, ClickWithoutAnyShownColumnReportsNone)
{
    auto* bare = new wxTreeListCtrl(m_frame, wxID_ANY);
    bare->SetSize(0, 0, 300, 100);
    EventLog log(bare);
    Mouse(bare->GetHeaderWindow(), wxEVT_LEFT_DOWN, wxPoint(40, 5));
    ASSERT_EQ("COL_CLICK", log.Names());
    EXPECT_EQ(-1, log.events[0].column);
    bare->Destroy();

    // Nor after the columns were removed: the column clicked before is not
    // reported again.
    EventLog listLog(list);
    Mouse(header, wxEVT_LEFT_DOWN, wxPoint(200, y));
    ASSERT_EQ(2, listLog.events.at(0).column);
    for (int column : {2, 1, 0})
        list->RemoveColumn(column);
    ASSERT_EQ(0, list->GetColumnCount());
    Mouse(header, wxEVT_LEFT_DOWN, wxPoint(200, y));
    EXPECT_EQ(-1, listLog.events.at(1).column);
}

TEST_F(HeaderTest, DraggingABorderResizesWithAMinimumWidth)
{
    EventLog log(list);
    Mouse(header, wxEVT_LEFT_DOWN, wxPoint(151, y));  // within 2 pixels of 150
    EXPECT_TRUE(header->IsResizing());
    Mouse(header, wxEVT_MOTION, wxPoint(180, y), None, true);
    EXPECT_EQ(180, header->GetResizeLineX());
    Mouse(header, wxEVT_MOTION, wxPoint(60, y), None, true);
    EXPECT_EQ(107, header->GetResizeLineX());  // never narrower than 7
    Mouse(header, wxEVT_LEFT_UP, wxPoint(60, y));
    EXPECT_FALSE(header->IsResizing());
    EXPECT_EQ(7, list->GetColumnWidth(1));
    EXPECT_EQ(187, header->GetWidth());
    EXPECT_EQ("COL_BEGIN_DRAG COL_DRAGGING COL_DRAGGING COL_DRAGGING COL_END_DRAG", log.Names());
    for (const Seen& seen : log.events)
        EXPECT_EQ(1, seen.column);
    EXPECT_EQ(wxPoint(60, y - header->GetSize().y), log.events.back().point);

    // Another window taking the mouse ends the resize where the line stands.
    Mouse(header, wxEVT_LEFT_DOWN, wxPoint(100, y));
    Mouse(header, wxEVT_MOTION, wxPoint(130, y), None, true);
    wxMouseCaptureLostEvent lost;
    header->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(header->IsResizing());
    EXPECT_EQ(130, list->GetColumnWidth(0));
}

TEST_F(HeaderTest, DoubleClickOnABorderFitsTheColumn)
{
    const wxTreeItemId root = list->AddRoot("");
    const auto rows = AddRows(list, root, {{"1", "short"}, {"2", "a much longer text"}});
    Idle();
    EventLog log(list);
    Mouse(header, wxEVT_LEFT_DCLICK, wxPoint(150, y));
    int w = 0, h = 0;
    {
        wxClientDC dc(list->GetMainWindow());
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        dc.GetTextExtent("a much longer text", &w, &h);
    }
    EXPECT_EQ(w + 8, list->GetColumnWidth(1));
    EXPECT_EQ("", log.Names());

    // Never wider than the tree window.
    list->SetItemText(rows[0], 1, wxString('x', 500));
    const int clientWidth = list->GetMainWindow()->GetClientSize().x;
    Mouse(header, wxEVT_LEFT_DCLICK, wxPoint(100 + w + 8, y));
    EXPECT_EQ(clientWidth, list->GetColumnWidth(1));
}

TEST_F(HeaderTest, HotColumnFollowsTheMouse)
{
    Mouse(header, wxEVT_MOTION, wxPoint(120, y));
    EXPECT_EQ(1, header->GetHotColumn());
    Mouse(header, wxEVT_MOTION, wxPoint(20, y));
    EXPECT_EQ(0, header->GetHotColumn());
    Mouse(header, wxEVT_MOTION, wxPoint(400, y));
    EXPECT_EQ(-1, header->GetHotColumn());
    Mouse(header, wxEVT_MOTION, wxPoint(20, y));
    Mouse(header, wxEVT_LEAVE_WINDOW, wxPoint(-1, y));
    EXPECT_EQ(-1, header->GetHotColumn());
}

// What the tree window shows: the deferred layout, row heights, painting,
// hit tests, scrolling, and the three ways the panes use the control.
#include <map>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include "tests/treelist/TreeListFixture.h"
#include "treelist/TreeListContrast.h"

using namespace treelisttest;

namespace {

const long kFlatList = 0x3C04;
const long kPlanTree = 0x3C01;
const long kReminderTree = 0x3401;
const wxColour kSkin(255, 255, 244);
const wxColour kShade(240, 240, 240);
const wxColour kDone(208, 208, 208);

wxTreeListNode* Node(const wxTreeItemId& item)
{
    return static_cast<wxTreeListNode*>(item.GetID());
}

// Text extent in the rows' font, measured the plain way.
wxSize Extent(wxWindow* win, const wxString& text)
{
    wxClientDC dc(win);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    int w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    return wxSize(w, h);
}

int CharHeight(wxWindow* win)
{
    wxClientDC dc(win);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetCharHeight();
}

int Grown(int h)
{
    return h >= 30 ? h + h / 10 : h + 2;
}

void SendIdle(wxWindow* win)
{
    wxIdleEvent idle;
    win->GetEventHandler()->ProcessEvent(idle);
}

void Paint(wxTreeListCtrl* list)
{
    PaintNow(list->GetMainWindow());
}

void Focus(wxWindow* win, bool on)
{
    wxFocusEvent event(on ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS, win->GetId());
    event.SetEventObject(win);
    win->GetEventHandler()->ProcessEvent(event);
}

std::vector<wxString> Texts(std::initializer_list<const wchar_t*> texts)
{
    std::vector<wxString> out;
    for (const wchar_t* t : texts)
        out.push_back(t);
    return out;
}

} // namespace

class TreeListViewTest : public TreeListFixture {};

TEST_F(TreeListViewTest, RowsAreLaidOutAtIdleTimeAndAgainWhenPainted)
{
    wxTreeListCtrl* list = MakeList(kPlanTree, {0, 0, 200, 100}, 2);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("root");
    const auto top = AddRows(list, root, {{"1", "10", "one"}, {"2", "20", "two"}});
    const auto kids = AddRows(list, top[0], {{"3", "11", "child"}});
    list->ExpandAll(root);
    for (const wxTreeItemId& item : {top[0], top[1], kids[0]})
        EXPECT_EQ(wxPoint(0, 0), wxPoint(Node(item)->GetX(), Node(item)->GetY()));
    EXPECT_TRUE(main->IsDirty());

    SendIdle(main);
    EXPECT_FALSE(main->IsDirty());
    const int h = CharHeight(main) + 5;
    const int lineHeight = std::max(Grown(h), Grown(Extent(main, "child").y));
    EXPECT_EQ(lineHeight, main->GetLineHeight());
    // Before the first paint no button size is known: rows start 2 pixels in.
    struct Row {
        wxTreeItemId item;
        int x;
        int y;
    };
    const Row laidOut[] = {{top[0], 2, 2}, {kids[0], 18, 2 + lineHeight}, {top[1], 2, 2 + 2 * lineHeight}};
    for (const Row& row : laidOut)
        EXPECT_EQ(wxPoint(row.x, row.y), wxPoint(Node(row.item)->GetX(), Node(row.item)->GetY()));

    // Painting numbers rows from 0 and, buttons now 9 wide, moves them in.
    Paint(list);
    EXPECT_EQ(9, main->GetButtonWidth());
    const Row painted[] = {{top[0], 7, 0}, {kids[0], 23, lineHeight}, {top[1], 7, 2 * lineHeight}};
    for (const Row& row : painted)
        EXPECT_EQ(wxPoint(row.x, row.y), wxPoint(Node(row.item)->GetX(), Node(row.item)->GetY()));
    // The label starts after the button: x + 2 + (9 - 4 + 5).
    EXPECT_EQ(7 + 2 + 10, Node(top[0])->GetTextX());
}

TEST_F(TreeListViewTest, RowHeightsFollowEachTextsExtent)
{
    // Each row keeps its own height; it must match what the font measures,
    // whatever mix of scripts, and however many lines, the text has.
    wxTreeListCtrl* list = MakeList(kFlatList | wxTR_HAS_VARIABLE_ROW_HEIGHT, {300}, 0);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("");
    const auto texts = Texts({L"", L"123", L"abc xyz", L"中文", L"中文 abc 12", L"ＡＢＣ",
                              L"é ü", L"a\nb", L"三\n行\n字", L"Ωμέγα"});
    std::vector<wxTreeItemId> items;
    for (const wxString& text : texts)
        items.push_back(list->AppendItem(root, text));
    SendIdle(main);
    for (size_t i = 0; i < texts.size(); ++i) {
        const wxSize extent = Extent(main, texts[i]);
        wxRect rect;
        list->GetBoundingRect(items[i], rect);
        EXPECT_EQ(Grown(extent.y), rect.height) << texts[i];
        EXPECT_EQ(extent.x + 2, rect.width) << texts[i];
    }
}

TEST_F(TreeListViewTest, RowHeightsStayRightAcrossReloadsAndFontChanges)
{
    // Heights of texts measured whole are remembered between layouts; a
    // reload with the same texts, and one after a change of font, must
    // still give each row what its font measures.
    wxTreeListCtrl* list = MakeList(kFlatList | wxTR_HAS_VARIABLE_ROW_HEIGHT, {300}, 0);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("");
    const auto texts = Texts({L"中文 abc 12", L"计划 7：整理会议记录", L"Ωμέγα 中"});
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            font.SetPointSize(font.GetPointSize() * 2);
            list->SetFont(font);
        }
        list->DeleteChildren(root);
        std::vector<wxTreeItemId> items;
        for (const wxString& text : texts)
            items.push_back(list->AppendItem(root, text));
        SendIdle(main);
        wxClientDC dc(main);
        dc.SetFont(font);
        for (size_t i = 0; i < texts.size(); ++i) {
            int w = 0, h = 0;
            dc.GetTextExtent(texts[i], &w, &h);
            wxRect rect;
            list->GetBoundingRect(items[i], rect);
            EXPECT_EQ(Grown(h), rect.height) << "round " << round << ": " << texts[i];
        }
    }
}

TEST_F(TreeListViewTest, CellTextsSizeTheirRowAtOnceOrInThePendingLayout)
{
    // A list being filled (a layout pending) sizes its rows once, in that
    // layout; a cell changed on a laid-out list sizes its row at once.
    // Either way each row ends as its main text measures.
    wxTreeListCtrl* list = MakeList(kFlatList | wxTR_HAS_VARIABLE_ROW_HEIGHT, {300, 100}, 0);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("");
    const wxTreeItemId first = list->AppendItem(root, "a");
    const wxTreeItemId parent = list->AppendItem(root, "p");
    const wxTreeItemId child = list->AppendItem(parent, "c");
    auto expectSized = [&](const wxTreeItemId& item, const wxString& text) {
        const wxSize extent = Extent(main, text);
        wxRect rect;
        list->GetBoundingRect(item, rect);
        EXPECT_EQ(Grown(extent.y), rect.height) << text;
        EXPECT_EQ(extent.x + 2, rect.width) << text;
    };

    const wxString tall = L"三\n行\n字";
    const wxString twoLines = L"两\n行";
    list->SetItemText(first, 0, tall);
    list->SetItemText(first, 1, "x");
    list->SetItemText(child, 0, twoLines);
    ASSERT_TRUE(main->IsDirty());
    SendIdle(main);
    expectSized(first, tall);

    ASSERT_FALSE(main->IsDirty());
    list->SetItemText(first, 0, "b");
    EXPECT_FALSE(main->IsDirty());
    expectSized(first, "b");
    list->SetItemText(first, 1, tall);
    expectSized(first, "b");

    // A row under a collapsed parent is sized once the parent opens.
    list->Expand(parent);
    SendIdle(main);
    expectSized(child, twoLines);
}

TEST_F(TreeListViewTest, LineHeightFormulaAndImages)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {300}, 0);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const int c = CharHeight(main);
    list->SetLineSpacing(29 - c);
    EXPECT_EQ(31, main->GetLineHeight());
    list->SetLineSpacing(30 - c);
    EXPECT_EQ(33, main->GetLineHeight());

    // Images 32 pixels high: once a paint has learnt their size, every row
    // is 32 + 3 high and the line height at least that.
    list->SetLineSpacing(5);
    auto* images = new wxImageList(16, 32);
    images->Add(wxBitmap(16, 32));
    list->AssignImageList(images);
    const wxTreeItemId root = list->AddRoot("");
    const auto rows = AddRows(list, root, {{"a"}, {"b"}});
    SendIdle(main);
    Paint(list);
    EXPECT_EQ(32, main->GetImageHeight());
    main->MarkDirty();
    SendIdle(main);
    EXPECT_EQ(35, Node(rows[0])->GetHeight());
    EXPECT_GE(main->GetLineHeight(), 35);
}

TEST_F(TreeListViewTest, HitTestAreasAndEdges)
{
    wxTreeListCtrl* list = MakeList(kPlanTree, {0, 0, 200, 100, 50}, 2);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("root");
    const auto top = AddRows(list, root, {{"1", "10", "parent"}, {"2", "20", "second"}});
    const auto kids = AddRows(list, top[0], {{"3", "11", "child"}});
    list->ExpandAll(root);
    SendIdle(main);
    Paint(list);
    wxTreeListNode* parent = Node(top[0]);
    const int lh = main->GetLineHeight();
    const int mid = parent->GetY() + lh / 2;
    wxTreeListNode* child = Node(kids[0]);

    struct Case {
        wxPoint point;
        wxTreeItemId item;
        int flags;  // all of these must be set
        int column;
    };
    const int textX = parent->GetTextX();
    const int width = main->ItemWidth(parent);
    const Case cases[] = {
        {{parent->GetX(), mid}, top[0], wxTREE_HITTEST_ONITEMBUTTON, 2},
        {{textX + 1, mid}, top[0], wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMLOWERPART, 2},
        {{textX + 1, parent->GetY()}, top[0], wxTREE_HITTEST_ONITEMUPPERPART, 2},
        {{textX + width + 5, mid}, top[0], wxTREE_HITTEST_ONITEMRIGHT, 2},
        {{child->GetX() - 8, child->GetY() + 2}, kids[0], wxTREE_HITTEST_ONITEMINDENT, 2},
        {{250, mid}, top[0], wxTREE_HITTEST_ONOTHERCOLUMN, 3},
        {{320, mid}, top[0], wxTREE_HITTEST_ONOTHERCOLUMN, 4},
        // The line two rows share belongs to the upper one.
        {{textX + 1, parent->GetY() + lh}, top[0], wxTREE_HITTEST_ONITEMLOWERPART, 2},
        // Right of the last column nothing is hit, whatever the row.
        {{351, mid}, wxTreeItemId(), wxTREE_HITTEST_NOWHERE, -1},
        // Below the last row.
        {{textX, 3 * lh + 5}, wxTreeItemId(), wxTREE_HITTEST_NOWHERE, -1},
        {{-1, 5}, wxTreeItemId(), wxTREE_HITTEST_TOLEFT, -1},
        {{5, -1}, wxTreeItemId(), wxTREE_HITTEST_ABOVE, -1},
    };
    for (const Case& c : cases) {
        int flags = 0, column = 0;
        const wxTreeItemId hit = main->HitTest(c.point, flags, column);
        EXPECT_EQ(c.item, hit) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.flags, flags & c.flags) << c.point.x << "," << c.point.y << " flags " << flags;
        EXPECT_EQ(c.column, column) << c.point.x << "," << c.point.y;
    }

    // Hidden columns take no room: the last column moves into the hidden one's place.
    list->SetColumnShown(3, false);
    int flags = 0, column = 0;
    EXPECT_EQ(top[0], main->HitTest(wxPoint(220, mid), flags, column));
    EXPECT_EQ(4, column);
    EXPECT_TRUE(flags & wxTREE_HITTEST_ONOTHERCOLUMN);

    // The control's own hit test takes its client coordinates.
    const wxPoint inControl(textX + 1, mid + list->GetHeaderHeight() + 1);
    EXPECT_EQ(top[0], list->HitTest(inControl, flags, column));
    EXPECT_EQ(2, column);
}

TEST_F(TreeListViewTest, ScrollingRowsIntoView)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 300}, 0);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("");
    std::vector<std::vector<wxString>> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({wxString::Format("%d", i + 1), "", wxString::Format("row %d", i)});
    const auto items = AddRows(list, root, rows);
    SendIdle(main);
    const int ch = main->GetClientSize().y;
    auto viewTop = [main] {
        int x, y;
        main->GetViewStart(&x, &y);
        return y;
    };

    // Below the view: the row comes to the bottom edge.
    list->ScrollTo(items[120]);
    wxRect rect;
    list->GetBoundingRect(items[120], rect);
    EXPECT_LE(rect.GetBottom() + 1, ch);
    EXPECT_GT(rect.GetBottom() + 1, ch - main->GetLineHeight());
    // Inside the view: nothing moves.
    const int before = viewTop();
    list->ScrollTo(items[119]);
    EXPECT_EQ(before, viewTop());
    // Above the view: the row goes to the top.
    list->ScrollTo(items[10]);
    list->GetBoundingRect(items[10], rect);
    EXPECT_EQ(10, viewTop());
    EXPECT_GE(rect.y, 0);
    EXPECT_LT(rect.y, 3);
    EXPECT_TRUE(list->IsVisible(items[10]));
    EXPECT_FALSE(list->IsVisible(items[150], true));
}

TEST_F(TreeListViewTest, EnsureVisibleExpandsEveryAncestor)
{
    wxTreeListCtrl* list = MakeList(kReminderTree, {0, 0, 300}, 2);
    const wxTreeItemId root = list->AddRoot("root");
    const auto a = AddRows(list, root, {{"", "", "a"}});
    const auto b = AddRows(list, a[0], {{"", "", "b"}});
    const auto c = AddRows(list, b[0], {{"", "", "c"}});
    EventLog log(list);
    list->EnsureVisible(c[0]);
    EXPECT_EQ("EXPANDING EXPANDED EXPANDING EXPANDED EXPANDING EXPANDED", log.Names());
    EXPECT_EQ(b[0], log.events[0].item);
    EXPECT_EQ(root, log.events[4].item);
    EXPECT_TRUE(list->IsVisible(c[0]));
}

TEST_F(TreeListViewTest, HeaderFollowsHorizontalScrolling)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 1500, 1500}, 0);
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxTreeItemId root = list->AddRoot("");
    std::vector<std::vector<wxString>> rows(100, {"", "", "text", "more"});
    AddRows(list, root, rows);
    Idle();
    int xu, yu;
    main->GetScrollPixelsPerUnit(&xu, &yu);
    ASSERT_GT(xu, 0);

    // A programmatic scroll sends no scroll event; the header follows anyway.
    main->Scroll(10, 0);
    PaintNow(list->GetHeaderWindow());
    EXPECT_EQ(10 * xu, list->GetHeaderWindow()->PaintedOffset());

    // A vertical scroll leaves the header where it is.
    main->Scroll(10, 20);
    PaintNow(list->GetHeaderWindow());
    EXPECT_EQ(10 * xu, list->GetHeaderWindow()->PaintedOffset());

    // A scroll-bar event (the wheel reaches the window as one: GTK scrolls
    // natively and reports the new scroll-bar value): the same.
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
    thumb.SetEventObject(main);
    main->GetEventHandler()->ProcessEvent(thumb);
    PaintNow(list->GetHeaderWindow());
    EXPECT_EQ(11 * xu, list->GetHeaderWindow()->PaintedOffset());

}

// ---------------------------------------------------------------------------
// The three ways the panes use the control, shown on screen.

class RecipeTest : public TreeListFixture {
protected:
    // Below the frames of the other test programs, which may run meanwhile:
    // the screenshots show this frame alone.
    wxRect FrameRect() const override { return wxRect(0, 620, 900, 380); }

    // What the screen shows at a point of the tree window.
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    static int RowMid(wxTreeListCtrl* list, const wxTreeItemId& item)
    {
        wxRect rect;
        list->GetBoundingRect(item, rect);
        return rect.y + rect.height / 2;
    }
    static int RowTop(wxTreeListCtrl* list, const wxTreeItemId& item)
    {
        wxRect rect;
        list->GetBoundingRect(item, rect);
        return rect.y;
    }
};

TEST_F(RecipeTest, FlatListShadesRowsAndHighlightsTheWholeRow)
{
    // The memo pane: row number and key in zero-width columns, main column 0.
    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 100, 100, 300, 100, 200}, 0);
    list->SetBackgroundColour(kSkin);
    const wxTreeItemId root = list->AddRoot("");
    std::vector<wxTreeItemId> rows;
    for (int i = 0; i < 12; ++i) {
        const wxTreeItemId item = list->AppendItem(root, wxString::Format("%d", i + 1));
        list->SetItemText(item, 1, wxString::Format("%d", 500 + i));
        list->SetItemText(item, 2, wxString::Format("2024-03-%02d", i + 1));
        list->SetItemText(item, 3, wxString(L"工作"));
        list->SetItemText(item, 4, wxString::Format(L"第 %d 篇备忘录的标题", i + 1));
        list->SetItemText(item, 5, wxString(L"晴"));
        list->SetItemText(item, 6, wxString(L"今天的一些记录"));
        if (i % 2)
            list->SetItemBackgroundColour(item, kShade);
        rows.push_back(item);
    }
    list->ExpandAll(root);
    Idle();
    wxTreeListMainWindow* main = list->GetMainWindow();
    Mouse(main, wxEVT_LEFT_DOWN, RowPoint(list, rows[2], 150));
    Mouse(main, wxEVT_LEFT_UP, RowPoint(list, rows[2], 150));
    RunFor(100);  // the click moved the real focus: let it arrive first
    Focus(main, true);
    EXPECT_EQ(rows[2], list->GetSelection());
    EXPECT_EQ(wxString(L"502"), list->GetItemText(list->GetSelection(), 1));

    SaveScreenshot(list, "flat_list");
    Focus(main, true);  // the screenshot ran the event loop: real focus may have moved
    const wxImage focused = Render(list);
    const int selectedMid = RowMid(list, rows[2]);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // Full-row highlight, even across the empty end of a cell.
    for (int x : {90, 180, 480, 580, 780})
        EXPECT_EQ(highlight, Pixel(focused, x, selectedMid)) << x;
    // Shaded rows, and white column lines on the list's own colour.
    EXPECT_EQ(kShade, Pixel(focused, 180, RowMid(list, rows[1])));
    EXPECT_EQ(kSkin, Pixel(focused, 180, RowMid(list, rows[4])));
    EXPECT_EQ(*wxWHITE, Pixel(focused, 99, RowMid(list, rows[1])));
    EXPECT_EQ(*wxWHITE, Pixel(focused, 199, RowMid(list, rows[4])));

    // Without the focus the row is filled with the shadow colour.
    Focus(main, false);
    const wxImage unfocused = Render(list);
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW),
              Pixel(unfocused, 180, selectedMid));
}

// A selected row reads at least as well without the focus as with it (every
// pane's first row is selected at start-up, the focus elsewhere).  The fill
// stays the theme's quieter one; its text takes a colour that reads on it.
// The colours are the paint code's own, and the painted row shows them.
TEST_F(RecipeTest, SelectedRowReadsAsWellWithoutTheFocusAsWithIt)
{
    wxTreeListCtrl* list = MakeList(kFlatList, {0, 0, 300}, 2);
    list->SetBackgroundColour(kSkin);
    const wxTreeItemId root = list->AddRoot("");
    const auto rows = AddRows(list, root, {{"1", "7", wxString(L"第一篇备忘录：一一二二三三")}, {"2", "8", "b"}});
    list->ExpandAll(root);
    list->SelectItem(rows[0]);
    Idle();
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxColour rowText = main->GetForegroundColour();
    const auto focused = main->SelectedRowColours(true, rowText);
    const auto unfocused = main->SelectedRowColours(false, rowText);
    EXPECT_EQ(focused.fill, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(unfocused.fill, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const double focusedContrast = raz::ContrastRatio(focused.text, focused.fill);
    EXPECT_GE(raz::ContrastRatio(unfocused.text, unfocused.fill), focusedContrast)
        << "fill " << unfocused.fill.GetAsString().utf8_string() << ", text "
        << unfocused.text.GetAsString().utf8_string();

    // Painted so: the row's fill, and its text's fully inked pixels in the
    // text colour.
    const int mid = RowMid(list, rows[0]);
    const int textX = Node(rows[0])->GetTextX();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "focused" : "unfocused");
        const auto& colours = on ? focused : unfocused;
        Focus(main, on);
        const wxImage image = Render(list);
        EXPECT_EQ(Pixel(image, 290, mid), colours.fill);
        int inked = 0;
        for (int y = RowTop(list, rows[0]); y < RowTop(list, rows[0]) + main->GetLineHeight(); ++y)
            for (int x = textX; x < 290; ++x)
                inked += Pixel(image, x, y) == colours.text;
        EXPECT_GT(inked, 0);
    }
}

TEST_F(RecipeTest, PlanTreeShowsSubTasksAndGreyCompletedPlans)
{
    // The plan pane: built with the key column as main column, rows moved
    // under their parents found by key, then the title column carries the tree.
    wxTreeListCtrl* list = MakeList(kPlanTree, {0, 0, 200, 100, 100, 80, 80}, 1);
    list->SetBackgroundColour(kSkin);
    const wxTreeItemId root = list->AddRoot("0");
    list->SetItemText(root, 2, wxString(L"我的计划"));
    struct Plan {
        const char* key;
        const char* parent;
        const wchar_t* title;
        bool done;
    };
    const Plan plans[] = {
        {"1", "", L"年度计划", false},     {"2", "1", L"第一季度", true},
        {"3", "1", L"第二季度", false},    {"4", "3", L"四月的任务", false},
        {"5", "", L"读书", false},         {"6", "5", L"读完一本书", true},
    };
    for (const Plan& plan : plans) {
        const wxTreeItemId parent =
            *plan.parent ? list->FindItem(root, plan.parent, 0) : root;
        ASSERT_TRUE(parent.IsOk()) << plan.key;
        const wxTreeItemId item = list->AppendItem(parent, plan.key);
        list->SetItemText(item, 2, plan.title);
        list->SetItemText(item, 3, "2024-03-06");
        list->SetItemText(item, 4, plan.done ? wxString(L"已完成") : wxString(L"进行中"));
        if (plan.done)
            list->SetItemTextColour(item, kDone);
    }
    list->SetMainColumn(2);
    list->ExpandAll(root);
    Idle();
    const wxTreeItemId child = list->FindItem(root, wxString(L"第二季度"), 0);
    ASSERT_TRUE(child.IsOk());
    list->SelectItem(child);
    wxTreeListMainWindow* main = list->GetMainWindow();
    RunFor(100);
    Focus(main, true);
    SaveScreenshot(list, "plan_tree");
    Focus(main, true);
    const wxImage image = Render(list);

    // The completed plan's title has no dark pixel; an open plan's title has.
    auto darkest = [&](const wxTreeItemId& item) {
        int dark = 255;
        const int top = RowTop(list, item) + 2;
        const int left = Node(item)->GetTextX();
        for (int y = top; y < top + main->GetLineHeight() - 4; ++y)
            for (int x = left; x < left + 40; ++x)
                dark = std::min(dark, int(image.GetRed(x, y)));
        return dark;
    };
    EXPECT_GE(darkest(list->FindItem(root, wxString(L"第一季度"), 0)), 150);
    EXPECT_LT(darkest(list->FindItem(root, wxString(L"读书"), 0)), 100);
    EXPECT_EQ(3u, list->GetChildrenCount(list->FindItem(root, wxString(L"年度计划"), 0)));
}

// GTK does not clear what a paint leaves alone: such pixels kept whatever
// another window had shown there (the reminder window's list once showed
// pieces of the main window's toolbar between its header and its first
// row).  The control is painted here by its own three paint handlers (its
// own window, the header, the tree window, each where the toolkit puts it)
// over a colour no paint uses: not one pixel of it may be left, with the
// columns narrower than the window and the rows ending above its bottom.
TEST_F(RecipeTest, EveryPixelOfTheControlIsPainted)
{
    const wxColour kStale(255, 0, 255);
    for (long style : {kFlatList, kReminderTree}) {
        SCOPED_TRACE(style);
        wxTreeListCtrl* list = MakeList(style, {40, 0, 220, 100}, 2);
        list->SetBackgroundColour(kSkin);
        const wxTreeItemId root = list->AddRoot(wxString(L"提醒列表"));
        AddRows(list, root, {{"1", "7", "a"}, {"2", "8", "b"}});
        list->ExpandAll(root);
        Idle();
        wxTreeListHeaderWindow* header = list->GetHeaderWindow();
        wxTreeListMainWindow* main = list->GetMainWindow();
        ASSERT_LT(header->GetWidth(), main->GetClientSize().x);
        ASSERT_GT(main->GetClientSize().y, 3 * main->GetLineHeight());

        const wxSize size = list->GetClientSize();
        wxBitmap bitmap(size.x, size.y);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kStale));
            dc.Clear();
            list->PaintBackground(dc);
            for (wxWindow* part : {static_cast<wxWindow*>(header), static_cast<wxWindow*>(main)}) {
                // Each window has its own pixels: what the control painted
                // beneath does not show through.
                const wxRect place(part->GetPosition(), part->GetClientSize());
                dc.SetBrush(wxBrush(kStale));
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.DrawRectangle(place);
                wxDCClipper clip(dc, place);
                dc.SetDeviceOrigin(place.x, place.y);
                if (part == main) {
                    main->PrepareDC(dc);
                    main->PaintAll(dc, wxRegion(0, 0, place.width, place.height));
                } else {
                    header->PaintAll(dc);
                }
                dc.SetDeviceOrigin(0, 0);
            }
        }
        const wxImage image = bitmap.ConvertToImage();
        std::map<int, int> staleInRow;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (Pixel(image, x, y) == kStale)
                    ++staleInRow[y];
        EXPECT_TRUE(staleInRow.empty()) << "first row left unpainted: " << staleInRow.begin()->first
                                        << " (" << staleInRow.begin()->second << " pixels); header "
                                        << header->GetSize().y << " high";
        list->Destroy();
    }
}

// The same through the toolkit's own paint, as an expose paints the control:
// its paint events reach each of the control's three windows, whose own
// paint code the test above calls itself.
TEST_F(RecipeTest, AnExposePaintsEveryWindowOfTheControl)
{
    const wxColour kStale(255, 0, 255);
    wxTreeListCtrl* list = MakeList(kReminderTree, {40, 0, 220, 100}, 2);
    list->SetBackgroundColour(kSkin);
    const wxTreeItemId root = list->AddRoot(wxString(L"提醒列表"));
    const auto rows = AddRows(list, root, {{"1", "7", "a"}, {"2", "8", "b"}});
    list->ExpandAll(root);
    list->SelectItem(rows[1]);
    Idle();
    wxTreeListHeaderWindow* header = list->GetHeaderWindow();
    wxTreeListMainWindow* main = list->GetMainWindow();
    Focus(main, false);

    const wxImage image = ToolkitPaint(list, kStale);
    ASSERT_TRUE(image.IsOk());
    int stale = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            stale += Pixel(image, x, y) == kStale;
    EXPECT_EQ(stale, 0);
    // The control's own window: the row between the header and the rows.
    const int gap = main->GetPosition().y - 1;
    ASSERT_GE(gap, header->GetPosition().y + header->GetSize().y);
    EXPECT_EQ(Pixel(image, 100, gap), list->wxControl::GetBackgroundColour());
    // The tree window: the selected row's fill.
    const wxColour fill = main->SelectedRowColours(false, main->GetForegroundColour()).fill;
    EXPECT_EQ(Pixel(image, 150, main->GetPosition().y + RowMid(list, rows[1])), fill);
    // The header: its buttons' titles, in ink darker than any theme's
    // plain background.
    int darkest = 255;
    for (int y = header->GetPosition().y; y < header->GetPosition().y + header->GetSize().y; ++y)
        for (int x = 40; x < 260; ++x)
            darkest = std::min(darkest, int(image.GetGreen(x, y)));
    EXPECT_LT(darkest, 100);
}

TEST_F(RecipeTest, ReminderTreeShowsItsRootAndReloadsAGroup)
{
    wxTreeListCtrl* list = MakeList(kReminderTree, {40, 0, 220, 100, 200, 80, 80}, 2);
    list->SetBackgroundColour(kSkin);
    const wxTreeItemId root = list->AddRoot(wxString(L"提醒列表"));
    const auto groups = AddRows(list, root, {{"", "", wxString(L"生日提醒")}, {"", "", wxString(L"任务提醒")}});
    auto fill = [&](int n) {
        list->DeleteChildren(groups[0]);
        list->DeleteChildren(groups[1]);
        for (int i = 0; i < n; ++i) {
            AddRows(list, groups[0], {{wxString::Format("%d", i + 1), "7", wxString::Format(L"张三 %d", i)}});
            AddRows(list, groups[1], {{wxString::Format("%d", i + 1), "9", wxString::Format(L"任务 %d", i)}});
        }
        list->ExpandAll(root);
    };
    fill(3);
    Idle();
    wxTreeItemIdValue cookie;
    list->SelectItem(list->GetFirstChild(groups[1], cookie));
    fill(2);  // every minute: reloaded while a row is selected
    Idle();
    EXPECT_FALSE(list->GetSelection().IsOk());
    EXPECT_EQ(6u, list->GetCount());
    list->SelectItem(list->GetLastChild(groups[1], cookie));
    wxTreeListMainWindow* main = list->GetMainWindow();
    RunFor(100);
    Focus(main, true);
    SaveScreenshot(list, "reminder_tree");
    Focus(main, true);
    const wxImage image = Render(list);
    // The root is shown as the first row.
    wxRect rect;
    list->GetBoundingRect(root, rect);
    EXPECT_EQ(0, rect.y);
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT),
              Pixel(image, 300, RowMid(list, list->GetSelection())));
}

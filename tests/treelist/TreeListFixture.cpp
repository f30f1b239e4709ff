#include "tests/treelist/TreeListFixture.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace treelisttest {

const std::vector<wxEventType> kTreeEvents = {
    wxEVT_TREE_SEL_CHANGING,     wxEVT_TREE_SEL_CHANGED,     wxEVT_TREE_KEY_DOWN,
    wxEVT_TREE_ITEM_ACTIVATED,   wxEVT_TREE_ITEM_RIGHT_CLICK, wxEVT_TREE_ITEM_MENU,
    wxEVT_TREE_ITEM_MIDDLE_CLICK, wxEVT_TREE_BEGIN_DRAG,      wxEVT_TREE_BEGIN_RDRAG,
    wxEVT_TREE_END_DRAG,         wxEVT_TREE_DELETE_ITEM,     wxEVT_TREE_ITEM_EXPANDING,
    wxEVT_TREE_ITEM_EXPANDED,    wxEVT_TREE_ITEM_COLLAPSING, wxEVT_TREE_ITEM_COLLAPSED,
    wxEVT_TREE_BEGIN_LABEL_EDIT, wxEVT_TREE_END_LABEL_EDIT,
};

const std::vector<wxEventType> kListEvents = {
    wxEVT_LIST_COL_CLICK,    wxEVT_LIST_COL_RIGHT_CLICK, wxEVT_LIST_COL_BEGIN_DRAG,
    wxEVT_LIST_COL_DRAGGING, wxEVT_LIST_COL_END_DRAG,
};

std::string Name(wxEventType type)
{
    static const std::map<wxEventType, std::string> names = {
        {wxEVT_TREE_SEL_CHANGING, "SEL_CHANGING"},
        {wxEVT_TREE_SEL_CHANGED, "SEL_CHANGED"},
        {wxEVT_TREE_KEY_DOWN, "KEY_DOWN"},
        {wxEVT_TREE_ITEM_ACTIVATED, "ACTIVATED"},
        {wxEVT_TREE_ITEM_RIGHT_CLICK, "RIGHT_CLICK"},
        {wxEVT_TREE_ITEM_MENU, "MENU"},
        {wxEVT_TREE_ITEM_MIDDLE_CLICK, "MIDDLE_CLICK"},
        {wxEVT_TREE_BEGIN_DRAG, "BEGIN_DRAG"},
        {wxEVT_TREE_BEGIN_RDRAG, "BEGIN_RDRAG"},
        {wxEVT_TREE_END_DRAG, "END_DRAG"},
        {wxEVT_TREE_DELETE_ITEM, "DELETE"},
        {wxEVT_TREE_ITEM_EXPANDING, "EXPANDING"},
        {wxEVT_TREE_ITEM_EXPANDED, "EXPANDED"},
        {wxEVT_TREE_ITEM_COLLAPSING, "COLLAPSING"},
        {wxEVT_TREE_ITEM_COLLAPSED, "COLLAPSED"},
        {wxEVT_TREE_BEGIN_LABEL_EDIT, "BEGIN_EDIT"},
        {wxEVT_TREE_END_LABEL_EDIT, "END_EDIT"},
        {wxEVT_LIST_COL_CLICK, "COL_CLICK"},
        {wxEVT_LIST_COL_RIGHT_CLICK, "COL_RIGHT_CLICK"},
        {wxEVT_LIST_COL_BEGIN_DRAG, "COL_BEGIN_DRAG"},
        {wxEVT_LIST_COL_DRAGGING, "COL_DRAGGING"},
        {wxEVT_LIST_COL_END_DRAG, "COL_END_DRAG"},
    };
    auto found = names.find(type);
    return found == names.end() ? "?" : found->second;
}

// ---------------------------------------------------------------------------
// Event log

EventLog::EventLog(wxTreeListCtrl* ctrl) : m_ctrl(ctrl)
{
    for (wxEventType type : kTreeEvents)
        ctrl->Bind(wxEventTypeTag<wxTreeEvent>(type), &EventLog::OnTree, this);
    for (wxEventType type : kListEvents)
        ctrl->Bind(wxEventTypeTag<wxListEvent>(type), &EventLog::OnList, this);
}

EventLog::~EventLog()
{
    wxTreeListCtrl* ctrl = m_ctrl;
    if (!ctrl)
        return;
    for (wxEventType type : kTreeEvents)
        ctrl->Unbind(wxEventTypeTag<wxTreeEvent>(type), &EventLog::OnTree, this);
    for (wxEventType type : kListEvents)
        ctrl->Unbind(wxEventTypeTag<wxListEvent>(type), &EventLog::OnList, this);
}

void EventLog::OnTree(wxTreeEvent& event)
{
    Seen seen;
    seen.type = event.GetEventType();
    seen.item = event.GetItem();
    seen.old = event.GetOldItem();
    seen.intValue = event.GetInt();
    seen.label = event.GetLabel();
    seen.cancelled = event.IsEditCancelled();
    seen.point = event.GetPoint();
    if (seen.type == wxEVT_TREE_KEY_DOWN)
        seen.keyCode = event.GetKeyCode();
    events.push_back(seen);
    if (hook)
        hook(event);
    // A handler that vetoes has handled the event.
    if (veto.count(seen.type))
        event.Veto();
    else if (!handled.count(seen.type))
        event.Skip();
}

void EventLog::OnList(wxListEvent& event)
{
    Seen seen;
    seen.type = event.GetEventType();
    seen.point = event.GetPoint();
    seen.column = event.GetColumn();
    events.push_back(seen);
    if (hook)
        hook(event);
    event.Skip();
}

std::string EventLog::Names(const std::set<wxEventType>& only) const
{
    std::string names;
    for (const Seen& seen : events) {
        if (!only.empty() && !only.count(seen.type))
            continue;
        names += (names.empty() ? "" : " ") + Name(seen.type);
    }
    return names;
}

std::vector<Seen> EventLog::Of(wxEventType type) const
{
    std::vector<Seen> found;
    for (const Seen& seen : events)
        if (seen.type == type)
            found.push_back(seen);
    return found;
}

// ---------------------------------------------------------------------------
// Fixture

void TreeListFixture::SetUp()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxRect rect = FrameRect();
    m_frame = new wxFrame(nullptr, wxID_ANY, "treelist", rect.GetPosition(), rect.GetSize());
    m_frame->Show();
    // The real pointer is parked in the screen's far corner, off every
    // test's frame: its enter, leave and motion events would mix with the
    // ones the tests send.  (The simulator needs a top window to exist.)
    wxUIActionSimulator().MouseMove(wxGetDisplaySize().x - 2, wxGetDisplaySize().y - 2);
    Idle();
}

void TreeListFixture::TearDown()
{
    m_frame->Destroy();
    Idle();
}

wxTreeListCtrl* TreeListFixture::MakeList(long style, const std::vector<int>& widths,
                                          int mainColumn, wxTreeListCtrl* list)
{
    if (!list)
        list = new wxTreeListCtrl;
    list->Create(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, wxTreeListCtrlNameStr);
    list->SetWindowStyle(style);
    list->SetLineSpacing(5);
    for (size_t c = 0; c < widths.size(); ++c)
        list->AddColumn(wxString::Format("c%d", int(c)));
    for (size_t c = 0; c < widths.size(); ++c)
        list->SetColumnWidth(int(c), widths[c]);
    list->SetColumnAlignment(0, wxALIGN_CENTER);
    list->SetMainColumn(mainColumn);
    // A frame sizes its only child itself; a second list gets the same room.
    if (m_frame->GetChildren().GetCount() > 1)
        list->SetSize(m_frame->GetClientSize());
    m_frame->SendSizeEvent();
    // A frame is mapped, and so sized, a little later; under load, much later.
    for (int i = 0; i < 1000 && list->GetMainWindow()->GetClientSize().y <= 0; ++i) {
        wxMilliSleep(10);
        Idle();
        m_frame->SendSizeEvent();
        if (m_frame->GetChildren().GetCount() > 1)
            list->SetSize(m_frame->GetClientSize());
    }
    Idle();
    return list;
}

std::vector<wxTreeItemId> TreeListFixture::AddRows(wxTreeListCtrl* list, const wxTreeItemId& parent,
                                                   const std::vector<std::vector<wxString>>& texts)
{
    std::vector<wxTreeItemId> items;
    for (const auto& row : texts) {
        const wxTreeItemId item = list->AppendItem(parent, wxEmptyString);
        for (size_t c = 0; c < row.size(); ++c)
            list->SetItemText(item, int(c), row[c]);
        items.push_back(item);
    }
    return items;
}

// ---------------------------------------------------------------------------
// Input

void RunFor(int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < end) {
        testsupport::Flush();
        wxMilliSleep(5);
    }
    testsupport::Flush();
}

void Mouse(wxWindow* win, wxEventType type, const wxPoint& pos, int modifiers, bool leftHeld,
           bool rightHeld)
{
    wxMouseEvent event(type);
    event.SetEventObject(win);
    event.SetId(win->GetId());
    event.SetPosition(pos);
    event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
    event.SetRightDown(rightHeld || type == wxEVT_RIGHT_DOWN);
    event.SetMiddleDown(type == wxEVT_MIDDLE_DOWN);
    event.SetShiftDown((modifiers & Shift) != 0);
    event.SetControlDown((modifiers & Ctrl) != 0);
    win->GetEventHandler()->ProcessEvent(event);
}

void Key(wxWindow* win, int code, int modifiers)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(win);
    event.SetId(win->GetId());
    event.m_keyCode = code;
    event.m_uniChar = code < WXK_START ? code : WXK_NONE;
    event.SetShiftDown((modifiers & Shift) != 0);
    event.SetControlDown((modifiers & Ctrl) != 0);
    win->GetEventHandler()->ProcessEvent(event);
}

wxPoint RowPoint(wxTreeListCtrl* list, const wxTreeItemId& item, int x)
{
    wxRect rect;
    list->GetBoundingRect(item, rect);
    int xu, yu, sx, sy;
    list->GetMainWindow()->GetScrollPixelsPerUnit(&xu, &yu);
    list->GetMainWindow()->GetViewStart(&sx, &sy);
    const int px = x >= 0 ? x - sx * xu : rect.x + rect.width / 2;
    return wxPoint(px, rect.y + rect.height / 2);
}

// ---------------------------------------------------------------------------
// Screenshots

namespace {
struct PaintCounter : wxEvtHandler {
    int painted = 0;
    void OnPaint(wxPaintEvent& event)
    {
        ++painted;
        event.Skip();
    }
};
} // namespace

void PaintNow(wxWindow* win)
{
    PaintCounter counter;
    win->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, &counter);
    win->Refresh();
    win->Update();
    for (int i = 0; i < 2000 && !counter.painted; ++i) {
        testsupport::Flush();
        if (!counter.painted)
            wxMilliSleep(5);
    }
    win->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, &counter);
    EXPECT_GT(counter.painted, 0) << "window " << win->GetName().utf8_str() << " was not painted";
}

wxImage Render(wxTreeListCtrl* list)
{
    wxTreeListMainWindow* main = list->GetMainWindow();
    const wxSize size = main->GetClientSize();
    wxBitmap bitmap(size.x, size.y);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(main->GetBackgroundColour()));
        dc.Clear();
        main->PrepareDC(dc);
        main->PaintAll(dc, wxRegion(0, 0, size.x, size.y));
    }
    return bitmap.ConvertToImage();
}

wxImage ToolkitPaint(wxWindow* win, const wxColour& under)
{
    // GTK's and cairo's calls, looked up at run time: the toolkit has them
    // loaded, and their headers are not part of the build.
    using SurfaceCreate = void* (*)(int, int, int);
    using Create = void* (*)(void*);
    using SetRgb = void (*)(void*, double, double, double);
    using Act = void (*)(void*);
    using Draw = void (*)(void*, void*);
    using Data = unsigned char* (*)(void*);
    using Stride = int (*)(void*);
    using WidgetInt = int (*)(void*);
    static const auto surfaceCreate =
        reinterpret_cast<SurfaceCreate>(dlsym(RTLD_DEFAULT, "cairo_image_surface_create"));
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_DEFAULT, "cairo_create"));
    static const auto setRgb = reinterpret_cast<SetRgb>(dlsym(RTLD_DEFAULT, "cairo_set_source_rgb"));
    static const auto paint = reinterpret_cast<Act>(dlsym(RTLD_DEFAULT, "cairo_paint"));
    static const auto destroy = reinterpret_cast<Act>(dlsym(RTLD_DEFAULT, "cairo_destroy"));
    static const auto flush = reinterpret_cast<Act>(dlsym(RTLD_DEFAULT, "cairo_surface_flush"));
    static const auto surfaceDestroy =
        reinterpret_cast<Act>(dlsym(RTLD_DEFAULT, "cairo_surface_destroy"));
    static const auto data = reinterpret_cast<Data>(dlsym(RTLD_DEFAULT, "cairo_image_surface_get_data"));
    static const auto stride = reinterpret_cast<Stride>(dlsym(RTLD_DEFAULT, "cairo_image_surface_get_stride"));
    static const auto draw = reinterpret_cast<Draw>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    static const auto width =
        reinterpret_cast<WidgetInt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
    static const auto height =
        reinterpret_cast<WidgetInt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
    if (!surfaceCreate || !create || !setRgb || !paint || !destroy || !flush || !surfaceDestroy ||
        !data || !stride || !draw || !width || !height) {
        ADD_FAILURE() << "GTK's or cairo's calls not found";
        return wxImage();
    }
    // GTK gives the widget its size at its next frame, as it would before
    // painting it on an expose.
    void* widget = win->GetHandle();
    if (!testsupport::WaitUntil([&] { return wxSize(width(widget), height(widget)) == win->GetSize(); })) {
        ADD_FAILURE() << "GTK never gave the window its size";
        return wxImage();
    }
    const int w = width(widget), h = height(widget);
    const int kRgb24 = 1;  // CAIRO_FORMAT_RGB24: one 32-bit 0x00RRGGBB word a pixel
    void* surface = surfaceCreate(kRgb24, w, h);
    void* cr = create(surface);
    setRgb(cr, under.Red() / 255.0, under.Green() / 255.0, under.Blue() / 255.0);
    paint(cr);
    draw(widget, cr);
    destroy(cr);
    flush(surface);
    // The client area lies at the widget's origin; the border, the parent's
    // to draw, beyond it.
    const wxSize client = win->GetClientSize();
    wxImage image(std::min(w, client.x), std::min(h, client.y));
    const unsigned char* pixels = data(surface);
    for (int y = 0; y < image.GetHeight(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * stride(surface));
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetRGB(x, y, (row[x] >> 16) & 0xff, (row[x] >> 8) & 0xff, row[x] & 0xff);
    }
    surfaceDestroy(surface);
    return image;
}

void SaveScreenshot(wxTreeListCtrl* list, const wxString& name)
{
    PaintNow(list->GetHeaderWindow());
    PaintNow(list->GetMainWindow());
    testsupport::Flush();
    wxFileName::Mkdir("screenshots", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxSize size = list->GetClientSize();
    const wxPoint origin = list->ClientToScreen(wxPoint(0, 0));
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d screenshots/%s.png",
                                              size.x, size.y, origin.x, origin.y, name);
    EXPECT_EQ(0, wxExecute(command, wxEXEC_SYNC)) << command.utf8_str();
}

} // namespace treelisttest

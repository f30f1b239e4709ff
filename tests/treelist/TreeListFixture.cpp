#include "tests/treelist/TreeListFixture.h"

#include <map>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/image.h>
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
    m_frame = new wxFrame(nullptr, wxID_ANY, "treelist", wxPoint(0, 0), wxSize(900, 600));
    m_frame->Show();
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
    m_frame->SendSizeEvent();
    // The first frame of a run is mapped, and so sized, a little later.
    for (int i = 0; i < 200 && list->GetMainWindow()->GetClientSize().y <= 0; ++i) {
        wxMilliSleep(10);
        Idle();
        m_frame->SendSizeEvent();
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

wxImage Capture(wxWindow* win)
{
    win->Refresh();
    win->Update();
    testsupport::Flush();
    const wxSize size = win->GetClientSize();
    const wxPoint origin = win->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y);
    {
        wxMemoryDC mem(bitmap);
        wxScreenDC screen;
        mem.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    return bitmap.ConvertToImage();
}

void SaveScreenshot(wxWindow* win, const wxString& name)
{
    wxFileName::Mkdir("screenshots", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    Capture(win).SaveFile("screenshots/" + name + ".png", wxBITMAP_TYPE_PNG);
}

} // namespace treelisttest

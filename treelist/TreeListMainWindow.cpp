// The tree window: creation, the item tree, walks, attributes, settings,
// sorting, search and notifications.
#include <algorithm>

#include <wx/settings.h>

#include "treelist/TreeListCtrl.h"

namespace raz {

namespace {

wxTreeItemIdValue Cookie(long index)
{
    return reinterpret_cast<wxTreeItemIdValue>(static_cast<intptr_t>(index));
}

long CookieIndex(wxTreeItemIdValue cookie)
{
    return static_cast<long>(reinterpret_cast<intptr_t>(cookie));
}

// The window whose children are being sorted; a sort started from inside a
// comparison finds it set and does nothing.
wxTreeListMainWindow* s_treeBeingSorted = nullptr;

int wxTreeListSortCompare(wxTreeListNode* item1, wxTreeListNode* item2)
{
    if (!s_treeBeingSorted)
        return 0;
    return s_treeBeingSorted->OnCompareItems(wxTreeItemId(item1), wxTreeItemId(item2));
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListMainWindow, wxWindow);

wxBEGIN_EVENT_TABLE(wxTreeListMainWindow, wxWindow)
    EVT_PAINT(wxTreeListMainWindow::OnPaint)
    EVT_MOUSE_EVENTS(wxTreeListMainWindow::OnMouse)
    EVT_CHAR(wxTreeListMainWindow::OnChar)
    EVT_SET_FOCUS(wxTreeListMainWindow::OnSetFocus)
    EVT_KILL_FOCUS(wxTreeListMainWindow::OnKillFocus)
    EVT_IDLE(wxTreeListMainWindow::OnIdle)
    EVT_SCROLLWIN(wxTreeListMainWindow::OnScroll)
    EVT_MOUSE_CAPTURE_LOST(wxTreeListMainWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

// ---------------------------------------------------------------------------
// Creation and destruction

wxTreeListMainWindow::wxTreeListMainWindow()
{
    Init();
}

wxTreeListMainWindow::wxTreeListMainWindow(wxTreeListCtrl* parent, wxWindowID id,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxValidator& validator, const wxString& name)
{
    Init();
    Create(parent, id, pos, size, style, validator, name);
}

void wxTreeListMainWindow::Init()
{
    m_normalFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_boldFont = wxFont(m_normalFont.GetPointSize(), m_normalFont.GetFamily(),
                        m_normalFont.GetStyle(), wxFONTWEIGHT_BOLD, m_normalFont.GetUnderlined(),
                        m_normalFont.GetFaceName(), m_normalFont.GetEncoding());
    m_hilightBrush = new wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT),
                                 wxBRUSHSTYLE_SOLID);
    m_hilightUnfocusedBrush = new wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW),
                                          wxBRUSHSTYLE_SOLID);
    m_dragTimer = new wxTimer(this, wxID_ANY);
    m_renameTimer = new wxTreeListRenameTimer(this);
    m_findTimer = new wxTimer(this, wxID_ANY);
}

bool wxTreeListMainWindow::Create(wxTreeListCtrl* parent, wxWindowID id, const wxPoint& pos,
                                  const wxSize& size, long style, const wxValidator& validator,
                                  const wxString& name)
{
    if (!wxScrolled<wxWindow>::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, name))
        return false;
    SetValidator(validator);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));

    // The connecting lines: grey, every other pixel.  GTK cannot draw with
    // a stippled pen, so the pattern is a dash of one pixel on, one off.
    static const wxDash dots[] = {1, 1};
    m_dottedPen = wxPen(wxGREY_PEN->GetColour(), 1, wxPENSTYLE_USER_DASH);
    m_dottedPen.SetDashes(2, dots);

    m_owner = parent;
    m_main_column = 0;
    return true;
}

wxTreeListMainWindow::~wxTreeListMainWindow()
{
    delete m_hilightBrush;
    delete m_hilightUnfocusedBrush;
    delete m_dragTimer;
    delete m_renameTimer;
    delete m_findTimer;
    if (m_ownsImageListNormal)
        delete m_imageListNormal;
    if (m_ownsImageListState)
        delete m_imageListState;
    if (m_ownsImageListButtons)
        delete m_imageListButtons;
    if (m_editControl) {
        wxEditTextCtrl* editor = m_editControl;
        m_editControl = nullptr;
        m_editItem = nullptr;
        editor->Detach();
        delete editor;
    }
    DeleteRoot();
}

wxTreeListHeaderWindow* wxTreeListMainWindow::GetHeader() const
{
    return m_owner ? m_owner->GetHeaderWindow() : nullptr;
}

bool wxTreeListMainWindow::CanNotify() const
{
    // While the control is being destroyed its handlers belong to windows
    // that are partly gone: no event may reach them then.
    return m_owner && !m_owner->IsBeingDeleted() && !IsBeingDeleted();
}

// ---------------------------------------------------------------------------
// Notifications

bool wxTreeListMainWindow::PrepareTreeEvent(wxTreeEvent& event, wxEventType type,
                                            wxTreeListNode* item, int column) const
{
    if (!CanNotify())
        return false;
    event.SetEventType(type);
    event.SetId(m_owner->GetId());
    event.SetEventObject(m_owner);
    event.SetInt(column);
    event.SetItem(wxTreeItemId(item));
    return true;
}

bool wxTreeListMainWindow::SendTreeEvent(wxEventType type, wxTreeListNode* item,
                                         const wxPoint& point, bool startVetoed)
{
    wxTreeEvent event;
    if (!PrepareTreeEvent(event, type, item, m_curColumn))
        return false;
    event.SetPoint(point);
    if (startVetoed)
        event.Veto();
    return m_owner->GetEventHandler()->ProcessEvent(event);
}

// ---------------------------------------------------------------------------
// Insertion and removal

void wxTreeListMainWindow::InitItemTexts(wxTreeListNode* node, const wxString& text) const
{
    const int count = GetHeader() ? GetHeader()->GetColumnCount() : 0;
    // The texts are built in the node itself: a list is filled with many
    // rows, and copying each row's array once more is measurable.
    wxArrayString& texts = node->GetTexts();
    texts.Alloc(count);
    for (int i = 0; i < count; ++i)
        texts.Add(wxEmptyString);
    // A main column left beyond the columns (some were removed) gets no text,
    // as SetItemText drops it.
    if (m_main_column >= 0 && m_main_column < count)
        texts[m_main_column] = text;
}

wxTreeListNode* wxTreeListMainWindow::DoInsertItem(wxTreeListNode* parent, size_t index,
                                                   const wxString& text, int image, int selImage,
                                                   wxTreeItemData* data)
{
    if (!parent)
        return nullptr;
    m_dirty = true;
    auto* node = new wxTreeListNode(this, parent, wxArrayString(), image, selImage, data);
    InitItemTexts(node, text);
    if (data)
        data->SetId(wxTreeItemId(node));
    // An index past the children appends rather than writing beyond them.
    parent->InsertChild(node, index);
    return node;
}

wxTreeItemId wxTreeListMainWindow::AddRoot(const wxString& text, int image, int selImage,
                                           wxTreeItemData* data)
{
    const int count = GetHeader() ? GetHeader()->GetColumnCount() : 0;
    if (m_root || count == 0)
        return wxTreeItemId();
    m_dirty = true;
    m_root = new wxTreeListNode(this, nullptr, wxArrayString(), image, selImage, data);
    InitItemTexts(m_root, text);
    if (data)
        data->SetId(wxTreeItemId(m_root));
    if (HasStyle(wxTR_HIDE_ROOT)) {
        m_root->SetHasChildrenFlag(true);
        m_root->SetCollapsed(false);
        m_curItem = FirstTopItem();
    }
    return wxTreeItemId(m_root);
}

wxTreeItemId wxTreeListMainWindow::PrependItem(const wxTreeItemId& parent, const wxString& text,
                                               int image, int selImage, wxTreeItemData* data)
{
    return wxTreeItemId(DoInsertItem(ItemNode(parent), 0, text, image, selImage, data));
}

wxTreeItemId wxTreeListMainWindow::InsertItem(const wxTreeItemId& parent,
                                              const wxTreeItemId& previous, const wxString& text,
                                              int image, int selImage, wxTreeItemData* data)
{
    wxTreeListNode* p = ItemNode(parent);
    if (!p)
        return wxTreeItemId();
    wxTreeListNode* prev = ItemNode(previous);
    const int index = (prev && prev->GetParent() == p) ? prev->IndexInParent() : -1;
    return wxTreeItemId(DoInsertItem(p, static_cast<size_t>(index + 1), text, image, selImage, data));
}

wxTreeItemId wxTreeListMainWindow::InsertItem(const wxTreeItemId& parent, size_t index,
                                              const wxString& text, int image, int selImage,
                                              wxTreeItemData* data)
{
    return wxTreeItemId(DoInsertItem(ItemNode(parent), index, text, image, selImage, data));
}

wxTreeItemId wxTreeListMainWindow::AppendItem(const wxTreeItemId& parent, const wxString& text,
                                              int image, int selImage, wxTreeItemData* data)
{
    wxTreeListNode* p = ItemNode(parent);
    if (!p)
        return wxTreeItemId();
    return wxTreeItemId(DoInsertItem(p, p->GetChildren().size(), text, image, selImage, data));
}

void wxTreeListMainWindow::ForgetRemovedItem(wxTreeListNode* node)
{
    if (m_curItem == node)
        m_curItem = nullptr;
    if (m_shiftItem == node)
        m_shiftItem = nullptr;
    if (m_selectItem == node)
        m_selectItem = nullptr;
    if (m_dragItem == node)
        m_dragItem = nullptr;
    if (m_editItem == node)
        m_editItem = nullptr;
}

void wxTreeListMainWindow::DestroyNode(wxTreeListNode* node)
{
    m_dirty = true;
    ++m_removals;

    // Children are taken out of their parent's list before they are freed,
    // so the next sibling here is never one that this removal has already
    // freed, and every walk the events below cause sees only live nodes.
    if (node == m_curItem)
        m_curItem = treewalk::NextSibling(node);
    if (node == m_shiftItem)
        m_shiftItem = nullptr;
    if (node == m_dragItem)
        m_dragItem = nullptr;
    if (node == m_selectItem) {
        m_selectItem = m_curItem;
        SelectItem(wxTreeItemId(m_curItem), wxTreeItemId(), true);
    }
    if (m_editControl)
        m_editControl->CancelEdit();

    std::vector<wxTreeListNode*>& children = node->GetChildren();
    while (!children.empty())
        DestroyNode(children.back());

    SendTreeEvent(wxEVT_TREE_DELETE_ITEM, node);
    // A handler may have pointed a field at the item again.
    ForgetRemovedItem(node);
    if (wxTreeListNode* parent = node->GetParent())
        parent->RemoveChild(node);
    delete node;
}

void wxTreeListMainWindow::Delete(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node || node == m_root)
        return;
    DestroyNode(node);
}

void wxTreeListMainWindow::DeleteChildren(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    m_dirty = true;
    std::vector<wxTreeListNode*>& children = node->GetChildren();
    while (!children.empty())
        DestroyNode(children.back());
}

void wxTreeListMainWindow::DeleteRoot()
{
    if (!m_root)
        return;
    m_dirty = true;
    m_selectItem = nullptr;
    m_curItem = nullptr;
    m_shiftItem = nullptr;
    if (m_dragItem == m_root)
        m_dragItem = nullptr;
    if (m_editControl)
        m_editControl->CancelEdit();
    DeleteChildren(wxTreeItemId(m_root));
    wxTreeListNode* root = m_root;
    ++m_removals;
    SendTreeEvent(wxEVT_TREE_DELETE_ITEM, root);
    ForgetRemovedItem(root);
    m_root = nullptr;
    delete root;
}

void wxTreeListMainWindow::CollapseAndReset(const wxTreeItemId& item)
{
    Collapse(item);
    DeleteChildren(item);
}

bool wxTreeListMainWindow::Contains(const wxTreeListNode* node) const
{
    if (!node || !m_root)
        return false;
    std::vector<const wxTreeListNode*> pending{m_root};
    while (!pending.empty()) {
        const wxTreeListNode* n = pending.back();
        pending.pop_back();
        if (n == node)
            return true;
        pending.insert(pending.end(), n->GetChildren().begin(), n->GetChildren().end());
    }
    return false;
}

bool wxTreeListMainWindow::Survived(const wxTreeListNode* node, unsigned removalsBefore) const
{
    return removalsBefore == m_removals || Contains(node);
}

wxTreeListNode* wxTreeListMainWindow::FirstTopItem() const
{
    if (!m_root)
        return nullptr;
    if (!HasStyle(wxTR_HIDE_ROOT))
        return m_root;
    return m_root->GetChildren().empty() ? nullptr : m_root->GetChildren().front();
}

bool wxTreeListMainWindow::IsHiddenRoot(const wxTreeListNode* node) const
{
    return node && node == m_root && HasStyle(wxTR_HIDE_ROOT);
}

// ---------------------------------------------------------------------------
// Expand and collapse

void wxTreeListMainWindow::Expand(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node || !node->HasPlus() || node->IsExpanded())
        return;
    wxTreeEvent expanding;
    if (PrepareTreeEvent(expanding, wxEVT_TREE_ITEM_EXPANDING, node, m_curColumn) &&
        m_owner->ProcessWindowEvent(expanding) && !expanding.IsAllowed())
        return;
    node->SetCollapsed(false);
    m_dirty = true;
    wxTreeEvent expanded;
    if (PrepareTreeEvent(expanded, wxEVT_TREE_ITEM_EXPANDED, node, m_curColumn))
        m_owner->ProcessWindowEvent(expanded);
}

void wxTreeListMainWindow::ExpandAll(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    Expand(item);
    if (!node->IsExpanded())
        return;
    // By index: a handler may change the list while it is walked.
    for (size_t i = 0; i < node->GetChildren().size(); ++i)
        ExpandAll(wxTreeItemId(node->GetChildren()[i]));
}

void wxTreeListMainWindow::Collapse(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node || !node->HasPlus() || node->IsCollapsed())
        return;
    wxTreeEvent collapsing;
    if (PrepareTreeEvent(collapsing, wxEVT_TREE_ITEM_COLLAPSING, node, m_curColumn) &&
        m_owner->ProcessWindowEvent(collapsing) && !collapsing.IsAllowed())
        return;
    node->SetCollapsed(true);
    m_dirty = true;
    // Sent through this window; it reaches the control by propagation.
    wxTreeEvent collapsed;
    if (PrepareTreeEvent(collapsed, wxEVT_TREE_ITEM_COLLAPSED, node, m_curColumn))
        ProcessWindowEvent(collapsed);
}

void wxTreeListMainWindow::Toggle(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    if (node->IsExpanded())
        Collapse(item);
    else
        Expand(item);
}

// ---------------------------------------------------------------------------
// Walks

wxTreeItemId wxTreeListMainWindow::GetItemParent(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return wxTreeItemId(node ? node->GetParent() : nullptr);
}

wxTreeItemId wxTreeListMainWindow::GetFirstChild(const wxTreeItemId& item,
                                                 wxTreeItemIdValue& cookie) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return wxTreeItemId();
    cookie = Cookie(0);
    return wxTreeItemId(node->GetChildren().empty() ? nullptr : node->GetChildren().front());
}

wxTreeItemId wxTreeListMainWindow::GetNextChild(const wxTreeItemId& item,
                                                wxTreeItemIdValue& cookie) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return wxTreeItemId();
    const long next = CookieIndex(cookie) + 1;
    if (next < 0 || static_cast<size_t>(next) >= node->GetChildren().size())
        return wxTreeItemId();
    cookie = Cookie(next);
    return wxTreeItemId(node->GetChildren()[next]);
}

wxTreeItemId wxTreeListMainWindow::GetPrevChild(const wxTreeItemId& item,
                                                wxTreeItemIdValue& cookie) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return wxTreeItemId();
    const long prev = CookieIndex(cookie) - 1;
    if (prev < 0 || static_cast<size_t>(prev) >= node->GetChildren().size())
        return wxTreeItemId();
    cookie = Cookie(prev);
    return wxTreeItemId(node->GetChildren()[prev]);
}

wxTreeItemId wxTreeListMainWindow::GetLastChild(const wxTreeItemId& item,
                                                wxTreeItemIdValue& cookie) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return wxTreeItemId();
    const auto& children = node->GetChildren();
    cookie = Cookie(static_cast<long>(children.size()) - 1);
    return wxTreeItemId(children.empty() ? nullptr : children.back());
}

wxTreeItemId wxTreeListMainWindow::GetNextSibling(const wxTreeItemId& item) const
{
    return wxTreeItemId(treewalk::NextSibling(ItemNode(item)));
}

wxTreeItemId wxTreeListMainWindow::GetPrevSibling(const wxTreeItemId& item) const
{
    return wxTreeItemId(treewalk::PrevSibling(ItemNode(item)));
}

wxTreeItemId wxTreeListMainWindow::GetNext(const wxTreeItemId& item, bool fullTree) const
{
    return wxTreeItemId(treewalk::Next(ItemNode(item), fullTree));
}

wxTreeItemId wxTreeListMainWindow::GetPrev(const wxTreeItemId& item, bool fullTree) const
{
    return wxTreeItemId(treewalk::Prev(ItemNode(item), fullTree, HasStyle(wxTR_HIDE_ROOT)));
}

wxTreeItemId wxTreeListMainWindow::GetFirstExpandedItem() const
{
    return GetNextExpanded(wxTreeItemId(m_root));
}

wxTreeItemId wxTreeListMainWindow::GetNextExpanded(const wxTreeItemId& item) const
{
    return GetNext(item, false);
}

wxTreeItemId wxTreeListMainWindow::GetPrevExpanded(const wxTreeItemId& item) const
{
    return GetPrev(item, false);
}

wxTreeItemId wxTreeListMainWindow::GetFirstVisibleItem(bool fullRow) const
{
    return GetNextVisible(wxTreeItemId(m_root), fullRow);
}

wxTreeItemId wxTreeListMainWindow::GetNextVisible(const wxTreeItemId& item, bool fullRow) const
{
    wxTreeItemId id = GetNext(item, false);
    while (id.IsOk() && !IsVisible(id, fullRow))
        id = GetNext(id, false);
    return id;
}

wxTreeItemId wxTreeListMainWindow::GetPrevVisible(const wxTreeItemId& item, bool fullRow) const
{
    wxTreeItemId id = GetPrev(item, true);
    while (id.IsOk() && !IsVisible(id, fullRow))
        id = GetPrev(id, true);
    return id;
}

bool wxTreeListMainWindow::IsVisible(const wxTreeItemId& item, bool fullRow) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return false;
    for (wxTreeListNode* up = node->GetParent(); up; up = up->GetParent()) {
        if (IsHiddenRoot(up))
            break;
        if (up->IsCollapsed())
            return false;
    }
    int w, h;
    GetClientSize(&w, &h);
    wxRect rect;
    if (!fullRow) {
        GetBoundingRect(item, rect);
        if (rect.width == 0)
            return false;
    } else {
        // The width is not needed: its text need not be measured.
        int xu, yu, sx, sy;
        GetScrollPixelsPerUnit(&xu, &yu);
        GetViewStart(&sx, &sy);
        rect = wxRect(0, node->GetY() - sy * yu, 0, GetLineHeight(node));
    }
    if (rect.height == 0)
        return false;
    if (rect.y + rect.height - 1 < 0 || rect.y > h)
        return false;
    if (fullRow)
        return true;
    return !(rect.x + rect.width - 1 < 0 || rect.x > w);
}

bool wxTreeListMainWindow::GetBoundingRect(const wxTreeItemId& item, wxRect& rect,
                                           bool /*textOnly*/) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return false;
    int xu, yu, sx, sy;
    GetScrollPixelsPerUnit(&xu, &yu);
    GetViewStart(&sx, &sy);
    auto* self = const_cast<wxTreeListMainWindow*>(this);
    rect = wxRect(node->GetX() - sx * xu, node->GetY() - sy * yu, self->ItemWidth(node),
                  GetLineHeight(node));
    return true;
}

size_t wxTreeListMainWindow::GetCount() const
{
    return m_root ? m_root->GetChildrenCount(true) : 0;
}

size_t wxTreeListMainWindow::GetChildrenCount(const wxTreeItemId& item, bool recursively) const
{
    wxTreeListNode* node = ItemNode(item);
    return node ? node->GetChildrenCount(recursively) : 0;
}

bool wxTreeListMainWindow::HasChildren(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node && node->HasPlus();
}

bool wxTreeListMainWindow::IsExpanded(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node && node->IsExpanded();
}

bool wxTreeListMainWindow::IsSelected(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node && node->IsSelected();
}

// ---------------------------------------------------------------------------
// Texts, images, attributes

wxString wxTreeListMainWindow::GetItemText(const wxTreeItemId& item, int column) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return wxEmptyString;
    if (HasStyle(wxTR_VIRTUAL))
        return GetOwnerItemText(node->GetData(), column);
    return node->GetText(column);
}

wxString wxTreeListMainWindow::GetOwnerItemText(wxTreeItemData* data, int column) const
{
    return m_owner ? m_owner->OnGetItemText(data, column) : wxString();
}

wxString wxTreeListMainWindow::MainText(wxTreeListNode* item) const
{
    return GetItemText(wxTreeItemId(item), m_main_column);
}

void wxTreeListMainWindow::SetItemText(const wxTreeItemId& item, int column, const wxString& text)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    const int count = GetHeader() ? GetHeader()->GetColumnCount() : 0;
    wxArrayString& texts = node->GetTexts();
    if (column >= 0 && static_cast<size_t>(column) < texts.GetCount()) {
        texts[column] = text;
    } else if (column >= 0 && column < count) {
        while (texts.GetCount() < static_cast<size_t>(count))
            texts.Add(wxEmptyString);
        texts[column] = text;
    }
    if (column == m_main_column)
        node->CachedExtent().generation = 0;
    // While a layout is pending it sizes every shown row and repaints the
    // whole window (a row under a collapsed parent is sized in the layout
    // that its expansion asks for): a list being filled, where every
    // insertion marks the layout pending, would otherwise measure each row
    // once per cell set.
    if (m_dirty)
        return;
    CalculateItemSize(node);
    RefreshRow(node);
}

int wxTreeListMainWindow::GetItemImage(const wxTreeItemId& item, int column,
                                       wxTreeItemIcon which) const
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return -1;
    if (column == m_main_column)
        return node->GetImage(which);
    return node->GetColumnImage(column);
}

void wxTreeListMainWindow::SetItemImage(const wxTreeItemId& item, int column, int image,
                                        wxTreeItemIcon which)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    const int count = GetHeader() ? GetHeader()->GetColumnCount() : 0;
    std::vector<short>& images = node->GetColumnImages();
    if (column == m_main_column) {
        node->SetImage(which, image);
    } else if (column >= 0 && static_cast<size_t>(column) < images.size()) {
        images[column] = static_cast<short>(image);
    } else if (column >= 0 && column < count) {
        images.resize(static_cast<size_t>(count), -1);
        images[column] = static_cast<short>(image);
    }
    CalculateItemSize(node);
    RefreshRow(node);
}

wxTreeItemData* wxTreeListMainWindow::GetItemData(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node ? node->GetData() : nullptr;
}

void wxTreeListMainWindow::SetItemData(const wxTreeItemId& item, wxTreeItemData* data)
{
    if (wxTreeListNode* node = ItemNode(item))
        node->SetData(data);
}

bool wxTreeListMainWindow::GetItemBold(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node && node->IsBold();
}

void wxTreeListMainWindow::SetItemBold(const wxTreeItemId& item, bool bold)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node || node->IsBold() == bold)
        return;
    node->SetBold(bold);
    node->CachedExtent().generation = 0;
    RefreshRow(node);
}

wxColour wxTreeListMainWindow::GetItemTextColour(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node ? node->Attr().GetTextColour() : wxNullColour;
}

wxColour wxTreeListMainWindow::GetItemBackgroundColour(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node ? node->Attr().GetBackgroundColour() : wxNullColour;
}

wxFont wxTreeListMainWindow::GetItemFont(const wxTreeItemId& item) const
{
    wxTreeListNode* node = ItemNode(item);
    return node ? node->Attr().GetFont() : wxNullFont;
}

void wxTreeListMainWindow::SetItemTextColour(const wxTreeItemId& item, const wxColour& colour)
{
    if (wxTreeListNode* node = ItemNode(item)) {
        node->Attr().SetTextColour(colour);
        RefreshRow(node);
    }
}

void wxTreeListMainWindow::SetItemBackgroundColour(const wxTreeItemId& item,
                                                   const wxColour& colour)
{
    if (wxTreeListNode* node = ItemNode(item)) {
        node->Attr().SetBackgroundColour(colour);
        RefreshRow(node);
    }
}

void wxTreeListMainWindow::SetItemFont(const wxTreeItemId& item, const wxFont& font)
{
    if (wxTreeListNode* node = ItemNode(item)) {
        node->Attr().SetFont(font);
        node->CachedExtent().generation = 0;
        RefreshRow(node);
    }
}

void wxTreeListMainWindow::SetItemHasChildren(const wxTreeItemId& item, bool has)
{
    if (wxTreeListNode* node = ItemNode(item)) {
        node->SetHasChildrenFlag(has);
        RefreshRow(node);
    }
}

wxFont wxTreeListMainWindow::GetItemDrawFont(wxTreeListNode* item) const
{
    if (item->GetAttributes() && item->GetAttributes()->GetFont().IsOk())
        return item->GetAttributes()->GetFont();
    if (item->IsBold())
        return m_boldFont;
    return m_normalFont;
}

int wxTreeListMainWindow::GetCurrentImage(wxTreeListNode* item) const
{
    int image;
    if (item->IsCollapsed())
        image = item->GetImage(item->IsSelected() ? wxTreeItemIcon_Selected : wxTreeItemIcon_Normal);
    else
        image = item->GetImage(item->IsSelected() ? wxTreeItemIcon_SelectedExpanded
                                                  : wxTreeItemIcon_Expanded);
    if (image == -1)
        image = item->GetImage(wxTreeItemIcon_Normal);
    return image;
}

// ---------------------------------------------------------------------------
// Row refresh

void wxTreeListMainWindow::RefreshRow(wxTreeListNode* item)
{
    // While the layout is stale the idle relayout repaints everything.
    if (m_dirty || !item)
        return;
    int vw, vh;
    GetVirtualSize(&vw, &vh);
    const wxPoint origin = CalcScrolledPosition(wxPoint(0, item->GetY()));
    wxRect rect(origin.x, origin.y, vw, GetLineHeight(item));
    Refresh(true, &rect);
}

void wxTreeListMainWindow::RefreshSelected()
{
    if (m_root)
        RefreshSelectedUnder(m_root);
}

void wxTreeListMainWindow::RefreshSelectedUnder(wxTreeListNode* item)
{
    if (item->IsSelected())
        RefreshRow(item);
    for (wxTreeListNode* child : item->GetChildren())
        RefreshSelectedUnder(child);
}

// ---------------------------------------------------------------------------
// Settings

void wxTreeListMainWindow::SetIndent(unsigned int indent)
{
    m_indent = static_cast<unsigned short>(std::min(std::max(indent, 16u), 0xFFFFu));
    m_dirty = true;
}

void wxTreeListMainWindow::SetLineSpacing(unsigned int spacing)
{
    m_dirty = true;
    m_linespacing = static_cast<unsigned short>(std::min(spacing, 0xFFFFu));
    CalculateLineHeight();
}

void wxTreeListMainWindow::SetImageListInternal(wxImageList*& slot, bool& owns, wxImageList* list,
                                                bool own)
{
    if (owns && slot != list)
        delete slot;
    slot = list;
    owns = own;
}

void wxTreeListMainWindow::SetImageList(wxImageList* imageList)
{
    SetImageListInternal(m_imageListNormal, m_ownsImageListNormal, imageList, false);
    m_dirty = true;
    CalculateLineHeight();
}

void wxTreeListMainWindow::AssignImageList(wxImageList* imageList)
{
    SetImageListInternal(m_imageListNormal, m_ownsImageListNormal, imageList, true);
    m_dirty = true;
    CalculateLineHeight();
}

void wxTreeListMainWindow::SetButtonsImageList(wxImageList* imageList)
{
    SetImageListInternal(m_imageListButtons, m_ownsImageListButtons, imageList, false);
    m_dirty = true;
    CalculateLineHeight();
}

void wxTreeListMainWindow::AssignButtonsImageList(wxImageList* imageList)
{
    SetImageListInternal(m_imageListButtons, m_ownsImageListButtons, imageList, true);
    m_dirty = true;
    CalculateLineHeight();
}

void wxTreeListMainWindow::SetStateImageList(wxImageList* imageList)
{
    SetImageListInternal(m_imageListState, m_ownsImageListState, imageList, false);
}

void wxTreeListMainWindow::AssignStateImageList(wxImageList* imageList)
{
    SetImageListInternal(m_imageListState, m_ownsImageListState, imageList, true);
}

void wxTreeListMainWindow::SetWindowStyle(long style)
{
    const long old = GetWindowStyleFlag();
    if ((old ^ style) & wxTR_MULTIPLE)
        UnselectAll();
    if ((old ^ style) & wxTR_VIRTUAL)
        ++m_textGeneration;
    wxScrolled<wxWindow>::SetWindowStyleFlag(style);
    m_dirty = true;
}

bool wxTreeListMainWindow::SetFont(const wxFont& font)
{
    wxScrolled<wxWindow>::SetFont(font);
    m_normalFont = font;
    m_boldFont = wxFont(font.GetPointSize(), font.GetFamily(), font.GetStyle(), wxFONTWEIGHT_BOLD,
                        font.GetUnderlined(), font.GetFaceName(), wxFONTENCODING_DEFAULT);
    ++m_textGeneration;
    for (FontMetricsCache& cache : m_metrics)
        cache = FontMetricsCache();
    CalculateLineHeight();
    return true;
}

bool wxTreeListMainWindow::SetBackgroundColour(const wxColour& colour)
{
    if (!wxScrolled<wxWindow>::SetBackgroundColour(colour))
        return false;
    Refresh();
    return true;
}

bool wxTreeListMainWindow::SetForegroundColour(const wxColour& colour)
{
    if (!wxScrolled<wxWindow>::SetForegroundColour(colour))
        return false;
    Refresh();
    return true;
}

void wxTreeListMainWindow::SetFocus()
{
    wxScrolled<wxWindow>::SetFocus();
}

void wxTreeListMainWindow::SetMainColumn(int column)
{
    const int count = GetHeader() ? GetHeader()->GetColumnCount() : 0;
    if (column < 0 || column >= count)
        return;
    m_main_column = column;
    ++m_textGeneration;
}

// ---------------------------------------------------------------------------
// Sorting and search

void wxTreeListMainWindow::SortChildren(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node || s_treeBeingSorted)
        return;
    std::vector<wxTreeListNode*>& children = node->GetChildren();
    if (children.size() < 2)
        return;
    m_dirty = true;
    s_treeBeingSorted = this;
    // A merge sort: a comparison that is not a strict order cannot make it
    // run past the ends of the list, as it can with an introsort.
    std::stable_sort(children.begin(), children.end(), [](wxTreeListNode* a, wxTreeListNode* b) {
        return wxTreeListSortCompare(a, b) < 0;
    });
    s_treeBeingSorted = nullptr;
}

int wxTreeListMainWindow::OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2)
{
    return m_owner ? m_owner->OnCompareItems(item1, item2) : 0;
}

wxTreeItemId wxTreeListMainWindow::FindItem(const wxTreeItemId& item, const wxString& text,
                                            int mode)
{
    const bool prefix = (mode & 0x10) != 0;
    const bool anyCase = (mode & 0x20) != 0;
    const bool isVirtual = HasStyle(wxTR_VIRTUAL);

    auto step = [this, mode](wxTreeListNode* node) -> wxTreeListNode* {
        if (mode & 0x04)
            return treewalk::NextSibling(node);
        if (mode & 0x02)
            return ItemNode(GetNextVisible(wxTreeItemId(node), false));
        return treewalk::Next(node, !(mode & 0x01));
    };
    auto matches = [&](wxTreeListNode* node) {
        const wxString virtualText = isVirtual ? MainText(node) : wxString();
        const wxArrayString& texts = node->GetTexts();
        const bool stored = !isVirtual && m_main_column >= 0 &&
                            static_cast<size_t>(m_main_column) < texts.GetCount();
        const wxString& itemText = isVirtual ? virtualText
                                   : stored  ? texts[m_main_column]
                                             : wxGetEmptyString();
        if (prefix) {
            if (itemText.length() < text.length())
                return false;
            const wxString head = itemText.Left(text.length());
            return anyCase ? head.CmpNoCase(text) == 0 : head == text;
        }
        return anyCase ? itemText.CmpNoCase(text) == 0 : itemText == text;
    };
    return wxTreeItemId(
        treewalk::Find(m_root, ItemNode(item), HasStyle(wxTR_HIDE_ROOT), step, matches));
}

} // namespace raz

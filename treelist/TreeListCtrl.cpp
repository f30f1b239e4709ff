// The control facade: creates the header and the tree window, lays them out
// and forwards to them.
#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/renderer.h>

#include "treelist/TreeListCtrl.h"

namespace raz {

const wxChar* wxTreeListCtrlNameStr = wxT("treelistctrl");

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListCtrl, wxControl);

wxBEGIN_EVENT_TABLE(wxTreeListCtrl, wxControl)
    EVT_SIZE(wxTreeListCtrl::OnSize)
    EVT_PAINT(wxTreeListCtrl::OnPaint)
wxEND_EVENT_TABLE()

wxTreeListCtrl::wxTreeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator,
                               const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

wxTreeListCtrl::~wxTreeListCtrl() = default;

bool wxTreeListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style, const wxValidator& validator,
                            const wxString& name)
{
    if (!wxControl::Create(parent, id, pos, size, style & ~(wxHSCROLL | wxVSCROLL), validator,
                           name))
        return false;

    const long borders =
        wxBORDER_STATIC | wxBORDER_SIMPLE | wxBORDER_RAISED | wxBORDER_SUNKEN | wxBORDER_DOUBLE;
    m_main_win = new wxTreeListMainWindow(this, -1, wxPoint(0, 0), size,
                                          (style & ~borders) | wxWANTS_CHARS, validator,
                                          wxGetTranslation(wxT("wxtreelistmainwindow")));
    m_header_win = new wxTreeListHeaderWindow(this, -1, m_main_win, wxPoint(0, 0), wxDefaultSize,
                                              wxTAB_TRAVERSAL,
                                              wxGetTranslation(wxT("wxtreelistctrlcolumntitles")));
    UpdateHeaderHeight();
    return true;
}

void wxTreeListCtrl::DoLayout()
{
    int w, h;
    GetClientSize(&w, &h);
    if (m_header_win) {
        m_header_win->SetSize(0, 0, w, m_headerHeight);
        m_header_win->Refresh();
    }
    if (m_main_win)
        m_main_win->SetSize(0, m_headerHeight + 1, w, std::max(0, h - m_headerHeight - 1));
}

void wxTreeListCtrl::OnSize(wxSizeEvent& /*event*/)
{
    DoLayout();
}

// The control's own window shows only the one pixel row between the header
// and the tree window; left unpainted, it kept the pixels of whatever window
// had been there before.
void wxTreeListCtrl::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    PaintBackground(dc);
}

void wxTreeListCtrl::PaintBackground(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
}

void wxTreeListCtrl::UpdateHeaderHeight()
{
    if (!m_header_win)
        return;
    const int height =
        static_cast<int>(wxRendererNative::Get().GetHeaderButtonHeight(m_header_win) * 0.8) + 2;
    if (height != m_headerHeight) {
        m_headerHeight = height;
        DoLayout();
    }
}

wxSize wxTreeListCtrl::DoGetBestSize() const
{
    return wxSize(200, 200);
}

long wxTreeListCtrl::GetWindowStyleFlag() const
{
    long style = wxControl::GetWindowStyleFlag();
    if (m_main_win)
        style |= m_main_win->GetWindowStyleFlag();
    return style;
}

void wxTreeListCtrl::SetWindowStyle(long style)
{
    if (m_main_win)
        m_main_win->SetWindowStyle(style);
    m_windowStyle = style;
}

bool wxTreeListCtrl::SetFont(const wxFont& font)
{
    if (m_header_win) {
        m_header_win->SetFont(font);
        UpdateHeaderHeight();
        m_header_win->Refresh();
    }
    return m_main_win ? m_main_win->SetFont(font) : false;
}

bool wxTreeListCtrl::SetBackgroundColour(const wxColour& colour)
{
    return m_main_win ? m_main_win->SetBackgroundColour(colour) : false;
}

bool wxTreeListCtrl::SetForegroundColour(const wxColour& colour)
{
    return m_main_win ? m_main_win->SetForegroundColour(colour) : false;
}

void wxTreeListCtrl::Refresh(bool erase, const wxRect* rect)
{
    if (m_main_win)
        m_main_win->Refresh(erase, rect);
    if (m_header_win)
        m_header_win->Refresh(erase, rect);
}

void wxTreeListCtrl::SetFocus()
{
    if (m_main_win)
        m_main_win->SetFocus();
}

unsigned int wxTreeListCtrl::GetIndent() const { return m_main_win->GetIndent(); }
void wxTreeListCtrl::SetIndent(unsigned int indent) { m_main_win->SetIndent(indent); }
unsigned int wxTreeListCtrl::GetLineSpacing() const { return m_main_win->GetLineSpacing(); }
void wxTreeListCtrl::SetLineSpacing(unsigned int spacing) { m_main_win->SetLineSpacing(spacing); }
wxImageList* wxTreeListCtrl::GetImageList() const { return m_main_win->GetImageList(); }
wxImageList* wxTreeListCtrl::GetStateImageList() const { return m_main_win->GetStateImageList(); }
wxImageList* wxTreeListCtrl::GetButtonsImageList() const { return m_main_win->GetButtonsImageList(); }
void wxTreeListCtrl::SetImageList(wxImageList* list) { m_main_win->SetImageList(list); }
void wxTreeListCtrl::SetStateImageList(wxImageList* list) { m_main_win->SetStateImageList(list); }
void wxTreeListCtrl::SetButtonsImageList(wxImageList* list) { m_main_win->SetButtonsImageList(list); }
void wxTreeListCtrl::AssignImageList(wxImageList* list) { m_main_win->AssignImageList(list); }
void wxTreeListCtrl::AssignStateImageList(wxImageList* list) { m_main_win->AssignStateImageList(list); }
void wxTreeListCtrl::AssignButtonsImageList(wxImageList* list) { m_main_win->AssignButtonsImageList(list); }

// ---------------------------------------------------------------------------
// Columns

void wxTreeListCtrl::AddColumn(const wxString& text, int width, int alignment, int image,
                               bool shown, bool edit)
{
    AddColumn(wxTreeListColumnInfo(text, width, alignment, image, shown, edit));
}

void wxTreeListCtrl::AddColumn(const wxTreeListColumnInfo& column)
{
    m_header_win->AddColumn(column);
    DoLayout();
}

void wxTreeListCtrl::InsertColumn(int before, const wxString& text, int width, int alignment,
                                  int image, bool shown, bool edit)
{
    InsertColumn(before, wxTreeListColumnInfo(text, width, alignment, image, shown, edit));
}

void wxTreeListCtrl::InsertColumn(int before, const wxTreeListColumnInfo& column)
{
    m_header_win->InsertColumn(before, column);
    m_header_win->Refresh();
}

void wxTreeListCtrl::RemoveColumn(int column)
{
    m_header_win->RemoveColumn(column);
    m_header_win->Refresh();
}

int wxTreeListCtrl::GetColumnCount() const
{
    return m_header_win->GetColumnCount();
}

void wxTreeListCtrl::SetColumn(int column, const wxTreeListColumnInfo& info)
{
    m_header_win->SetColumn(column, info);
    m_header_win->Refresh();
}

wxTreeListColumnInfo& wxTreeListCtrl::GetColumn(int column)
{
    return m_header_win->GetColumn(column);
}

const wxTreeListColumnInfo& wxTreeListCtrl::GetColumn(int column) const
{
    return static_cast<const wxTreeListHeaderWindow*>(m_header_win)->GetColumn(column);
}

void wxTreeListCtrl::SetColumnWidth(int column, int width)
{
    m_header_win->SetColumnWidth(column, width);
    m_header_win->Refresh();
}

int wxTreeListCtrl::GetColumnWidth(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return -1;
    return GetColumn(column).GetWidth();
}

void wxTreeListCtrl::SetMainColumn(int column)
{
    m_main_win->SetMainColumn(column);
}

int wxTreeListCtrl::GetMainColumn() const
{
    return m_main_win->GetMainColumn();
}

void wxTreeListCtrl::SetColumnText(int column, const wxString& text)
{
    if (column >= 0 && column < GetColumnCount())
        m_header_win->GetColumn(column).SetText(text);
    m_header_win->Refresh();
}

wxString wxTreeListCtrl::GetColumnText(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return wxEmptyString;
    return GetColumn(column).GetText();
}

void wxTreeListCtrl::SetColumnAlignment(int column, int alignment)
{
    if (column >= 0 && column < GetColumnCount()) {
        wxTreeListColumnInfo info = GetColumn(column);
        info.SetAlignment(alignment);
        m_header_win->SetColumn(column, info);
    }
    m_header_win->Refresh();
}

int wxTreeListCtrl::GetColumnAlignment(int column) const
{
    return GetColumn(column).GetAlignment();
}

void wxTreeListCtrl::SetColumnImage(int column, int image)
{
    if (column >= 0 && column < GetColumnCount()) {
        wxTreeListColumnInfo info = GetColumn(column);
        info.SetImage(image);
        m_header_win->SetColumn(column, info);
    }
    m_header_win->Refresh();
}

int wxTreeListCtrl::GetColumnImage(int column) const
{
    return GetColumn(column).GetImage();
}

void wxTreeListCtrl::SetColumnShown(int column, bool shown)
{
    if (column >= 0 && column < GetColumnCount()) {
        wxTreeListColumnInfo info = GetColumn(column);
        // The main column carries the tree: it always stays shown.
        info.SetShown(column == GetMainColumn() ? true : shown);
        m_header_win->SetColumn(column, info);
    }
    m_header_win->Refresh();
}

bool wxTreeListCtrl::IsColumnShown(int column) const
{
    return GetColumn(column).IsShown();
}

void wxTreeListCtrl::SetColumnEditable(int column, bool edit)
{
    if (column >= 0 && column < GetColumnCount()) {
        wxTreeListColumnInfo info = GetColumn(column);
        info.SetEditable(edit);
        m_header_win->SetColumn(column, info);
    }
}

bool wxTreeListCtrl::IsColumnEditable(int column) const
{
    return GetColumn(column).IsEditable();
}

// ---------------------------------------------------------------------------
// Items

wxString wxTreeListCtrl::GetItemText(const wxTreeItemId& item) const
{
    return m_main_win->GetItemText(item, GetMainColumn());
}

wxString wxTreeListCtrl::GetItemText(const wxTreeItemId& item, int column) const
{
    return m_main_win->GetItemText(item, column);
}

void wxTreeListCtrl::SetItemText(const wxTreeItemId& item, const wxString& text)
{
    m_main_win->SetItemText(item, GetMainColumn(), text);
}

void wxTreeListCtrl::SetItemText(const wxTreeItemId& item, int column, const wxString& text)
{
    m_main_win->SetItemText(item, column, text);
}

int wxTreeListCtrl::GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which) const
{
    return m_main_win->GetItemImage(item, GetMainColumn(), which);
}

int wxTreeListCtrl::GetItemImage(const wxTreeItemId& item, int column, wxTreeItemIcon which) const
{
    return m_main_win->GetItemImage(item, column, which);
}

void wxTreeListCtrl::SetItemImage(const wxTreeItemId& item, int image, wxTreeItemIcon which)
{
    m_main_win->SetItemImage(item, GetMainColumn(), image, which);
}

void wxTreeListCtrl::SetItemImage(const wxTreeItemId& item, int column, int image,
                                  wxTreeItemIcon which)
{
    m_main_win->SetItemImage(item, column, image, which);
}

wxTreeItemData* wxTreeListCtrl::GetItemData(const wxTreeItemId& item) const
{
    return m_main_win->GetItemData(item);
}

void wxTreeListCtrl::SetItemData(const wxTreeItemId& item, wxTreeItemData* data)
{
    m_main_win->SetItemData(item, data);
}

bool wxTreeListCtrl::GetItemBold(const wxTreeItemId& item) const
{
    return m_main_win->GetItemBold(item);
}

void wxTreeListCtrl::SetItemBold(const wxTreeItemId& item, bool bold)
{
    m_main_win->SetItemBold(item, bold);
}

wxColour wxTreeListCtrl::GetItemTextColour(const wxTreeItemId& item) const
{
    return m_main_win->GetItemTextColour(item);
}

wxColour wxTreeListCtrl::GetItemBackgroundColour(const wxTreeItemId& item) const
{
    return m_main_win->GetItemBackgroundColour(item);
}

wxFont wxTreeListCtrl::GetItemFont(const wxTreeItemId& item) const
{
    return m_main_win->GetItemFont(item);
}

void wxTreeListCtrl::SetItemTextColour(const wxTreeItemId& item, const wxColour& colour)
{
    m_main_win->SetItemTextColour(item, colour);
}

void wxTreeListCtrl::SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour)
{
    m_main_win->SetItemBackgroundColour(item, colour);
}

void wxTreeListCtrl::SetItemFont(const wxTreeItemId& item, const wxFont& font)
{
    m_main_win->SetItemFont(item, font);
}

void wxTreeListCtrl::SetItemHasChildren(const wxTreeItemId& item, bool has)
{
    m_main_win->SetItemHasChildren(item, has);
}

// ---------------------------------------------------------------------------
// Structure

wxTreeItemId wxTreeListCtrl::AddRoot(const wxString& text, int image, int selImage,
                                     wxTreeItemData* data)
{
    return m_main_win->AddRoot(text, image, selImage, data);
}

wxTreeItemId wxTreeListCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text,
                                        int image, int selImage, wxTreeItemData* data)
{
    return m_main_win->AppendItem(parent, text, image, selImage, data);
}

wxTreeItemId wxTreeListCtrl::PrependItem(const wxTreeItemId& parent, const wxString& text,
                                         int image, int selImage, wxTreeItemData* data)
{
    return m_main_win->PrependItem(parent, text, image, selImage, data);
}

wxTreeItemId wxTreeListCtrl::InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                                        const wxString& text, int image, int selImage,
                                        wxTreeItemData* data)
{
    return m_main_win->InsertItem(parent, previous, text, image, selImage, data);
}

wxTreeItemId wxTreeListCtrl::InsertItem(const wxTreeItemId& parent, size_t index,
                                        const wxString& text, int image, int selImage,
                                        wxTreeItemData* data)
{
    return m_main_win->InsertItem(parent, index, text, image, selImage, data);
}

void wxTreeListCtrl::Delete(const wxTreeItemId& item) { m_main_win->Delete(item); }
void wxTreeListCtrl::DeleteChildren(const wxTreeItemId& item) { m_main_win->DeleteChildren(item); }
void wxTreeListCtrl::DeleteRoot() { m_main_win->DeleteRoot(); }
void wxTreeListCtrl::Expand(const wxTreeItemId& item) { m_main_win->Expand(item); }
void wxTreeListCtrl::ExpandAll(const wxTreeItemId& item) { m_main_win->ExpandAll(item); }
void wxTreeListCtrl::Collapse(const wxTreeItemId& item) { m_main_win->Collapse(item); }
void wxTreeListCtrl::CollapseAndReset(const wxTreeItemId& item) { m_main_win->CollapseAndReset(item); }
void wxTreeListCtrl::Toggle(const wxTreeItemId& item) { m_main_win->Toggle(item); }
void wxTreeListCtrl::SortChildren(const wxTreeItemId& item) { m_main_win->SortChildren(item); }

// ---------------------------------------------------------------------------
// Walks and state

wxTreeItemId wxTreeListCtrl::GetRootItem() const { return m_main_win->GetRootItem(); }

wxTreeItemId wxTreeListCtrl::GetItemParent(const wxTreeItemId& item) const
{
    return m_main_win->GetItemParent(item);
}

wxTreeItemId wxTreeListCtrl::GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    return m_main_win->GetFirstChild(item, cookie);
}

wxTreeItemId wxTreeListCtrl::GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    return m_main_win->GetNextChild(item, cookie);
}

wxTreeItemId wxTreeListCtrl::GetPrevChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    return m_main_win->GetPrevChild(item, cookie);
}

wxTreeItemId wxTreeListCtrl::GetLastChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    return m_main_win->GetLastChild(item, cookie);
}

wxTreeItemId wxTreeListCtrl::GetNextSibling(const wxTreeItemId& item) const
{
    return m_main_win->GetNextSibling(item);
}

wxTreeItemId wxTreeListCtrl::GetPrevSibling(const wxTreeItemId& item) const
{
    return m_main_win->GetPrevSibling(item);
}

wxTreeItemId wxTreeListCtrl::GetNext(const wxTreeItemId& item) const
{
    return m_main_win->GetNext(item, true);
}

wxTreeItemId wxTreeListCtrl::GetPrev(const wxTreeItemId& item) const
{
    return m_main_win->GetPrev(item, true);
}

wxTreeItemId wxTreeListCtrl::GetFirstExpandedItem() const
{
    return m_main_win->GetFirstExpandedItem();
}

wxTreeItemId wxTreeListCtrl::GetNextExpanded(const wxTreeItemId& item) const
{
    return m_main_win->GetNextExpanded(item);
}

wxTreeItemId wxTreeListCtrl::GetPrevExpanded(const wxTreeItemId& item) const
{
    return m_main_win->GetPrevExpanded(item);
}

wxTreeItemId wxTreeListCtrl::GetFirstVisibleItem(bool fullRow) const
{
    return m_main_win->GetFirstVisibleItem(fullRow);
}

wxTreeItemId wxTreeListCtrl::GetNextVisible(const wxTreeItemId& item, bool fullRow) const
{
    return m_main_win->GetNextVisible(item, fullRow);
}

wxTreeItemId wxTreeListCtrl::GetPrevVisible(const wxTreeItemId& item, bool fullRow) const
{
    return m_main_win->GetPrevVisible(item, fullRow);
}

size_t wxTreeListCtrl::GetCount() const { return m_main_win->GetCount(); }

size_t wxTreeListCtrl::GetChildrenCount(const wxTreeItemId& item, bool recursively) const
{
    return m_main_win->GetChildrenCount(item, recursively);
}

bool wxTreeListCtrl::HasChildren(const wxTreeItemId& item) const { return m_main_win->HasChildren(item); }
bool wxTreeListCtrl::IsExpanded(const wxTreeItemId& item) const { return m_main_win->IsExpanded(item); }
bool wxTreeListCtrl::IsSelected(const wxTreeItemId& item) const { return m_main_win->IsSelected(item); }

bool wxTreeListCtrl::IsVisible(const wxTreeItemId& item, bool fullRow) const
{
    return m_main_win->IsVisible(item, fullRow);
}

bool wxTreeListCtrl::GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly) const
{
    return m_main_win->GetBoundingRect(item, rect, textOnly);
}

void wxTreeListCtrl::EnsureVisible(const wxTreeItemId& item) { m_main_win->EnsureVisible(item); }
void wxTreeListCtrl::ScrollTo(const wxTreeItemId& item) { m_main_win->ScrollTo(item); }

wxTreeItemId wxTreeListCtrl::FindItem(const wxTreeItemId& item, const wxString& text, int mode)
{
    return m_main_win->FindItem(item, text, mode);
}

// ---------------------------------------------------------------------------
// Selection, hit test, editing

bool wxTreeListCtrl::SelectItem(const wxTreeItemId& item, const wxTreeItemId& last,
                                bool unselect_others)
{
    return m_main_win->SelectItem(item, last, unselect_others);
}

void wxTreeListCtrl::SetCurrentItem(const wxTreeItemId& item) { m_main_win->SetCurrentItem(item); }
void wxTreeListCtrl::SelectAll() { m_main_win->SelectAll(); }
void wxTreeListCtrl::Unselect() { m_main_win->Unselect(); }
void wxTreeListCtrl::UnselectAll() { m_main_win->UnselectAll(); }
wxTreeItemId wxTreeListCtrl::GetSelection() const { return m_main_win->GetSelection(); }

size_t wxTreeListCtrl::GetSelections(wxArrayTreeItemIds& items) const
{
    return m_main_win->GetSelections(items);
}

void wxTreeListCtrl::SetDragItem(const wxTreeItemId& item) { m_main_win->SetDragItem(item); }

wxTreeItemId wxTreeListCtrl::HitTest(const wxPoint& pos)
{
    int flags = 0, column = 0;
    return HitTest(pos, flags, column);
}

wxTreeItemId wxTreeListCtrl::HitTest(const wxPoint& pos, int& flags)
{
    int column = 0;
    return HitTest(pos, flags, column);
}

wxTreeItemId wxTreeListCtrl::HitTest(const wxPoint& pos, int& flags, int& column)
{
    return m_main_win->HitTest(m_main_win->ScreenToClient(ClientToScreen(pos)), flags, column);
}

void wxTreeListCtrl::EditLabel(const wxTreeItemId& item)
{
    m_main_win->EditLabel(item, GetMainColumn());
}

void wxTreeListCtrl::EditLabel(const wxTreeItemId& item, int column)
{
    m_main_win->EditLabel(item, column);
}

wxString wxTreeListCtrl::OnGetItemText(wxTreeItemData* /*data*/, int /*column*/) const
{
    return wxEmptyString;
}

int wxTreeListCtrl::OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2)
{
    return GetItemText(item1).Cmp(GetItemText(item2));
}

} // namespace raz

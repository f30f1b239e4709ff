// The tree-list control: a multi-column tree or list with a column header.
// A facade over the header window and the tree window (TreeListWindows.h).
#pragma once

#include <wx/control.h>

#include "treelist/TreeListWindows.h"

namespace raz {

// Default window name of the control.
extern const wxChar* wxTreeListCtrlNameStr;

class wxTreeListCtrl : public wxControl {
public:
    wxTreeListCtrl() = default;
    wxTreeListCtrl(wxWindow* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxTreeListCtrlNameStr);
    ~wxTreeListCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxTreeListCtrlNameStr);

    wxTreeListHeaderWindow* GetHeaderWindow() const { return m_header_win; }
    wxTreeListMainWindow* GetMainWindow() const { return m_main_win; }
    int GetHeaderHeight() const { return m_headerHeight; }

    void DoLayout();
    void UpdateHeaderHeight();

    long GetWindowStyleFlag() const override;
    void SetWindowStyle(long style);
    bool SetFont(const wxFont& font) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override;
    void SetFocus() override;

    unsigned int GetIndent() const;
    void SetIndent(unsigned int indent);
    unsigned int GetLineSpacing() const;
    void SetLineSpacing(unsigned int spacing);
    wxImageList* GetImageList() const;
    wxImageList* GetStateImageList() const;
    wxImageList* GetButtonsImageList() const;
    void SetImageList(wxImageList* imageList);
    void SetStateImageList(wxImageList* imageList);
    void SetButtonsImageList(wxImageList* imageList);
    void AssignImageList(wxImageList* imageList);
    void AssignStateImageList(wxImageList* imageList);
    void AssignButtonsImageList(wxImageList* imageList);

    // Columns
    void AddColumn(const wxString& text, int width = 100, int alignment = 0, int image = -1,
                   bool shown = true, bool edit = false);
    void AddColumn(const wxTreeListColumnInfo& column);
    void InsertColumn(int before, const wxString& text, int width = 100, int alignment = 0,
                      int image = -1, bool shown = true, bool edit = false);
    void InsertColumn(int before, const wxTreeListColumnInfo& column);
    void RemoveColumn(int column);
    int GetColumnCount() const;
    void SetColumn(int column, const wxTreeListColumnInfo& info);
    wxTreeListColumnInfo& GetColumn(int column);
    const wxTreeListColumnInfo& GetColumn(int column) const;
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    void SetMainColumn(int column);
    int GetMainColumn() const;
    void SetColumnText(int column, const wxString& text);
    wxString GetColumnText(int column) const;
    void SetColumnAlignment(int column, int alignment);
    int GetColumnAlignment(int column) const;
    void SetColumnImage(int column, int image);
    int GetColumnImage(int column) const;
    void SetColumnShown(int column, bool shown = true);
    bool IsColumnShown(int column) const;
    void SetColumnEditable(int column, bool edit = true);
    bool IsColumnEditable(int column) const;

    // Items: texts, images, attributes
    wxString GetItemText(const wxTreeItemId& item) const;
    wxString GetItemText(const wxTreeItemId& item, int column) const;
    void SetItemText(const wxTreeItemId& item, const wxString& text);
    void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
    int GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which = wxTreeItemIcon_Normal) const;
    int GetItemImage(const wxTreeItemId& item, int column,
                     wxTreeItemIcon which = wxTreeItemIcon_Normal) const;
    void SetItemImage(const wxTreeItemId& item, int image,
                      wxTreeItemIcon which = wxTreeItemIcon_Normal);
    void SetItemImage(const wxTreeItemId& item, int column, int image,
                      wxTreeItemIcon which = wxTreeItemIcon_Normal);
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* data);
    bool GetItemBold(const wxTreeItemId& item) const;
    bool IsBold(const wxTreeItemId& item) const { return GetItemBold(item); }
    void SetItemBold(const wxTreeItemId& item, bool bold = true);
    wxColour GetItemTextColour(const wxTreeItemId& item) const;
    wxColour GetItemBackgroundColour(const wxTreeItemId& item) const;
    wxFont GetItemFont(const wxTreeItemId& item) const;
    void SetItemTextColour(const wxTreeItemId& item, const wxColour& colour);
    void SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour);
    void SetItemFont(const wxTreeItemId& item, const wxFont& font);
    void SetItemHasChildren(const wxTreeItemId& item, bool has = true);

    // Structure
    wxTreeItemId AddRoot(const wxString& text, int image = -1, int selImage = -1,
                         wxTreeItemData* data = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                            int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId PrependItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                             int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                            const wxString& text, int image = -1, int selImage = -1,
                            wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, size_t index, const wxString& text,
                            int image = -1, int selImage = -1, wxTreeItemData* data = nullptr);
    void Delete(const wxTreeItemId& item);
    void DeleteChildren(const wxTreeItemId& item);
    void DeleteRoot();
    void Expand(const wxTreeItemId& item);
    void ExpandAll(const wxTreeItemId& item);
    void Collapse(const wxTreeItemId& item);
    void CollapseAndReset(const wxTreeItemId& item);
    void Toggle(const wxTreeItemId& item);
    void SortChildren(const wxTreeItemId& item);

    // Walks and state
    wxTreeItemId GetRootItem() const;
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetPrevChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetLastChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetNext(const wxTreeItemId& item) const;
    wxTreeItemId GetPrev(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstExpandedItem() const;
    wxTreeItemId GetNextExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstVisibleItem(bool fullRow = false) const;
    wxTreeItemId GetNextVisible(const wxTreeItemId& item, bool fullRow = false) const;
    wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow = false) const;
    size_t GetCount() const;
    size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
    bool HasChildren(const wxTreeItemId& item) const;
    bool IsExpanded(const wxTreeItemId& item) const;
    bool IsSelected(const wxTreeItemId& item) const;
    bool IsVisible(const wxTreeItemId& item, bool fullRow = false) const;
    bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly = false) const;
    void EnsureVisible(const wxTreeItemId& item);
    void ScrollTo(const wxTreeItemId& item);
    wxTreeItemId FindItem(const wxTreeItemId& item, const wxString& text, int mode = 0);

    // Selection, hit test, editing
    bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& last = wxTreeItemId(),
                    bool unselect_others = true);
    // SelectItem leaves the current item (where the keyboard starts) alone;
    // this moves it, and leaves the selection alone.
    void SetCurrentItem(const wxTreeItemId& item);
    void SelectAll();
    void Unselect();
    void UnselectAll();
    wxTreeItemId GetSelection() const;
    size_t GetSelections(wxArrayTreeItemIds& items) const;
    void SetDragItem(const wxTreeItemId& item = wxTreeItemId());
    wxTreeItemId HitTest(const wxPoint& pos);
    wxTreeItemId HitTest(const wxPoint& pos, int& flags);
    wxTreeItemId HitTest(const wxPoint& pos, int& flags, int& column);
    void EditLabel(const wxTreeItemId& item);
    void EditLabel(const wxTreeItemId& item, int column);

    // What a derived control can change.
    virtual wxString OnGetItemText(wxTreeItemData* data, int column) const;
    virtual int OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2);

protected:
    wxSize DoGetBestSize() const override;

public:
    // Paints what of the control's own client area shows: the row between
    // the header and the tree window.
    void PaintBackground(wxDC& dc);

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxTreeListHeaderWindow* m_header_win = nullptr;
    wxTreeListMainWindow* m_main_win = nullptr;
    int m_headerHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(wxTreeListCtrl);
    wxDECLARE_EVENT_TABLE();
};

} // namespace raz

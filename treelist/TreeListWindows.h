// The child windows of the tree-list control: the column header, the
// scrolled tree window that owns the items, and the in-place editor.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/hashmap.h>
#include <wx/imaglist.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "treelist/TreeListItems.h"

namespace raz {

class wxTreeListCtrl;
class wxTreeListMainWindow;
class wxEditTextCtrl;

// ---------------------------------------------------------------------------
// Column header

class wxTreeListHeaderWindow : public wxWindow {
public:
    wxTreeListHeaderWindow();
    wxTreeListHeaderWindow(wxWindow* parent, wxWindowID id, wxTreeListMainWindow* owner,
                           const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0,
                           const wxString& name = wxT("wxtreelistctrlcolumntitles"));
    ~wxTreeListHeaderWindow() override;

    // Column set.  Indexes outside 0..count-1 change nothing.
    void AddColumn(const wxTreeListColumnInfo& column);
    void InsertColumn(int before, const wxTreeListColumnInfo& column);
    void RemoveColumn(int column);
    void SetColumn(int column, const wxTreeListColumnInfo& info);
    void SetColumnWidth(int column, int width);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The stored description, or the default column when out of range.
    const wxTreeListColumnInfo& GetColumn(int column) const;
    // The writable form hands out a private copy of the default column when
    // out of range, so that no caller can change the shared one.
    wxTreeListColumnInfo& GetColumn(int column);
    int GetColumnWidth(int column) const { return GetColumn(column).GetWidth(); }
    bool IsColumnShown(int column) const { return GetColumn(column).IsShown(); }
    int GetColumnAlignment(int column) const { return GetColumn(column).GetAlignment(); }
    // Sum of the widths of all columns, shown or hidden.
    int GetWidth() const { return m_total_col_width; }

    // State seen by the tests and by the tree window's paint.
    bool IsResizing() const { return m_isDragging; }
    int GetResizeLineX() const { return m_currentX; }
    int GetHotColumn() const { return m_hotColumn; }
    // The limit right of which the resize line is not drawn.
    int ResizeLineLimit() const;
    // Scroll offset (pixels) the header was last painted with.
    int PaintedOffset() const { return m_paintedOffset; }

    // Paints the whole client area into any device context: the column
    // buttons, and the header's own colour wherever no button is.
    void PaintAll(wxDC& dc);
    void ApplyScrollOffset(wxDC& dc) const;
    int ColumnAtX(int x) const;
    void RefreshColumnLabel(int column);

private:
    int ScrollOffset() const;
    void RefreshResizeLine(int x);
    void DrawResizeLine(wxDC& dc, int height) const;
    void SendColumnEvent(wxEventType type, int x, int y);
    void EndResize(int x, int y, bool sendEvents);
    void SetCursorKind(bool resize);
    void MarkMainWindowChanged(bool scrollbars);

    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxTreeListMainWindow* m_owner = nullptr;
    const wxCursor* m_currentCursor = nullptr;
    wxCursor* m_resizeCursor = nullptr;
    bool m_isDragging = false;
    // No column has been under the mouse yet: a click then reports none.
    int m_column = -1;
    int m_currentX = 0;
    int m_minX = 0;
    std::vector<std::unique_ptr<wxTreeListColumnInfo>> m_columns;
    int m_total_col_width = 0;
    int m_hotColumn = -1;
    wxTreeListColumnInfo m_scratchColumn;
    int m_paintedOffset = 0;

    wxDECLARE_DYNAMIC_CLASS(wxTreeListHeaderWindow);
    wxDECLARE_EVENT_TABLE();
};

// ---------------------------------------------------------------------------
// In-place editing

class wxTreeListRenameTimer : public wxTimer {
public:
    explicit wxTreeListRenameTimer(wxTreeListMainWindow* owner) : m_owner(owner) {}
    void Notify() override;

private:
    wxTreeListMainWindow* m_owner;
};

class wxEditTextCtrl : public wxTextCtrl {
public:
    wxEditTextCtrl(wxWindow* parent, wxWindowID id, wxString* result, wxTreeListMainWindow* owner,
                   const wxString& value, const wxPoint& pos, const wxSize& size, long style,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxTextCtrlNameStr);
    ~wxEditTextCtrl() override;

    void CancelEdit();
    bool IsFinished() const { return m_finished; }
    // The tree window is going away: nothing may be told any more.
    void Detach() { m_owner = nullptr; }

    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

private:
    void Accept(bool takeFocus);
    void ScheduleDeletion();

    wxTreeListMainWindow* m_owner;
    wxString* m_res;
    wxString m_startValue;
    bool m_finished = false;

    wxDECLARE_EVENT_TABLE();
};

// ---------------------------------------------------------------------------
// Tree window

class wxTreeListMainWindow : public wxScrolled<wxWindow> {
public:
    wxTreeListMainWindow();
    wxTreeListMainWindow(wxTreeListCtrl* parent, wxWindowID id = -1,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
                         const wxValidator& validator = wxDefaultValidator,
                         const wxString& name = wxT("wxtreelistmainwindow"));
    ~wxTreeListMainWindow() override;

    bool Create(wxTreeListCtrl* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxT("wxtreelistmainwindow"));

    wxTreeListCtrl* GetOwner() const { return m_owner; }
    wxTreeListHeaderWindow* GetHeader() const;

    // Settings
    unsigned int GetIndent() const { return m_indent; }
    void SetIndent(unsigned int indent);
    unsigned int GetLineSpacing() const { return m_linespacing; }
    void SetLineSpacing(unsigned int spacing);
    wxImageList* GetImageList() const { return m_imageListNormal; }
    wxImageList* GetStateImageList() const { return m_imageListState; }
    wxImageList* GetButtonsImageList() const { return m_imageListButtons; }
    void SetImageList(wxImageList* imageList);
    void SetStateImageList(wxImageList* imageList);
    void SetButtonsImageList(wxImageList* imageList);
    void AssignImageList(wxImageList* imageList);
    void AssignStateImageList(wxImageList* imageList);
    void AssignButtonsImageList(wxImageList* imageList);
    void SetWindowStyle(long style);
    bool SetFont(const wxFont& font) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;
    void SetFocus() override;
    int GetMainColumn() const { return m_main_column; }
    void SetMainColumn(int column);

    // Items: texts, images, attributes
    wxString GetItemText(const wxTreeItemId& item, int column) const;
    wxString GetOwnerItemText(wxTreeItemData* data, int column) const;
    void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
    int GetItemImage(const wxTreeItemId& item, int column, wxTreeItemIcon which) const;
    void SetItemImage(const wxTreeItemId& item, int column, int image, wxTreeItemIcon which);
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* data);
    bool GetItemBold(const wxTreeItemId& item) const;
    void SetItemBold(const wxTreeItemId& item, bool bold);
    wxColour GetItemTextColour(const wxTreeItemId& item) const;
    wxColour GetItemBackgroundColour(const wxTreeItemId& item) const;
    wxFont GetItemFont(const wxTreeItemId& item) const;
    void SetItemTextColour(const wxTreeItemId& item, const wxColour& colour);
    void SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour);
    void SetItemFont(const wxTreeItemId& item, const wxFont& font);
    void SetItemHasChildren(const wxTreeItemId& item, bool has);
    wxFont GetItemDrawFont(wxTreeListNode* item) const;
    int GetCurrentImage(wxTreeListNode* item) const;

    // Structure
    wxTreeItemId AddRoot(const wxString& text, int image = -1, int selImage = -1,
                         wxTreeItemData* data = nullptr);
    wxTreeItemId PrependItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                             int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                            const wxString& text, int image = -1, int selImage = -1,
                            wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, size_t index, const wxString& text,
                            int image = -1, int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                            int selImage = -1, wxTreeItemData* data = nullptr);
    void Delete(const wxTreeItemId& item);
    void DeleteChildren(const wxTreeItemId& item);
    void DeleteRoot();
    void CollapseAndReset(const wxTreeItemId& item);
    void Expand(const wxTreeItemId& item);
    void ExpandAll(const wxTreeItemId& item);
    void Collapse(const wxTreeItemId& item);
    void Toggle(const wxTreeItemId& item);
    void SortChildren(const wxTreeItemId& item);
    virtual int OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2);

    // Walks and state
    wxTreeItemId GetRootItem() const { return wxTreeItemId(m_root); }
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetPrevChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetLastChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetNext(const wxTreeItemId& item, bool fullTree = true) const;
    wxTreeItemId GetPrev(const wxTreeItemId& item, bool fullTree = true) const;
    wxTreeItemId GetFirstExpandedItem() const;
    wxTreeItemId GetNextExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstVisibleItem(bool fullRow = false) const;
    wxTreeItemId GetNextVisible(const wxTreeItemId& item, bool fullRow = false) const;
    wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow = false) const;
    bool IsVisible(const wxTreeItemId& item, bool fullRow = false) const;
    bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly = false) const;
    size_t GetCount() const;
    size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
    bool HasChildren(const wxTreeItemId& item) const;
    bool IsExpanded(const wxTreeItemId& item) const;
    bool IsSelected(const wxTreeItemId& item) const;
    wxTreeItemId FindItem(const wxTreeItemId& item, const wxString& text, int mode = 0);
    wxTreeItemId GetCurrentItem() const { return wxTreeItemId(m_curItem); }
    // Makes `item` the current item, where the keyboard's moves start and
    // the focus frame is drawn; the selection stays as it is and nothing is
    // notified.  A null item, or a hidden root, leaves no current item.
    void SetCurrentItem(const wxTreeItemId& item);
    int GetCurrentColumn() const { return m_curColumn; }

    // Selection
    bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& last = wxTreeItemId(),
                    bool unselect_others = true);
    void Unselect();
    void UnselectAll();
    void SelectAll();
    wxTreeItemId GetSelection() const { return wxTreeItemId(m_selectItem); }
    size_t GetSelections(wxArrayTreeItemIds& items) const;
    void SetDragItem(const wxTreeItemId& item = wxTreeItemId());
    wxTreeItemId GetDragItem() const { return wxTreeItemId(m_dragItem); }

    // Geometry
    wxTreeItemId HitTest(const wxPoint& point, int& flags, int& column);
    int GetLineHeight(wxTreeListNode* item) const;
    int GetLineHeight() const { return m_lineHeight; }
    void UpdateScrollbars();
    void CalculatePositions();
    void CalculateLineHeight();
    void CalculateItemSize(wxTreeListNode* item);
    void ScrollTo(const wxTreeItemId& item);
    void EnsureVisible(const wxTreeItemId& item);
    int GetItemWidth(int column, wxTreeListNode* item);
    // An item's main-column content width as the last size calculation
    // left it; the text is measured on first use.
    int ItemWidth(wxTreeListNode* item);
    // Bottom of the root's shown subtree (its extent without the widths).
    int SubtreeBottom(wxTreeListNode* item) const;
    int GetBestColumnWidth(int column, wxTreeItemId parent = wxTreeItemId());
    void RefreshRow(wxTreeListNode* item);
    void RefreshSelected();
    bool IsDirty() const { return m_dirty; }
    void MarkDirty() { m_dirty = true; }

    // Sizes found at the last paint.
    int GetButtonWidth() const { return m_btnWidth; }
    int GetButtonHeight() const { return m_btnHeight; }
    int GetImageWidth() const { return m_imgWidth; }
    int GetImageHeight() const { return m_imgHeight; }
    bool HasButtons() const;

    // In-place editing
    void EditLabel(const wxTreeItemId& item, int column);
    void StartEditFromTimer();
    void FinishLabelEdit(bool cancelled);
    wxEditTextCtrl* GetEditControl() const { return m_editControl; }
    // The editor tells its owner that it is done with it.
    void ForgetEditor(wxEditTextCtrl* editor);
    // Whether events may still be sent: not while the control goes away.
    bool CanNotify() const;

    // Sends a tree notification to the owner control.
    bool SendTreeEvent(wxEventType type, wxTreeListNode* item,
                       const wxPoint& point = wxDefaultPosition, bool startVetoed = false);

    void OnPaint(wxPaintEvent& event);
    // Paints into any device context; `exposed` is in device coordinates.
    void PaintAll(wxDC& dc, const wxRegion& exposed);
    // The fill and the text colour of a selected row whose own text colour
    // is `rowText`, with the focus in the list or without.
    struct SelectionColours {
        wxColour fill;
        wxColour text;
    };
    SelectionColours SelectedRowColours(bool focused, const wxColour& rowText) const;
    void OnChar(wxKeyEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

protected:
    friend class wxTreeListNode;

    void Init();
    wxTreeListNode* DoInsertItem(wxTreeListNode* parent, size_t index, const wxString& text,
                                 int image, int selImage, wxTreeItemData* data);
    // Gives a new node one text per column, all empty but the main column's.
    void InitItemTexts(wxTreeListNode* node, const wxString& text) const;
    void DestroyNode(wxTreeListNode* node);
    void ForgetRemovedItem(wxTreeListNode* node);
    void UnselectAllChildren(wxTreeListNode* item);
    void RefreshSelectedUnder(wxTreeListNode* item);
    // Lays out a shown subtree from y on; `rows` counts the rows laid out.
    void CalculateSubtreePositions(wxTreeListNode* item, int level, int& y, int x, size_t& rows);
    void PaintSubtree(wxTreeListNode* item, wxDC& dc, int level, int& y, int x);
    void PaintRow(wxTreeListNode* item, wxDC& dc);
    bool IsRowExposed(const wxDC& dc, int top, int height) const;
    void ShowResizeLine(wxDC& dc);
    void SetImageListInternal(wxImageList*& slot, bool& owns, wxImageList* list, bool own);
    // The main-column text extent of an item in its draw font, cached on the node.
    int MainTextHeight(wxTreeListNode* item);
    int MainTextWidth(wxTreeListNode* item);
    wxString MainText(wxTreeListNode* item) const;
    int MainColumnX() const;
    bool IsHiddenRoot(const wxTreeListNode* node) const;
    bool HasStyle(long bit) const { return (GetWindowStyleFlag() & bit) != 0; }
    // Whether a node is still part of the tree after a handler has run.
    bool Contains(const wxTreeListNode* node) const;
    wxTreeListNode* FirstTopItem() const;

    wxTreeListCtrl* m_owner = nullptr;
    int m_main_column = 0;
    wxFont m_normalFont;
    wxFont m_boldFont;
    wxTreeListNode* m_root = nullptr;
    wxTreeListNode* m_curItem = nullptr;
    wxTreeListNode* m_shiftItem = nullptr;
    wxTreeListNode* m_editItem = nullptr;
    int m_editCol = -1;
    wxTreeListNode* m_selectItem = nullptr;
    int m_curColumn = -1;
    int m_btnWidth = 0, m_btnWidth2 = 0;
    int m_btnHeight = 0, m_btnHeight2 = 0;
    int m_imgWidth = 0;
    int m_imgHeight = 0, m_imgHeight2 = 0;
    unsigned short m_indent = 16;
    int m_lineHeight = 10;
    unsigned short m_linespacing = 4;
    wxPen m_dottedPen;
    wxBrush* m_hilightBrush = nullptr;
    wxBrush* m_hilightUnfocusedBrush = nullptr;
    bool m_hasFocus = false;
    bool m_dirty = false;
    bool m_ownsImageListNormal = false;
    bool m_ownsImageListState = false;
    bool m_ownsImageListButtons = false;
    bool m_isDragging = false;
    bool m_lastOnSame = false;
    wxImageList* m_imageListNormal = nullptr;
    wxImageList* m_imageListState = nullptr;
    wxImageList* m_imageListButtons = nullptr;
    int m_dragCount = 0;
    wxTimer* m_dragTimer = nullptr;
    wxTreeListNode* m_dragItem = nullptr;
    wxTreeListRenameTimer* m_renameTimer = nullptr;
    wxString m_editRes;
    wxEditTextCtrl* m_editControl = nullptr;
    wxTimer* m_findTimer = nullptr;
    wxString m_findStr;

    // Bumped whenever a font change makes the cached text extents stale.
    unsigned m_textGeneration = 1;
    // Bumped at every item removal, so that code that ran an event handler
    // can tell whether its item may have gone.
    unsigned m_removals = 0;

    // Measuring: one memory context kept for the window's life, and per
    // font the extent of each character met so far, and the heights of the
    // texts that had to be measured whole (those mixing scripts), kept from
    // one layout to the next: a pane rebuilds all its rows after every
    // change, mostly with the texts they had, and measuring such a text is
    // the dearest step of a layout.  Once the table holds far more texts
    // than the tree has rows it is emptied, so it stays the size of the
    // tree.
    struct CharExtent {
        int height;
        int descent;
    };
    using TextHeights = std::unordered_map<wxString, int, wxStringHash, wxStringEqual>;
    struct FontMetricsCache {
        std::unordered_map<wxChar, CharExtent> chars;
        TextHeights texts;
    };
    wxBitmap m_measureBitmap;
    std::unique_ptr<wxMemoryDC> m_measureDC;
    FontMetricsCache m_metrics[2];
    wxMemoryDC& MeasureDC();
    bool FastTextHeight(FontMetricsCache& cache, const wxFont& font, const wxString& text,
                        int* height);
    void MeasureDirect(const wxString& text, const wxFont& font, int* width, int* height,
                       int* descent);

    // What the paint in progress must draw (device coordinates), and the
    // vertical span of it in device coordinates for a quick rejection.
    const wxRegion* m_exposed = nullptr;
    int m_exposedTop = 0;
    int m_exposedBottom = 0;
    // Per-paint copies of what every row reads.
    struct PaintStyle {
        bool hideRoot, linesAtRoot, buttons, twistButtons, noLines, rowLines, columnLines,
            fullRowHighlight;
        int mainWidth;
        // The row and column lines: light on a white background, white on any other.
        wxPen gridPen;
    } m_paintStyle{};

private:
    // Fills in what every tree notification of this control carries: type,
    // the control as sender, the column in the integer, the item.  False,
    // with the event left alone, while no event may be sent (CanNotify).
    bool PrepareTreeEvent(wxTreeEvent& event, wxEventType type, wxTreeListNode* item,
                          int column) const;
    // Whether a node is still in the tree after a handler ran; the tree is
    // only searched when some item was removed since `removalsBefore` was
    // read from m_removals.
    bool Survived(const wxTreeListNode* node, unsigned removalsBefore) const;
    // The row under a point in virtual coordinates, for HitTest and the
    // mouse: flags and column as the row walk leaves them.
    wxTreeListNode* HitTestRows(const wxPoint& point, int& flags, int& column);

    wxDECLARE_DYNAMIC_CLASS(wxTreeListMainWindow);
    wxDECLARE_EVENT_TABLE();
};

} // namespace raz

// The records the tree-list control is built from: column descriptions and
// item nodes, with the walks over the item tree that need no window.
//
// Everything lives in the namespace raz: the toolkit ships a different
// control under the name wxTreeListCtrl, and a global class of that name
// would interpose on the toolkit's own symbols.  treelist/wxTreeListCtrl
// brings the names into use.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/itemattr.h>
#include <wx/object.h>
#include <wx/treebase.h>

namespace raz {

// Style and hit-test bits of this control that the toolkit does not have.
constexpr long wxTR_COLUMN_LINES = 0x1000;
constexpr long wxTR_VIRTUAL = 0x4000;
constexpr int wxTREE_HITTEST_ONOTHERCOLUMN = 0x2000;

// The toolkit dropped its tree item attribute type in favour of wxItemAttr.
using wxTreeItemAttr = wxItemAttr;

class wxTreeListMainWindow;

class wxTreeListColumnInfo : public wxObject {
public:
    explicit wxTreeListColumnInfo(const wxString& text = wxEmptyString, int width = 100,
                                  int alignment = 0, int image = -1, bool shown = true,
                                  bool editable = false);
    wxTreeListColumnInfo(const wxTreeListColumnInfo& other);
    wxTreeListColumnInfo& operator=(const wxTreeListColumnInfo& other);

    const wxString& GetText() const { return m_text; }
    int GetWidth() const { return m_width; }
    int GetAlignment() const { return m_alignment; }
    int GetImage() const { return m_image; }
    int GetSelectedImage() const { return m_selectedImage; }
    bool IsShown() const { return m_shown; }
    bool IsEditable() const { return m_editable; }

    wxTreeListColumnInfo& SetText(const wxString& text) { m_text = text; return *this; }
    wxTreeListColumnInfo& SetWidth(int width) { m_width = width; return *this; }
    wxTreeListColumnInfo& SetAlignment(int alignment) { m_alignment = alignment; return *this; }
    wxTreeListColumnInfo& SetImage(int image) { m_image = image; return *this; }
    wxTreeListColumnInfo& SetSelectedImage(int image) { m_selectedImage = image; return *this; }
    wxTreeListColumnInfo& SetShown(bool shown) { m_shown = shown; return *this; }
    wxTreeListColumnInfo& SetEditable(bool editable) { m_editable = editable; return *this; }

private:
    wxString m_text;
    int m_width;
    int m_alignment;
    int m_image;
    int m_selectedImage;
    bool m_shown;
    bool m_editable;
};

// What a query for a column that does not exist answers with.  Never changes.
extern const wxTreeListColumnInfo wxTreeListDefaultColumn;

// One item.  Children are owned by the tree window, which destroys them; a
// node's destructor never reaches its children.
class wxTreeListNode {
public:
    enum : unsigned {
        FlagCollapsed = 0x01,
        FlagSelected = 0x02,
        FlagHasChildren = 0x04,
        FlagBold = 0x08,
        FlagOwnsAttributes = 0x10,
    };
    static constexpr int MaxWidth = 32767;
    static constexpr int MaxHeight = 255;

    wxTreeListNode(wxTreeListMainWindow* owner, wxTreeListNode* parent, const wxArrayString& texts,
                   int image, int selImage, wxTreeItemData* data);
    ~wxTreeListNode();
    wxTreeListNode(const wxTreeListNode&) = delete;
    wxTreeListNode& operator=(const wxTreeListNode&) = delete;

    size_t GetChildrenCount(bool recursively) const;
    // Row hit test; point in the tree window's virtual coordinates, column
    // the one under it (the window finds it once for the whole walk).  Adds
    // the hit flags to `flags`.
    wxTreeListNode* HitTest(const wxPoint& point, wxTreeListMainWindow* win, int column,
                            int& flags, int level);

    wxTreeListMainWindow* GetOwner() const { return m_owner; }
    wxTreeListNode* GetParent() const { return m_parent; }
    std::vector<wxTreeListNode*>& GetChildren() { return m_children; }
    const std::vector<wxTreeListNode*>& GetChildren() const { return m_children; }
    // Position among the parent's children; -1 for a node without parent.
    int IndexInParent() const;
    void InsertChild(wxTreeListNode* child, size_t index);
    // Takes the child out of the list (it is not destroyed).
    void RemoveChild(wxTreeListNode* child);

    wxArrayString& GetTexts() { return m_texts; }
    const wxArrayString& GetTexts() const { return m_texts; }
    // The stored text of a column, "" for a column the node holds no text for.
    wxString GetText(int column) const;

    wxTreeItemData* GetData() const { return m_data; }
    void SetData(wxTreeItemData* data) { m_data = data; }

    wxTreeItemAttr* GetAttributes() const { return m_attr; }
    // The attribute record, created (and owned) when missing.
    wxTreeItemAttr& Attr();

    int GetImage(wxTreeItemIcon which) const;
    void SetImage(wxTreeItemIcon which, int image);
    int GetColumnImage(int column) const;
    std::vector<short>& GetColumnImages() { return m_colImages; }

    int GetX() const { return m_x; }
    void SetX(int x) { m_x = x; }
    int GetY() const { return m_y; }
    void SetY(int y) { m_y = y; }
    int GetTextX() const { return m_textX; }
    void SetTextX(int x) { m_textX = x; }
    int GetWidth() const { return m_width; }
    // Out-of-range sizes are clamped, never wrapped.
    void SetWidth(int width);
    int GetHeight() const { return m_height; }
    void SetHeight(int height);

    bool IsCollapsed() const { return (m_flags & FlagCollapsed) != 0; }
    bool IsExpanded() const { return !IsCollapsed(); }
    void SetCollapsed(bool collapsed) { SetFlag(FlagCollapsed, collapsed); }
    bool IsSelected() const { return (m_flags & FlagSelected) != 0; }
    void SetSelected(bool selected) { SetFlag(FlagSelected, selected); }
    bool HasChildrenFlag() const { return (m_flags & FlagHasChildren) != 0; }
    void SetHasChildrenFlag(bool has) { SetFlag(FlagHasChildren, has); }
    // Shows an expand button: has children, or was told it will have some.
    bool HasPlus() const { return HasChildrenFlag() || !m_children.empty(); }
    bool IsBold() const { return (m_flags & FlagBold) != 0; }
    void SetBold(bool bold) { SetFlag(FlagBold, bold); }

    // The measured extent of the main-column text, kept so that a relayout of
    // many rows does not measure each text again.  Valid while the owner's
    // generation is the one it was measured under.
    struct TextExtent {
        int width = -1;
        int height = -1;
        unsigned generation = 0;
        // Set while the item's width waits for its text to be measured:
        // what the size calculation adds to the text width.
        int widthExtra = -1;
    };
    TextExtent& CachedExtent() { return m_extent; }

private:
    void SetFlag(unsigned flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }

    wxTreeListMainWindow* m_owner;
    wxArrayString m_texts;
    wxTreeItemData* m_data;
    std::vector<wxTreeListNode*> m_children;
    wxTreeListNode* m_parent;
    wxTreeItemAttr* m_attr = nullptr;
    short m_images[4];
    std::vector<short> m_colImages;
    int m_x = 0;
    int m_y = 0;
    int m_textX = 0;
    int16_t m_width = 0;
    uint8_t m_height = 0;
    uint8_t m_flags = FlagCollapsed;
    // Where this node sat in its parent's list when last looked up; checked
    // before use, so a stale value only costs a renumbering of the siblings.
    mutable int m_indexHint = 0;
    TextExtent m_extent;
};

// The node behind an item id: ids are the nodes' addresses.
inline wxTreeListNode* ItemNode(const wxTreeItemId& item)
{
    return static_cast<wxTreeListNode*>(item.GetID());
}

// Walks over the item tree.  They read only the nodes, so they are shared by
// the tree window and tested on their own.
namespace treewalk {

wxTreeListNode* NextSibling(const wxTreeListNode* node);
wxTreeListNode* PrevSibling(const wxTreeListNode* node);
// The next item in tree order; without fullTree collapsed items are not entered.
wxTreeListNode* Next(const wxTreeListNode* node, bool fullTree);
// The item Next would have visited just before; the parent when there is no
// previous sibling, except a hidden root, which is never returned.
wxTreeListNode* Prev(const wxTreeListNode* node, bool fullTree, bool hideRoot);

// Text search.  `step` moves on from an item, `matches` tests one.  With a
// hidden root the search starts over at the first top-level item, otherwise
// at the root, once the step runs out; it ends at the start item.
wxTreeListNode* Find(wxTreeListNode* root, wxTreeListNode* start, bool hideRoot,
                     const std::function<wxTreeListNode*(wxTreeListNode*)>& step,
                     const std::function<bool(wxTreeListNode*)>& matches);

// Range selection in display order.  `changed` is told of every row whose
// selected flag was set.
using RowChanged = std::function<void(wxTreeListNode*)>;
bool SelectSubtreeUntil(wxTreeListNode* node, wxTreeListNode* last, const RowChanged& changed);
bool SelectFollowingUntil(wxTreeListNode* node, wxTreeListNode* last, bool hideRoot,
                          const RowChanged& changed);
// Every selected item under and including node, in tree order.
void CollectSelected(wxTreeListNode* node, wxArrayTreeItemIds& items);

} // namespace treewalk

} // namespace raz

#include "treelist/TreeListItems.h"

#include <algorithm>

namespace raz {

// ---------------------------------------------------------------------------
// Columns

wxTreeListColumnInfo::wxTreeListColumnInfo(const wxString& text, int width, int alignment,
                                           int image, bool shown, bool editable)
    : m_text(text), m_width(width), m_alignment(alignment), m_image(image), m_selectedImage(-1),
      m_shown(shown), m_editable(editable)
{
}

wxTreeListColumnInfo::wxTreeListColumnInfo(const wxTreeListColumnInfo& other)
    : wxObject(), m_text(other.m_text), m_width(other.m_width), m_alignment(other.m_alignment),
      m_image(other.m_image), m_selectedImage(other.m_selectedImage), m_shown(other.m_shown),
      m_editable(other.m_editable)
{
}

wxTreeListColumnInfo& wxTreeListColumnInfo::operator=(const wxTreeListColumnInfo& other)
{
    m_text = other.m_text;
    m_width = other.m_width;
    m_alignment = other.m_alignment;
    m_image = other.m_image;
    m_selectedImage = other.m_selectedImage;
    m_shown = other.m_shown;
    m_editable = other.m_editable;
    return *this;
}

const wxTreeListColumnInfo wxTreeListDefaultColumn(wxEmptyString, 100, 0, -1, true, false);

// ---------------------------------------------------------------------------
// Nodes

wxTreeListNode::wxTreeListNode(wxTreeListMainWindow* owner, wxTreeListNode* parent,
                               const wxArrayString& texts, int image, int selImage,
                               wxTreeItemData* data)
    : m_owner(owner), m_texts(texts), m_data(data), m_parent(parent)
{
    m_images[wxTreeItemIcon_Normal] = static_cast<short>(image);
    m_images[wxTreeItemIcon_Selected] = static_cast<short>(selImage);
    m_images[wxTreeItemIcon_Expanded] = -1;
    m_images[wxTreeItemIcon_SelectedExpanded] = -1;
}

wxTreeListNode::~wxTreeListNode()
{
    delete m_data;
    if (m_flags & FlagOwnsAttributes)
        delete m_attr;
}

size_t wxTreeListNode::GetChildrenCount(bool recursively) const
{
    size_t count = m_children.size();
    if (!recursively)
        return count;
    // Iterative, so that a deep chain of items cannot exhaust the stack.
    std::vector<const wxTreeListNode*> pending(m_children.begin(), m_children.end());
    while (!pending.empty()) {
        const wxTreeListNode* node = pending.back();
        pending.pop_back();
        count += node->m_children.size();
        pending.insert(pending.end(), node->m_children.begin(), node->m_children.end());
    }
    return count;
}

int wxTreeListNode::IndexInParent() const
{
    if (!m_parent)
        return -1;
    const std::vector<wxTreeListNode*>& siblings = m_parent->m_children;
    if (m_indexHint >= 0 && static_cast<size_t>(m_indexHint) < siblings.size() &&
        siblings[m_indexHint] == this)
        return m_indexHint;
    // Renumber all siblings at once: after an insertion or removal every
    // later hint is off, and one pass puts them all right.
    for (size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->m_indexHint = static_cast<int>(i);
    return siblings[m_indexHint] == this ? m_indexHint : -1;
}

void wxTreeListNode::InsertChild(wxTreeListNode* child, size_t index)
{
    index = std::min(index, m_children.size());
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->m_indexHint = static_cast<int>(index);
}

void wxTreeListNode::RemoveChild(wxTreeListNode* child)
{
    const int index = child->IndexInParent();
    if (child->m_parent == this && index >= 0)
        m_children.erase(m_children.begin() + index);
}

wxString wxTreeListNode::GetText(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_texts.GetCount())
        return wxEmptyString;
    return m_texts[column];
}

wxTreeItemAttr& wxTreeListNode::Attr()
{
    if (!m_attr) {
        m_attr = new wxTreeItemAttr;
        m_flags |= FlagOwnsAttributes;
    }
    return *m_attr;
}

int wxTreeListNode::GetImage(wxTreeItemIcon which) const
{
    if (which < wxTreeItemIcon_Normal || which >= wxTreeItemIcon_Max)
        return -1;
    return m_images[which];
}

void wxTreeListNode::SetImage(wxTreeItemIcon which, int image)
{
    if (which >= wxTreeItemIcon_Normal && which < wxTreeItemIcon_Max)
        m_images[which] = static_cast<short>(image);
}

int wxTreeListNode::GetColumnImage(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_colImages.size())
        return -1;
    return m_colImages[column];
}

void wxTreeListNode::SetWidth(int width)
{
    m_width = static_cast<int16_t>(std::clamp(width, 0, MaxWidth));
}

void wxTreeListNode::SetHeight(int height)
{
    m_height = static_cast<uint8_t>(std::clamp(height, 0, MaxHeight));
}

// ---------------------------------------------------------------------------
// Walks

namespace treewalk {

wxTreeListNode* NextSibling(const wxTreeListNode* node)
{
    if (!node || !node->GetParent())
        return nullptr;
    const auto& siblings = node->GetParent()->GetChildren();
    const int index = node->IndexInParent();
    if (index < 0 || static_cast<size_t>(index) + 1 >= siblings.size())
        return nullptr;
    return siblings[index + 1];
}

wxTreeListNode* PrevSibling(const wxTreeListNode* node)
{
    if (!node || !node->GetParent())
        return nullptr;
    const int index = node->IndexInParent();
    if (index <= 0)
        return nullptr;
    return node->GetParent()->GetChildren()[index - 1];
}

wxTreeListNode* Next(const wxTreeListNode* node, bool fullTree)
{
    if (!node)
        return nullptr;
    if ((fullTree || node->IsExpanded()) && !node->GetChildren().empty())
        return node->GetChildren().front();
    for (const wxTreeListNode* up = node; up; up = up->GetParent()) {
        if (wxTreeListNode* sibling = NextSibling(up))
            return sibling;
    }
    return nullptr;
}

wxTreeListNode* Prev(const wxTreeListNode* node, bool fullTree, bool hideRoot)
{
    if (!node)
        return nullptr;
    wxTreeListNode* prev = PrevSibling(node);
    if (!prev) {
        wxTreeListNode* parent = node->GetParent();
        if (!parent || (hideRoot && !parent->GetParent()))
            return nullptr;
        return parent;
    }
    while ((fullTree || prev->IsExpanded()) && !prev->GetChildren().empty())
        prev = prev->GetChildren().back();
    return prev;
}

wxTreeListNode* Find(wxTreeListNode* root, wxTreeListNode* start, bool hideRoot,
                     const std::function<wxTreeListNode*(wxTreeListNode*)>& step,
                     const std::function<bool(wxTreeListNode*)>& matches)
{
    if (!root)
        return nullptr;
    wxTreeListNode* top = root;
    if (hideRoot)
        top = root->GetChildren().empty() ? nullptr : root->GetChildren().front();

    wxTreeListNode* result = start ? step(start) : nullptr;
    if (!result)
        result = top;
    // One walk to the end, then, with a start item, one more from the top
    // up to the start item.  Starting over at each later top-level item in
    // turn, as this search once did, only walked rows already seen, which
    // made a miss quadratic, and it never went back to the first row.
    bool restarted = !start || result == top;
    while (result && result != start) {
        if (matches(result))
            return result;
        result = step(result);
        if (!result && !restarted) {
            restarted = true;
            result = top;
        }
    }
    return nullptr;
}

bool SelectSubtreeUntil(wxTreeListNode* node, wxTreeListNode* last, const RowChanged& changed)
{
    node->SetSelected(true);
    changed(node);
    if (node == last)
        return true;
    if (node->IsExpanded()) {
        for (wxTreeListNode* child : node->GetChildren())
            if (SelectSubtreeUntil(child, last, changed))
                return true;
    }
    return false;
}

bool SelectFollowingUntil(wxTreeListNode* node, wxTreeListNode* last, bool hideRoot,
                          const RowChanged& changed)
{
    wxTreeListNode* parent = node->GetParent();
    if (!parent)
        return SelectSubtreeUntil(node, last, changed);
    const bool parentIsHiddenRoot = !parent->GetParent() && hideRoot;
    if (!parent->GetChildren().empty() && (parent->IsExpanded() || parentIsHiddenRoot)) {
        const auto& siblings = parent->GetChildren();
        for (size_t i = static_cast<size_t>(node->IndexInParent()) + 1; i < siblings.size(); ++i)
            if (SelectSubtreeUntil(siblings[i], last, changed))
                return true;
    }
    return SelectFollowingUntil(parent, last, hideRoot, changed);
}

void CollectSelected(wxTreeListNode* node, wxArrayTreeItemIds& items)
{
    if (node->IsSelected())
        items.Add(wxTreeItemId(node));
    for (wxTreeListNode* child : node->GetChildren())
        CollectSelected(child, items);
}

} // namespace treewalk

} // namespace raz

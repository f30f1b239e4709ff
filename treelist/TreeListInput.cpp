// Selection, focus, keyboard and mouse of the tree window.
#include "treelist/TreeListCtrl.h"

namespace raz {

// ---------------------------------------------------------------------------
// Selection

bool wxTreeListMainWindow::SelectItem(const wxTreeItemId& itemId, const wxTreeItemId& lastId,
                                      bool unselectOthers)
{
    wxTreeListNode* item = ItemNode(itemId);
    wxTreeListNode* last = ItemNode(lastId);
    wxTreeListNode* oldItem = m_curItem;

    wxTreeEvent changing;
    if (PrepareTreeEvent(changing, wxEVT_TREE_SEL_CHANGING, item, m_curColumn)) {
        changing.SetOldItem(wxTreeItemId(oldItem));
        if (m_owner->GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed())
            return false;
    }

    bool unselectedAll = false;
    if (unselectOthers) {
        if (HasStyle(wxTR_MULTIPLE)) {
            UnselectAll();
            unselectedAll = true;
        } else {
            Unselect();
        }
    }

    const bool hideRoot = HasStyle(wxTR_HIDE_ROOT);
    auto refresh = [this](wxTreeListNode* node) { RefreshRow(node); };
    if (last && item && last != item) {
        if (!unselectedAll)
            UnselectAll();
        if (m_dirty)
            CalculatePositions();
        wxTreeListNode* upper = last->GetY() < item->GetY() ? last : item;
        wxTreeListNode* lower = upper == last ? item : last;
        if (!treewalk::SelectSubtreeUntil(upper, lower, refresh))
            treewalk::SelectFollowingUntil(upper, lower, hideRoot, refresh);
    } else if (item) {
        item->SetSelected(!item->IsSelected());
        RefreshRow(item);
        if (unselectOthers)
            m_selectItem = item->IsSelected() ? item : nullptr;
    } else if (!unselectedAll) {
        UnselectAll();
    }

    wxTreeEvent changed;
    if (PrepareTreeEvent(changed, wxEVT_TREE_SEL_CHANGED, item, m_curColumn)) {
        changed.SetOldItem(wxTreeItemId(oldItem));
        m_owner->GetEventHandler()->ProcessEvent(changed);
    }
    return true;
}

void wxTreeListMainWindow::SetCurrentItem(const wxTreeItemId& itemId)
{
    wxTreeListNode* item = ItemNode(itemId);
    if (IsHiddenRoot(item))
        item = nullptr;
    wxTreeListNode* old = m_curItem;
    m_curItem = item;
    if (old && old != item)
        RefreshRow(old);
    if (item)
        RefreshRow(item);
}

void wxTreeListMainWindow::Unselect()
{
    if (!m_selectItem)
        return;
    m_selectItem->SetSelected(false);
    RefreshRow(m_selectItem);
    m_selectItem = nullptr;
}

void wxTreeListMainWindow::UnselectAll()
{
    if (m_root)
        UnselectAllChildren(m_root);
}

void wxTreeListMainWindow::UnselectAllChildren(wxTreeListNode* item)
{
    if (item->IsSelected()) {
        item->SetSelected(false);
        RefreshRow(item);
        if (item == m_selectItem)
            m_selectItem = nullptr;
    }
    for (wxTreeListNode* child : item->GetChildren())
        UnselectAllChildren(child);
}

void wxTreeListMainWindow::SelectAll()
{
    // With nothing under the root there is nothing to select, and no
    // notification either.
    if (!HasStyle(wxTR_MULTIPLE) || !m_root || m_root->GetChildren().empty())
        return;
    wxTreeEvent changing;
    if (PrepareTreeEvent(changing, wxEVT_TREE_SEL_CHANGING, m_root, -1)) {
        changing.SetOldItem(wxTreeItemId(m_curItem));
        if (m_owner->GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed())
            return;
    }
    wxTreeListNode* first = m_root->GetChildren().front();
    wxTreeListNode* last = m_root->GetChildren().back();
    auto refresh = [this](wxTreeListNode* node) { RefreshRow(node); };
    if (!treewalk::SelectSubtreeUntil(first, last, refresh))
        treewalk::SelectFollowingUntil(first, last, HasStyle(wxTR_HIDE_ROOT), refresh);
    wxTreeEvent changed;
    if (PrepareTreeEvent(changed, wxEVT_TREE_SEL_CHANGED, m_root, -1)) {
        changed.SetOldItem(wxTreeItemId(m_curItem));
        m_owner->GetEventHandler()->ProcessEvent(changed);
    }
}

size_t wxTreeListMainWindow::GetSelections(wxArrayTreeItemIds& items) const
{
    items.Empty();
    if (!m_root)
        return 0;
    treewalk::CollectSelected(m_root, items);
    return items.GetCount();
}

void wxTreeListMainWindow::SetDragItem(const wxTreeItemId& item)
{
    wxTreeListNode* old = m_dragItem;
    m_dragItem = ItemNode(item);
    if (old)
        RefreshRow(old);
    if (m_dragItem)
        RefreshRow(m_dragItem);
}

// ---------------------------------------------------------------------------
// Focus

void wxTreeListMainWindow::OnSetFocus(wxFocusEvent& event)
{
    m_hasFocus = true;
    RefreshSelected();
    if (m_curItem)
        RefreshRow(m_curItem);
    event.Skip();
}

void wxTreeListMainWindow::OnKillFocus(wxFocusEvent& event)
{
    m_hasFocus = false;
    RefreshSelected();
    if (m_curItem)
        RefreshRow(m_curItem);
    event.Skip();
}

// ---------------------------------------------------------------------------
// Keyboard

void wxTreeListMainWindow::OnChar(wxKeyEvent& event)
{
    wxTreeEvent keyEvent;
    if (PrepareTreeEvent(keyEvent, wxEVT_TREE_KEY_DOWN, nullptr, m_curColumn)) {
        keyEvent.SetKeyEvent(event);
        if (m_owner->GetEventHandler()->ProcessEvent(keyEvent))
            return;
    }

    const bool multiple = HasStyle(wxTR_MULTIPLE);
    const bool hideRoot = HasStyle(wxTR_HIDE_ROOT);
    auto updateAnchor = [&]() {
        if (multiple && event.ShiftDown()) {
            if (!m_shiftItem)
                m_shiftItem = m_curItem;
        } else {
            m_shiftItem = nullptr;
        }
    };

    if (!m_curItem) {
        if (!m_root)
            return;
        m_curItem = FirstTopItem();
        SelectItem(wxTreeItemId(m_curItem), wxTreeItemId(), true);
        updateAnchor();
        return;
    }
    updateAnchor();

    wxTreeListNode* current = m_curItem;
    wxTreeListNode* newItem = nullptr;
    const int code = event.GetKeyCode();
    auto parentOrPrevious = [&]() -> wxTreeListNode* {
        wxTreeListNode* parent = current->GetParent();
        if (parent && hideRoot && parent == m_root)
            return treewalk::PrevSibling(current);
        return parent;
    };

    switch (code) {
    case WXK_BACK:
        newItem = parentOrPrevious();
        break;
    case WXK_RETURN: {
        const unsigned removals = m_removals;
        const bool processed = SendTreeEvent(wxEVT_TREE_ITEM_ACTIVATED, current);
        // The handler may have rebuilt the tree (a pane reloads its list).
        if (!processed && Survived(current, removals) && current->HasPlus())
            Toggle(wxTreeItemId(current));
        break;
    }
    case WXK_SPACE:
        SelectItem(wxTreeItemId(current), wxTreeItemId(), false);
        break;
    case '*':
    case WXK_MULTIPLY:
        if (current->HasPlus() && current->IsCollapsed())
            ExpandAll(wxTreeItemId(current));
        else if (current->HasPlus())
            Collapse(wxTreeItemId(current));
        break;
    case '+':
    case WXK_ADD:
        if (current->HasPlus() && current->IsCollapsed())
            Expand(wxTreeItemId(current));
        break;
    case '-':
    case WXK_SUBTRACT:
        if (current->HasPlus() && current->IsExpanded())
            Collapse(wxTreeItemId(current));
        break;
    case WXK_END:
        if (m_root && !m_root->GetChildren().empty())
            newItem = m_root->GetChildren().back();
        break;
    case WXK_HOME:
        newItem = FirstTopItem();
        break;
    case WXK_LEFT:
        if (current->IsExpanded())
            Collapse(wxTreeItemId(current));
        else
            newItem = parentOrPrevious();
        break;
    case WXK_UP:
        // The row drawn above: collapsed items are not entered, and a hidden
        // root is never landed on (current always hangs under m_root, so the
        // walk's parentless node is m_root).
        newItem = treewalk::Prev(current, false, hideRoot);
        break;
    case WXK_RIGHT:
        if (current->HasPlus() && current->IsCollapsed())
            Expand(wxTreeItemId(current));
        else if (current->IsExpanded() && !current->GetChildren().empty())
            newItem = current->GetChildren().front();
        break;
    case WXK_DOWN:
        newItem = treewalk::Next(current, false);
        break;
    default:
        if (code > 31) {
            if (!m_findTimer->IsRunning())
                m_findStr.Clear();
            m_findStr.Append(static_cast<wxChar>(code & 0xFFFF));
            m_findTimer->StartOnce(500);
            wxTreeItemId found = FindItem(wxTreeItemId(current), m_findStr, 0x31);
            while (!found.IsOk() && m_findStr.length() >= 2) {
                m_findStr.RemoveLast();
                found = FindItem(wxTreeItemId(current), m_findStr, 0x31);
            }
            newItem = ItemNode(found);
        }
        event.Skip();
        break;
    }

    if (!newItem)
        return;
    if (!event.ControlDown()) {
        const bool unselectOthers = !(event.ShiftDown() && multiple);
        const unsigned removals = m_removals;
        SelectItem(wxTreeItemId(newItem), wxTreeItemId(m_shiftItem), unselectOthers);
        if (!Survived(newItem, removals))
            return;
    }
    EnsureVisible(wxTreeItemId(newItem));
    wxTreeListNode* old = m_curItem;
    m_curItem = newItem;
    if (old)
        RefreshRow(old);
}

// ---------------------------------------------------------------------------
// Mouse

void wxTreeListMainWindow::OnMouse(wxMouseEvent& event)
{
    if (CanNotify() && m_owner->GetEventHandler()->ProcessEvent(event))
        return;
    if (!m_root)
        return;

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN)
        SetFocus();

    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    int flags = 0, column = -1;
    wxTreeListNode* item = HitTestRows(point, flags, column);
    m_curColumn = column;

    const bool onButton = item && item->HasPlus() && (flags & wxTREE_HITTEST_ONITEMBUTTON);
    const bool motionWithButton = event.Dragging();
    bool clickAllowed = true, notMoving = true, dclickAllowed = true, skip = true;
    if (m_isDragging) {
        clickAllowed = false;
        dclickAllowed = false;
    }
    if (motionWithButton) {
        notMoving = false;
        dclickAllowed = false;
        clickAllowed = false;
    }
    if (onButton) {
        dclickAllowed = false;
        if (type == wxEVT_LEFT_DOWN)
            clickAllowed = false;
    }

    const bool buttonDown =
        type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN;
    if (!m_isDragging) {
        if (motionWithButton) {
            if (m_dragCount == 0)
                m_dragTimer->StartOnce(250);
            ++m_dragCount;
            // A drag starts only at the third motion with a button held, and
            // not before the timer ran out.
            if (m_dragCount <= 2 || m_dragTimer->IsRunning())
                return;
            m_isDragging = true;
            m_dragCount = 0;
            if (!HasCapture())
                CaptureMouse();
            RefreshSelected();
            SendTreeEvent(event.LeftIsDown() ? wxEVT_TREE_BEGIN_DRAG : wxEVT_TREE_BEGIN_RDRAG,
                          item, event.GetPosition(), true);
            skip = false;
        } else if (m_dragCount > 0) {
            m_dragCount = 0;
        }
    } else if (buttonDown) {
        m_isDragging = false;
        m_dragCount = 0;
        if (HasCapture())
            ReleaseMouse();
        RefreshSelected();
        skip = false;
    } else if (motionWithButton) {
        skip = false;
    } else {
        m_isDragging = false;
        m_dragCount = 0;
        if (HasCapture())
            ReleaseMouse();
        RefreshSelected();
        SendTreeEvent(wxEVT_TREE_END_DRAG, item, event.GetPosition());
        skip = false;
    }

    if (notMoving) {
        if (onButton && type == wxEVT_LEFT_DOWN) {
            Toggle(wxTreeItemId(item));
            skip = false;
        }

        if (clickAllowed && (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN)) {
            m_lastOnSame = item == m_curItem;
            const bool unselectOthers = type == wxEVT_RIGHT_DOWN || !HasStyle(wxTR_MULTIPLE) ||
                                        !(event.ControlDown() || event.ShiftDown());
            wxTreeListNode* rangeStart = nullptr;
            if (type == wxEVT_LEFT_DOWN && HasStyle(wxTR_MULTIPLE) && event.ShiftDown()) {
                if (!m_shiftItem)
                    m_shiftItem = m_curItem;
                rangeStart = m_shiftItem;
            } else {
                m_shiftItem = nullptr;
            }
            const unsigned removals = m_removals;
            if (SelectItem(wxTreeItemId(item), wxTreeItemId(rangeStart), unselectOthers)) {
                if (item && !Survived(item, removals))
                    return;
                EnsureVisible(wxTreeItemId(item));
                wxTreeListNode* old = m_curItem;
                m_curItem = item;
                if (old && old != item)
                    RefreshRow(old);
            }
        }

        if (type == wxEVT_MIDDLE_DOWN)
            SendTreeEvent(wxEVT_TREE_ITEM_MIDDLE_CLICK, item);

        if (type == wxEVT_RIGHT_DOWN) {
            const unsigned removals = m_removals;
            SendTreeEvent(wxEVT_TREE_ITEM_RIGHT_CLICK, item);
            // The click's handler may have deleted the row (a pop-up menu's
            // delete command): no event may carry it then.
            if (item && Survived(item, removals))
                SendTreeEvent(wxEVT_TREE_ITEM_MENU, item, event.GetPosition());
        }

        if (m_lastOnSame && type == wxEVT_LEFT_UP) {
            wxTreeListHeaderWindow* header = GetHeader();
            if (item == m_curItem && m_curColumn != -1 && header &&
                header->GetColumn(m_curColumn).IsEditable() &&
                (flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONOTHERCOLUMN)))
                m_renameTimer->StartOnce(250);
            m_lastOnSame = false;
        }

        if (dclickAllowed && type == wxEVT_LEFT_DCLICK) {
            m_renameTimer->Stop();
            m_lastOnSame = false;
            const unsigned removals = m_removals;
            if (!SelectItem(wxTreeItemId(item), wxTreeItemId(), true))
                return;
            if (item && !Survived(item, removals))
                return;
            if (SendTreeEvent(wxEVT_TREE_ITEM_ACTIVATED, item))
                return;
            if (!item || !Survived(item, removals))
                return;
            if (item->HasPlus())
                Toggle(wxTreeItemId(item));
            return;
        }
    }

    if (skip)
        event.Skip();
}

void wxTreeListMainWindow::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // Losing the capture ends a drag as a button press would: without END_DRAG.
    if (m_isDragging) {
        m_isDragging = false;
        m_dragCount = 0;
        RefreshSelected();
    }
}

} // namespace raz

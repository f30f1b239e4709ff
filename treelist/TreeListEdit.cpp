// In-place editing of a cell.
#include <algorithm>

#include <wx/app.h>
#include <wx/intl.h>

#include "treelist/TreeListCtrl.h"

namespace raz {

// ---------------------------------------------------------------------------
// Rename timer

void wxTreeListRenameTimer::Notify()
{
    m_owner->StartEditFromTimer();
}

// ---------------------------------------------------------------------------
// Editor

wxBEGIN_EVENT_TABLE(wxEditTextCtrl, wxTextCtrl)
    EVT_CHAR(wxEditTextCtrl::OnChar)
    EVT_KEY_UP(wxEditTextCtrl::OnKeyUp)
    EVT_KILL_FOCUS(wxEditTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

wxEditTextCtrl::wxEditTextCtrl(wxWindow* parent, wxWindowID id, wxString* result,
                               wxTreeListMainWindow* owner, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : m_owner(owner), m_res(result), m_startValue(value)
{
    Create(parent, id, value, pos, size, style | wxBORDER_SIMPLE, validator, name);
    *m_res = wxEmptyString;
}

wxEditTextCtrl::~wxEditTextCtrl()
{
    // An edit still open when the editor goes ends as cancelled.
    if (!m_finished && m_owner) {
        *m_res = m_startValue;
        m_finished = true;
        m_owner->FinishLabelEdit(true);
        m_owner->ForgetEditor(this);
        if (m_owner->CanNotify())
            m_owner->SetFocus();
    }
}

void wxEditTextCtrl::ScheduleDeletion()
{
    if (wxTheApp && !wxTheApp->IsScheduledForDestruction(this))
        wxTheApp->ScheduleForDestruction(this);
}

void wxEditTextCtrl::Accept(bool takeFocus)
{
    *m_res = GetValue();
    // Finished before anyone is told: a handler that moves the focus would
    // otherwise come back through the focus loss and end the edit twice.
    m_finished = true;
    if (m_owner) {
        if (*m_res != m_startValue)
            m_owner->FinishLabelEdit(false);
        m_owner->ForgetEditor(this);
        if (takeFocus && m_owner->CanNotify())
            m_owner->SetFocus();
    }
    ScheduleDeletion();
}

void wxEditTextCtrl::CancelEdit()
{
    if (m_finished)
        return;
    *m_res = m_startValue;
    m_finished = true;
    if (m_owner) {
        m_owner->FinishLabelEdit(true);
        m_owner->ForgetEditor(this);
        if (m_owner->CanNotify())
            m_owner->SetFocus();
    }
    Hide();
    ScheduleDeletion();
}

void wxEditTextCtrl::OnChar(wxKeyEvent& event)
{
    if (m_finished) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
        Accept(true);
        break;
    case WXK_ESCAPE:
        CancelEdit();
        break;
    default:
        event.Skip();
    }
}

void wxEditTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    // Leaving the editor keeps what was typed.
    if (!m_finished)
        Accept(false);
    event.Skip();
}

void wxEditTextCtrl::OnKeyUp(wxKeyEvent& event)
{
    if (!m_finished) {
        const int parentWidth = m_owner ? m_owner->GetSize().x : GetParent()->GetSize().x;
        const wxPoint pos = GetPosition();
        const wxSize size = GetSize();
        int tw = 0, th = 0;
        GetTextExtent(GetValue() + _("M"), &tw, &th);
        if (pos.x + tw > parentWidth)
            tw = parentWidth - pos.x;
        if (tw < size.x)
            tw = size.x;
        SetSize(pos.x, pos.y, tw, size.y);
    }
    event.Skip();
}

// ---------------------------------------------------------------------------
// The tree window's side

void wxTreeListMainWindow::EditLabel(const wxTreeItemId& item, int column)
{
    wxTreeListNode* node = ItemNode(item);
    wxTreeListHeaderWindow* header = GetHeader();
    if (!node || !header || column < 0 || column >= header->GetColumnCount())
        return;

    wxTreeEvent event;
    if (PrepareTreeEvent(event, wxEVT_TREE_BEGIN_LABEL_EDIT, node, column)) {
        const unsigned removals = m_removals;
        m_owner->GetEventHandler()->ProcessEvent(event);
        if (!event.IsAllowed())
            return;
        if (!Survived(node, removals))
            return;
    }

    if (m_dirty)
        CalculatePositions();

    const int y = node->GetY() + 1;
    const int height = node->GetHeight();
    int x, width;
    long style = 0;
    if (column == m_main_column) {
        x = node->GetTextX() - 2;
        width = std::min(ItemWidth(node), header->GetWidth() - x);
    } else {
        x = 0;
        for (int i = 0; i < column; ++i)
            x += header->GetColumnWidth(i);
        width = header->GetColumnWidth(column);
        const int alignment = header->GetColumnAlignment(column);
        if (alignment == wxALIGN_RIGHT)
            style = wxTE_RIGHT;
        else if (alignment == wxALIGN_CENTRE)
            style = wxTE_CENTRE;
    }
    const wxPoint pos = CalcScrolledPosition(wxPoint(x, y));

    if (m_editControl)
        m_editControl->CancelEdit();
    m_editItem = node;
    m_editCol = column;
    const wxString text = GetItemText(item, column);
    m_editControl = new wxEditTextCtrl(this, wxID_ANY, &m_editRes, this, text, pos,
                                       wxSize(std::max(width, 0), height), style);
    m_editControl->SetFocus();
}

void wxTreeListMainWindow::StartEditFromTimer()
{
    EditLabel(wxTreeItemId(m_curItem), m_curColumn);
}

void wxTreeListMainWindow::FinishLabelEdit(bool cancelled)
{
    wxTreeEvent event;
    if (!PrepareTreeEvent(event, wxEVT_TREE_END_LABEL_EDIT, m_editItem, m_editCol))
        return;
    event.SetLabel(m_editRes);
    event.SetEditCanceled(cancelled);
    m_owner->GetEventHandler()->ProcessEvent(event);
    // The handler may have removed the item: then there is nothing to store.
    if (!cancelled && event.IsAllowed() && m_editItem)
        SetItemText(wxTreeItemId(m_editItem), m_editCol, m_editRes);
}

void wxTreeListMainWindow::ForgetEditor(wxEditTextCtrl* editor)
{
    if (m_editControl == editor) {
        m_editControl = nullptr;
        m_editItem = nullptr;
    }
}

} // namespace raz

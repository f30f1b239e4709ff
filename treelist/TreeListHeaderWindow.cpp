// The column header of the tree-list control.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/listbase.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "treelist/TreeListCtrl.h"

namespace raz {

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListHeaderWindow, wxWindow);

wxBEGIN_EVENT_TABLE(wxTreeListHeaderWindow, wxWindow)
    EVT_PAINT(wxTreeListHeaderWindow::OnPaint)
    EVT_MOUSE_EVENTS(wxTreeListHeaderWindow::OnMouse)
    EVT_SET_FOCUS(wxTreeListHeaderWindow::OnSetFocus)
    EVT_MOUSE_CAPTURE_LOST(wxTreeListHeaderWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

wxTreeListHeaderWindow::wxTreeListHeaderWindow() = default;

wxTreeListHeaderWindow::wxTreeListHeaderWindow(wxWindow* parent, wxWindowID id,
                                               wxTreeListMainWindow* owner, const wxPoint& pos,
                                               const wxSize& size, long style,
                                               const wxString& name)
    : wxWindow(parent, id, pos, size, style, name), m_owner(owner)
{
    m_resizeCursor = new wxCursor(wxCURSOR_SIZEWE);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

wxTreeListHeaderWindow::~wxTreeListHeaderWindow()
{
    delete m_resizeCursor;
}

// ---------------------------------------------------------------------------
// Column set

void wxTreeListHeaderWindow::MarkMainWindowChanged(bool scrollbars)
{
    if (!m_owner)
        return;
    if (scrollbars)
        m_owner->UpdateScrollbars();
    m_owner->MarkDirty();
}

void wxTreeListHeaderWindow::AddColumn(const wxTreeListColumnInfo& column)
{
    m_columns.push_back(std::make_unique<wxTreeListColumnInfo>(column));
    m_total_col_width += column.GetWidth();
    MarkMainWindowChanged(true);
}

void wxTreeListHeaderWindow::InsertColumn(int before, const wxTreeListColumnInfo& column)
{
    if (before < 0 || before >= GetColumnCount())
        return;
    m_columns.insert(m_columns.begin() + before, std::make_unique<wxTreeListColumnInfo>(column));
    m_total_col_width += column.GetWidth();
    MarkMainWindowChanged(true);
}

void wxTreeListHeaderWindow::RemoveColumn(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    m_total_col_width -= m_columns[column]->GetWidth();
    m_columns.erase(m_columns.begin() + column);
    MarkMainWindowChanged(true);
}

void wxTreeListHeaderWindow::SetColumn(int column, const wxTreeListColumnInfo& info)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    const int oldWidth = m_columns[column]->GetWidth();
    *m_columns[column] = info;
    if (info.GetWidth() != oldWidth) {
        m_total_col_width += info.GetWidth() - oldWidth;
        MarkMainWindowChanged(true);
    } else {
        MarkMainWindowChanged(false);
    }
}

void wxTreeListHeaderWindow::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    m_total_col_width -= m_columns[column]->GetWidth();
    m_columns[column]->SetWidth(width);
    m_total_col_width += width;
    MarkMainWindowChanged(true);
}

const wxTreeListColumnInfo& wxTreeListHeaderWindow::GetColumn(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return wxTreeListDefaultColumn;
    return *m_columns[column];
}

wxTreeListColumnInfo& wxTreeListHeaderWindow::GetColumn(int column)
{
    if (column < 0 || column >= GetColumnCount()) {
        m_scratchColumn = wxTreeListDefaultColumn;
        return m_scratchColumn;
    }
    return *m_columns[column];
}

// ---------------------------------------------------------------------------
// Geometry

int wxTreeListHeaderWindow::ScrollOffset() const
{
    if (!m_owner)
        return 0;
    int xu, yu, sx, sy;
    m_owner->GetScrollPixelsPerUnit(&xu, &yu);
    m_owner->GetViewStart(&sx, &sy);
    return sx * xu;
}

void wxTreeListHeaderWindow::ApplyScrollOffset(wxDC& dc) const
{
    dc.SetDeviceOrigin(-ScrollOffset(), 0);
}

int wxTreeListHeaderWindow::ColumnAtX(int x) const
{
    int right = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!m_columns[column]->IsShown())
            continue;
        right += m_columns[column]->GetWidth();
        if (right > x)
            return column;
    }
    return -1;
}

void wxTreeListHeaderWindow::RefreshColumnLabel(int column)
{
    if (column < 0 || column >= GetColumnCount() || !m_columns[column]->IsShown())
        return;
    int x = 0;
    for (int i = 0; i < column; ++i)
        if (m_columns[i]->IsShown())
            x += m_columns[i]->GetWidth();
    int w, h;
    GetClientSize(&w, &h);
    wxRect rect(x - ScrollOffset(), 0, m_columns[column]->GetWidth(), h);
    Refresh(true, &rect);
}

int wxTreeListHeaderWindow::ResizeLineLimit() const
{
    int w, h;
    GetClientSize(&w, &h);
    return w + ScrollOffset() - 6;
}

// The resize line is drawn by the paint handlers of the header and of the
// tree window: drawing it inverted on a screen context, to be erased by a
// second drawing, shows nothing on GTK 3.  Moving it means repainting the
// strips where it was and where it goes.
void wxTreeListHeaderWindow::RefreshResizeLine(int x)
{
    const int offset = ScrollOffset();
    int w, h;
    GetClientSize(&w, &h);
    wxRect strip(x - offset - 2, 0, 5, h);
    Refresh(true, &strip);
    if (m_owner) {
        m_owner->GetClientSize(&w, &h);
        wxRect mainStrip(x - offset - 2, 0, 5, h);
        m_owner->Refresh(true, &mainStrip);
    }
}

void wxTreeListHeaderWindow::DrawResizeLine(wxDC& dc, int height) const
{
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(m_currentX, 0, m_currentX, height);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

// ---------------------------------------------------------------------------
// Painting

void wxTreeListHeaderWindow::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    PaintAll(dc);
}

void wxTreeListHeaderWindow::PaintAll(wxDC& dc)
{
    // Every pixel is painted here, the margin left of the first button
    // included: what the paint leaves alone is not cleared by GTK, and
    // showed the pixels of whatever window had been there before.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    ApplyScrollOffset(dc);
    m_paintedOffset = ScrollOffset();

    int w, h;
    GetClientSize(&w, &h);
    w += m_paintedOffset;
    dc.SetBackgroundMode(wxTRANSPARENT);

    wxRendererNative& renderer = wxRendererNative::Get();
    wxImageList* images = m_owner ? m_owner->GetImageList() : nullptr;
    int x = 1;
    for (int column = 0; column < GetColumnCount() && x < w; ++column) {
        const wxTreeListColumnInfo& info = *m_columns[column];
        if (!info.IsShown())
            continue;
        const int cw = info.GetWidth();
        // A column of width 0 keeps its texts but shows nothing.
        if (cw > 0) {
            wxHeaderButtonParams params;
            params.m_labelText = info.GetText();
            params.m_labelFont = GetFont();
            params.m_labelColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
            if (info.GetImage() != -1 && images && info.GetImage() < images->GetImageCount())
                params.m_labelBitmap = images->GetBitmap(info.GetImage());
            params.m_labelAlignment = info.GetAlignment();
            renderer.DrawHeaderButton(this, dc, wxRect(x, 0, cw, h),
                                      column == m_hotColumn ? int(wxCONTROL_CURRENT) : 0,
                                      wxHDR_SORT_ICON_NONE, &params);
        }
        x += cw;
    }
    if (x < w)
        renderer.DrawHeaderButton(this, dc, wxRect(x, 0, w - x, h));

    if (m_isDragging && m_currentX < ResizeLineLimit())
        DrawResizeLine(dc, h);
}

// ---------------------------------------------------------------------------
// Mouse

void wxTreeListHeaderWindow::SendColumnEvent(wxEventType type, int x, int y)
{
    wxWindow* parent = GetParent();
    if (!parent || parent->IsBeingDeleted())
        return;
    wxListEvent event(type, parent->GetId());
    event.SetEventObject(parent);
    event.SetPoint(wxPoint(x, y - GetSize().y));
    event.SetColumn(m_column);
    parent->GetEventHandler()->ProcessEvent(event);
}

void wxTreeListHeaderWindow::EndResize(int x, int y, bool sendEvents)
{
    m_isDragging = false;
    if (HasCapture())
        ReleaseMouse();
    RefreshResizeLine(m_currentX);
    SetColumnWidth(m_column, m_currentX - m_minX);
    Refresh();
    if (sendEvents)
        SendColumnEvent(wxEVT_LIST_COL_END_DRAG, x, y);
}

void wxTreeListHeaderWindow::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // Another window took the mouse: the resize ends where the line stands.
    if (m_isDragging)
        EndResize(m_currentX - ScrollOffset(), 0, true);
}

void wxTreeListHeaderWindow::SetCursorKind(bool resize)
{
    if (resize) {
        if (m_currentCursor == wxSTANDARD_CURSOR && m_resizeCursor) {
            SetCursor(*m_resizeCursor);
            m_currentCursor = m_resizeCursor;
        }
    } else if (m_currentCursor != wxSTANDARD_CURSOR) {
        SetCursor(*wxSTANDARD_CURSOR);
        m_currentCursor = wxSTANDARD_CURSOR;
    }
}

void wxTreeListHeaderWindow::OnMouse(wxMouseEvent& event)
{
    const int x = event.GetX() + ScrollOffset();

    if (event.Moving()) {
        const int column = ColumnAtX(x);
        if (column != m_hotColumn) {
            if (column >= 0)
                RefreshColumnLabel(column);
            if (m_hotColumn >= 0)
                RefreshColumnLabel(m_hotColumn);
            m_hotColumn = column;
        }
    } else if (event.Leaving() && m_hotColumn >= 0) {
        RefreshColumnLabel(m_hotColumn);
        m_hotColumn = -1;
    }

    if (m_isDragging) {
        SendColumnEvent(wxEVT_LIST_COL_DRAGGING, event.GetX(), event.GetY());
        const int limit = ResizeLineLimit();
        if (m_currentX < limit)
            RefreshResizeLine(m_currentX);
        if (!event.ButtonUp()) {
            // Never narrower than 7 pixels.
            m_currentX = std::max(x, m_minX + 7);
            if (m_currentX < limit)
                RefreshResizeLine(m_currentX);
        } else {
            EndResize(event.GetX(), event.GetY(), true);
        }
        return;
    }

    // Found afresh at every event: without shown columns nothing is under
    // the mouse, whichever column was clicked before they went.
    m_column = -1;
    m_minX = 0;
    bool onBorder = false;
    int right = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!m_columns[column]->IsShown())
            continue;
        m_column = column;
        right += m_columns[column]->GetWidth();
        if (x >= right - 2 && x <= right + 2) {
            onBorder = true;
            break;
        }
        if (x < right)
            break;
        m_minX = right;
    }

    if (event.LeftDown() && onBorder) {
        m_isDragging = true;
        CaptureMouse();
        m_currentX = x;
        RefreshResizeLine(m_currentX);
        SendColumnEvent(wxEVT_LIST_COL_BEGIN_DRAG, event.GetX(), event.GetY());
    } else if (event.LeftDown()) {
        SendColumnEvent(wxEVT_LIST_COL_CLICK, event.GetX(), event.GetY());
    } else if (event.RightUp()) {
        SendColumnEvent(wxEVT_LIST_COL_RIGHT_CLICK, event.GetX(), event.GetY());
    }

    if (event.LeftDClick() && onBorder && m_owner) {
        SetColumnWidth(m_column, m_owner->GetBestColumnWidth(m_column));
        Refresh();
    }

    if (event.Moving())
        SetCursorKind(onBorder);
}

void wxTreeListHeaderWindow::OnSetFocus(wxFocusEvent& /*event*/)
{
    if (m_owner)
        m_owner->SetFocus();
}

} // namespace raz

// The tree window's geometry: deferred layout, row and line heights, text
// measuring, hit tests, scrolling and the widths cells need.
#include <algorithm>

#include "treelist/TreeListCtrl.h"

namespace raz {

namespace {

// Printable ASCII: every UI font has these glyphs itself, so a text made of
// them alone is drawn in one font, and its height is that font's line height
// whatever the characters.  Texts with other characters are measured whole:
// CJK and Latin come from different fonts, and a line mixing them can be a
// pixel taller than either font's own line.
bool IsPlainChar(wxChar c)
{
    return c >= 0x20 && c <= 0x7E;
}

} // namespace

// ---------------------------------------------------------------------------
// Measuring

wxMemoryDC& wxTreeListMainWindow::MeasureDC()
{
    // One context for the window's life: making a client context for every
    // text measured would cost more than the measuring.
    if (!m_measureDC) {
        m_measureBitmap.Create(1, 1);
        m_measureDC.reset(new wxMemoryDC(m_measureBitmap));
    }
    return *m_measureDC;
}

void wxTreeListMainWindow::MeasureDirect(const wxString& text, const wxFont& font, int* width,
                                         int* height, int* descent)
{
    wxMemoryDC& dc = MeasureDC();
    // Setting a font on the context is dear; most rows share one.
    if (!dc.GetFont().IsOk() || !(dc.GetFont() == font))
        dc.SetFont(font);
    int w = 0, h = 0, d = 0;
    // Asked without the descent the toolkit measures an empty text as 0 x 0,
    // with it as one line high; the rows are measured the first way.
    if (descent)
        dc.GetTextExtent(text, &w, &h, &d);
    else
        dc.GetTextExtent(text, &w, &h);
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (descent)
        *descent = d;
}

// A text of plain characters only, each measuring alone the same height and
// descent, is as high as one of them: measured once per character and font.
// `font` is the one the cache belongs to.
bool wxTreeListMainWindow::FastTextHeight(FontMetricsCache& cache, const wxFont& font,
                                          const wxString& text, int* height)
{
    if (text.empty()) {
        *height = 0;
        return true;
    }
    int h = -1, d = -1;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxChar c = *it;
        if (!IsPlainChar(c))
            return false;
        auto found = cache.chars.find(c);
        if (found == cache.chars.end()) {
            CharExtent extent{0, 0};
            MeasureDirect(wxString(c), font, nullptr, &extent.height, &extent.descent);
            found = cache.chars.emplace(c, extent).first;
        }
        if (h < 0) {
            h = found->second.height;
            d = found->second.descent;
        } else if (found->second.height != h || found->second.descent != d) {
            return false;
        }
    }
    *height = h;
    return true;
}

int wxTreeListMainWindow::MainTextHeight(wxTreeListNode* item)
{
    const bool isVirtual = HasStyle(wxTR_VIRTUAL);
    wxTreeListNode::TextExtent& extent = item->CachedExtent();
    if (!isVirtual && extent.generation == m_textGeneration && extent.height >= 0)
        return extent.height;
    if (isVirtual || extent.generation != m_textGeneration) {
        extent.width = -1;
        extent.height = -1;
    }

    const wxString text = MainText(item);
    const wxFont font = GetItemDrawFont(item);
    const bool ownFont = item->GetAttributes() && item->GetAttributes()->GetFont().IsOk();
    // Without a font of its own the item is drawn in the normal or the bold
    // font, each with its cache (emptied whenever the fonts change).
    FontMetricsCache* cache = ownFont ? nullptr : &m_metrics[item->IsBold() ? 1 : 0];
    int h = 0;
    if (!cache) {
        MeasureDirect(text, font, &extent.width, &h, nullptr);
    } else if (!FastTextHeight(*cache, font, text, &h)) {
        auto known = cache->texts.find(text);
        if (known != cache->texts.end()) {
            h = known->second;
        } else {
            MeasureDirect(text, font, &extent.width, &h, nullptr);
            cache->texts.emplace(text, h);
        }
    }
    if (!isVirtual) {
        extent.height = h;
        extent.generation = m_textGeneration;
    }
    return h;
}

int wxTreeListMainWindow::MainTextWidth(wxTreeListNode* item)
{
    const bool isVirtual = HasStyle(wxTR_VIRTUAL);
    wxTreeListNode::TextExtent& extent = item->CachedExtent();
    if (!isVirtual && extent.generation == m_textGeneration && extent.width >= 0)
        return extent.width;
    int w = 0, h = 0;
    MeasureDirect(MainText(item), GetItemDrawFont(item), &w, &h, nullptr);
    if (!isVirtual) {
        if (extent.generation != m_textGeneration)
            extent.height = h;
        extent.width = w;
        extent.generation = m_textGeneration;
    }
    return w;
}

int wxTreeListMainWindow::ItemWidth(wxTreeListNode* item)
{
    wxTreeListNode::TextExtent& extent = item->CachedExtent();
    if (extent.widthExtra >= 0) {
        const int extra = extent.widthExtra;
        extent.widthExtra = -1;
        item->SetWidth(MainTextWidth(item) + extra);
    }
    return item->GetWidth();
}

// ---------------------------------------------------------------------------
// Row sizes

bool wxTreeListMainWindow::HasButtons() const
{
    return m_imageListButtons || HasStyle(wxTR_HAS_BUTTONS) || HasStyle(wxTR_TWIST_BUTTONS);
}

int wxTreeListMainWindow::GetLineHeight(wxTreeListNode* item) const
{
    if (HasStyle(wxTR_HAS_VARIABLE_ROW_HEIGHT))
        return item->GetHeight();
    return m_lineHeight;
}

void wxTreeListMainWindow::CalculateLineHeight()
{
    wxMemoryDC& dc = MeasureDC();
    if (!(dc.GetFont() == m_normalFont))
        dc.SetFont(m_normalFont);
    int h = dc.GetCharHeight() + m_linespacing;
    for (wxImageList* list : {m_imageListNormal, m_imageListButtons}) {
        if (!list)
            continue;
        for (int i = 0; i < list->GetImageCount(); ++i) {
            int iw, ih;
            list->GetSize(i, iw, ih);
            if (ih > h)
                h = ih + m_linespacing;
        }
    }
    m_lineHeight = h > 29 ? h + h / 10 : h + 2;
}

void wxTreeListMainWindow::CalculateItemSize(wxTreeListNode* item)
{
    int h = std::max(MainTextHeight(item), m_imgHeight);
    h = h >= 30 ? h + h / 10 : h + 2;
    item->SetHeight(h);
    m_lineHeight = std::max(m_lineHeight, h);

    // The width waits until someone asks for it: measuring each text's
    // width would be most of the cost of filling a long list.
    wxTreeListNode::TextExtent& extent = item->CachedExtent();
    const int extra = m_imgWidth + 2;
    if (!HasStyle(wxTR_VIRTUAL) && extent.generation == m_textGeneration && extent.width >= 0) {
        item->SetWidth(extent.width + extra);
        extent.widthExtra = -1;
    } else {
        extent.widthExtra = extra;
    }
}

int wxTreeListMainWindow::MainColumnX() const
{
    wxTreeListHeaderWindow* header = GetHeader();
    int x = 0;
    if (!header)
        return x;
    for (int i = 0; i < m_main_column && i < header->GetColumnCount(); ++i)
        if (header->IsColumnShown(i))
            x += header->GetColumnWidth(i);
    return x;
}

// ---------------------------------------------------------------------------
// Layout

void wxTreeListMainWindow::OnIdle(wxIdleEvent& event)
{
    if (m_dirty) {
        m_dirty = false;
        CalculatePositions();
        Refresh();
        UpdateScrollbars();
    }
    // The header draws itself shifted by the horizontal scroll offset; some
    // scrolls (wheel, programmatic) send no scroll event, so check here.
    if (wxTreeListHeaderWindow* header = GetHeader()) {
        int xu, yu, sx, sy;
        GetScrollPixelsPerUnit(&xu, &yu);
        GetViewStart(&sx, &sy);
        if (header->PaintedOffset() != sx * xu)
            header->Refresh();
    }
    event.Skip();
}

void wxTreeListMainWindow::CalculatePositions()
{
    if (!m_root)
        return;
    int y = 2;
    size_t rows = 0;
    CalculateSubtreePositions(m_root, 0, y, MainColumnX(), rows);
    for (FontMetricsCache& cache : m_metrics)
        if (cache.texts.size() > 2 * rows + 1024)
            cache.texts.clear();
}

void wxTreeListMainWindow::CalculateSubtreePositions(wxTreeListNode* item, int level, int& y,
                                                     int x, size_t& rows)
{
    int start = x + (HasStyle(wxTR_LINES_AT_ROOT) ? 7 : 2);
    if (HasButtons())
        start += m_btnWidth - m_btnWidth2;
    else
        start += m_indent - m_indent / 2;
    const int depth = HasStyle(wxTR_HIDE_ROOT) ? level - 1 : level;

    if (!(HasStyle(wxTR_HIDE_ROOT) && level == 0)) {
        ++rows;
        CalculateItemSize(item);
        item->SetX(start + m_indent * depth);
        item->SetY(y);
        y += GetLineHeight(item);
        if (item->IsCollapsed())
            return;
    }
    for (wxTreeListNode* child : item->GetChildren())
        CalculateSubtreePositions(child, level + 1, y, x, rows);
}

int wxTreeListMainWindow::SubtreeBottom(wxTreeListNode* item) const
{
    int bottom = item->GetY() + GetLineHeight(item);
    if (item->IsCollapsed())
        return bottom;
    for (wxTreeListNode* child : item->GetChildren())
        bottom = std::max(bottom, SubtreeBottom(child));
    return bottom;
}

void wxTreeListMainWindow::UpdateScrollbars()
{
    if (!m_root) {
        SetScrollbars(0, 0, 0, 0, 0, 0);
        return;
    }
    int xu, yu;
    GetScrollPixelsPerUnit(&xu, &yu);
    if (xu == 0)
        xu = GetCharWidth();
    if (yu == 0)
        yu = m_lineHeight;
    // The width is the header's: only the rows' heights are walked, and no
    // text needs measuring for it.
    const int height = SubtreeBottom(m_root) + yu + 2;
    const int width = (GetHeader() ? GetHeader()->GetWidth() : 0) + 2;
    int sx, sy;
    GetViewStart(&sx, &sy);
    int cw, ch;
    GetClientSize(&cw, &ch);
    if (cw > width)
        sx = 0;
    SetScrollbars(xu, yu, xu ? width / xu : 0, yu ? height / yu : 0, sx, sy);
}

// ---------------------------------------------------------------------------
// Hit tests

wxTreeListNode* wxTreeListNode::HitTest(const wxPoint& point, wxTreeListMainWindow* win,
                                        int column, int& flags, int level)
{
    const bool skipSelf = win->HasStyle(wxTR_HIDE_ROOT) && level <= 0;
    if (!skipSelf) {
        const int h = win->GetLineHeight(this);
        if (point.y >= m_y && point.y <= m_y + h) {
            const int mid = m_y + h / 2;
            flags |= point.y < mid ? wxTREE_HITTEST_ONITEMUPPERPART : wxTREE_HITTEST_ONITEMLOWERPART;

            if (HasPlus() && win->HasButtons()) {
                const int bx = m_x - win->m_btnWidth2;
                const int by = mid - win->m_btnHeight2;
                if (point.x >= bx && point.x <= bx + win->m_btnWidth && point.y >= by &&
                    point.y <= by + win->m_btnHeight) {
                    flags |= wxTREE_HITTEST_ONITEMBUTTON;
                    return this;
                }
            }
            if (win->m_imgWidth > 0) {
                const int iy = mid - win->m_imgHeight2;
                if (point.x >= m_textX - win->m_imgWidth - 2 && point.x <= m_textX - 2 &&
                    point.y >= iy && point.y <= iy + win->m_imgHeight) {
                    flags |= wxTREE_HITTEST_ONITEMICON;
                    return this;
                }
            }
            const int width = win->ItemWidth(this);
            if (point.x >= m_textX && point.x <= m_textX + width) {
                flags |= wxTREE_HITTEST_ONITEMLABEL;
                return this;
            }
            if (point.x < m_x) {
                flags |= wxTREE_HITTEST_ONITEMINDENT;
                return this;
            }
            wxTreeListHeaderWindow* header = win->GetHeader();
            int mainRight = 0;
            for (int c = 0; c <= win->GetMainColumn() && c < header->GetColumnCount(); ++c)
                if (header->IsColumnShown(c))
                    mainRight += header->GetColumnWidth(c);
            if (point.x > m_textX + width && point.x <= mainRight) {
                flags |= wxTREE_HITTEST_ONITEMRIGHT;
                return this;
            }
            if (column >= 0 && column != win->GetMainColumn())
                flags |= wxTREE_HITTEST_ONOTHERCOLUMN;
            return this;
        }
        if (IsCollapsed())
            return nullptr;
    }
    // While the layout is current (every change of the shown rows marks it
    // dirty) the rows lie top to bottom in tree order, so once a child starts
    // below the point neither it nor anything after it can be hit.  A stale
    // layout promises no order: then every row is tried.
    const bool ordered = !win->m_dirty;
    for (wxTreeListNode* child : m_children) {
        if (ordered && child->m_y > point.y)
            break;
        if (wxTreeListNode* found = child->HitTest(point, win, column, flags, level + 1))
            return found;
    }
    return nullptr;
}

wxTreeListNode* wxTreeListMainWindow::HitTestRows(const wxPoint& point, int& flags, int& column)
{
    flags = 0;
    column = -1;
    wxTreeListHeaderWindow* header = GetHeader();
    // Right of the last column nothing is hit, whatever the row.
    if (!m_root || !header || point.x > header->GetWidth())
        return nullptr;
    // A miss below the last row still names the column under the mouse,
    // but not when the tree shows no row at all.
    if (IsHiddenRoot(m_root) && m_root->GetChildren().empty())
        return nullptr;
    // The column depends on x alone: found once here, not again for every
    // row the walk passes on each mouse event.
    column = point.x < 0 ? -1 : header->ColumnAtX(point.x);
    return m_root->HitTest(point, this, column, flags, 0);
}

wxTreeItemId wxTreeListMainWindow::HitTest(const wxPoint& point, int& flags, int& column)
{
    flags = 0;
    column = -1;
    int w, h;
    GetSize(&w, &h);
    if (point.x < 0)
        flags |= wxTREE_HITTEST_TOLEFT;
    if (point.x > w)
        flags |= wxTREE_HITTEST_TORIGHT;
    if (point.y < 0)
        flags |= wxTREE_HITTEST_ABOVE;
    if (point.y > h)
        flags |= wxTREE_HITTEST_BELOW;
    if (flags)
        return wxTreeItemId();
    wxTreeListNode* found = HitTestRows(CalcUnscrolledPosition(point), flags, column);
    if (!found) {
        flags = wxTREE_HITTEST_NOWHERE;
        column = -1;
    }
    return wxTreeItemId(found);
}

// ---------------------------------------------------------------------------
// Scrolling

void wxTreeListMainWindow::ScrollTo(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    if (m_dirty)
        CalculatePositions();
    int xu, yu, sx, sy;
    GetScrollPixelsPerUnit(&xu, &yu);
    GetViewStart(&sx, &sy);
    const int top = sy * yu;
    int cw, ch;
    GetClientSize(&cw, &ch);
    const int width = GetHeader() ? GetHeader()->GetWidth() : 0;
    const int height = (m_root ? SubtreeBottom(m_root) : 0) + yu + 2;
    const int lineHeight = GetLineHeight(node);

    int newY;
    if (node->GetY() < top + 3)
        newY = yu ? node->GetY() / yu : 0;
    else if (node->GetY() + lineHeight <= top + ch)
        return;
    else
        newY = yu ? (node->GetY() + lineHeight + yu + 2 - ch) / yu : 0;
    SetScrollbars(xu, yu, xu ? width / xu : 0, yu ? height / yu : 0, sx, newY);
}

void wxTreeListMainWindow::EnsureVisible(const wxTreeItemId& item)
{
    wxTreeListNode* node = ItemNode(item);
    if (!node)
        return;
    for (wxTreeListNode* up = node->GetParent(); up; up = up->GetParent())
        Expand(wxTreeItemId(up));
    ScrollTo(item);
    RefreshRow(node);
}

void wxTreeListMainWindow::OnScroll(wxScrollWinEvent& event)
{
    HandleOnScroll(event);
    if (event.GetOrientation() == wxHORIZONTAL) {
        if (wxTreeListHeaderWindow* header = GetHeader()) {
            header->Refresh();
            header->Update();
        }
    }
}

void wxTreeListMainWindow::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxScrolled<wxWindow>::ScrollWindow(dx, dy, rect);
    if (dx != 0) {
        if (wxTreeListHeaderWindow* header = GetHeader())
            header->Refresh();
    }
}

// ---------------------------------------------------------------------------
// Widths

int wxTreeListMainWindow::GetItemWidth(int column, wxTreeListNode* item)
{
    if (!item)
        return 0;
    int w = 0;
    if (column == m_main_column) {
        w = MainTextWidth(item);
        w += HasStyle(wxTR_LINES_AT_ROOT) ? 15 : 10;
        if (HasButtons())
            w += m_btnWidth + 5;
        if (GetCurrentImage(item) != -1)
            w += m_imgWidth;
        int ancestors = 0;
        for (wxTreeListNode* up = item->GetParent(); up; up = up->GetParent())
            if (!IsHiddenRoot(up))
                ++ancestors;
        w += m_indent * ancestors;
    } else {
        wxFont font = GetItemDrawFont(item);
        if (!font.IsOk())
            font = GetFont();
        int h = 0;
        MeasureDirect(GetItemText(wxTreeItemId(item), column), font, &w, &h, nullptr);
        w += 8;
    }
    return w;
}

int wxTreeListMainWindow::GetBestColumnWidth(int column, wxTreeItemId parent)
{
    int maxWidth, h;
    GetClientSize(&maxWidth, &h);
    wxTreeListNode* node = parent.IsOk() ? ItemNode(parent) : m_root;
    if (!node)
        return 0;
    int width = 0;
    if (!HasStyle(wxTR_HIDE_ROOT)) {
        width = std::max(0, GetItemWidth(column, node));
        if (width > maxWidth)
            return maxWidth;
    }
    for (size_t i = 0; i < node->GetChildren().size(); ++i) {
        wxTreeListNode* child = node->GetChildren()[i];
        width = std::max(width, GetItemWidth(column, child));
        if (width > maxWidth)
            return maxWidth;
        if (child->IsExpanded()) {
            width = std::max(width, GetBestColumnWidth(column, wxTreeItemId(child)));
            if (width > maxWidth)
                return maxWidth;
        }
    }
    return width;
}

} // namespace raz

// Painting the tree window's rows.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "treelist/TreeListContrast.h"
#include "treelist/TreeListCtrl.h"

namespace raz {

namespace {

struct RowLook {
    const wxBrush* brush;
    const wxPen* pen;
    wxColour text;
};

} // namespace

void wxTreeListMainWindow::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    PrepareDC(dc);
    PaintAll(dc, GetUpdateRegion());
}

bool wxTreeListMainWindow::IsRowExposed(const wxDC& dc, int top, int height) const
{
    if (!m_exposed)
        return true;
    const int deviceTop = dc.LogicalToDeviceY(top);
    // Most rows of a long list lie wholly above or below what is redrawn.
    if (deviceTop >= m_exposedBottom || deviceTop + height <= m_exposedTop)
        return false;
    const wxRect row(0, deviceTop, 10000, height);
    return m_exposed->Contains(row) != wxOutRegion;
}

void wxTreeListMainWindow::PaintAll(wxDC& dc, const wxRegion& exposed)
{
    // The rows paint only themselves: below the last row and right of the
    // last column the window's colour is painted here, as GTK does not
    // clear what a paint leaves alone.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    wxTreeListHeaderWindow* header = GetHeader();
    if (!m_root || !header || header->GetColumnCount() == 0) {
        ShowResizeLine(dc);
        return;
    }
    m_exposed = &exposed;
    const wxRect box = exposed.GetBox();
    m_exposedTop = box.y;
    m_exposedBottom = box.y + box.height;

    if (m_imageListButtons && m_imageListButtons->GetImageCount() > 0) {
        m_imageListButtons->GetSize(0, m_btnWidth, m_btnHeight);
    } else if (HasStyle(wxTR_HAS_BUTTONS) || HasStyle(wxTR_TWIST_BUTTONS)) {
        m_btnWidth = 9;
        m_btnHeight = 9;
    }
    m_btnWidth2 = m_btnWidth / 2;
    m_btnHeight2 = m_btnHeight / 2;

    if (m_imageListNormal && m_imageListNormal->GetImageCount() > 0) {
        m_imageListNormal->GetSize(0, m_imgWidth, m_imgHeight);
        m_imgHeight2 = m_imgHeight / 2;
    }

    if (m_imageListButtons)
        m_indent = static_cast<unsigned short>(std::max(16, m_btnWidth + 2));
    else if (HasStyle(wxTR_HAS_BUTTONS) || HasStyle(wxTR_TWIST_BUTTONS))
        m_indent = static_cast<unsigned short>(std::max(16, m_btnWidth + 5));

    m_paintStyle.hideRoot = HasStyle(wxTR_HIDE_ROOT);
    m_paintStyle.linesAtRoot = HasStyle(wxTR_LINES_AT_ROOT);
    m_paintStyle.buttons = HasButtons();
    m_paintStyle.twistButtons = HasStyle(wxTR_TWIST_BUTTONS);
    m_paintStyle.noLines = HasStyle(wxTR_NO_LINES);
    m_paintStyle.rowLines = HasStyle(wxTR_ROW_LINES);
    m_paintStyle.columnLines = HasStyle(wxTR_COLUMN_LINES);
    m_paintStyle.fullRowHighlight = HasStyle(wxTR_FULL_ROW_HIGHLIGHT);
    m_paintStyle.mainWidth = header->GetColumnWidth(m_main_column);
    const wxColour gridColour = GetBackgroundColour() == *wxWHITE
                                    ? wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT)
                                    : *wxWHITE;
    m_paintStyle.gridPen = wxPen(gridColour, 1, wxPENSTYLE_SOLID);

    dc.SetFont(m_normalFont);
    dc.SetPen(m_dottedPen);
    int y = 0;
    PaintSubtree(m_root, dc, 0, y, MainColumnX());
    ShowResizeLine(dc);
    m_exposed = nullptr;
}

void wxTreeListMainWindow::ShowResizeLine(wxDC& dc)
{
    // The resize line of a column border being dragged in the header.  It is
    // drawn in the paint handlers, not inverted onto the screen: inverting
    // draws nothing on GTK 3.
    wxTreeListHeaderWindow* header = GetHeader();
    if (!header || !header->IsResizing() || header->GetResizeLineX() >= header->ResizeLineLimit())
        return;
    int cw, ch;
    GetClientSize(&cw, &ch);
    const int top = dc.DeviceToLogicalY(0);
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.DrawLine(header->GetResizeLineX(), top, header->GetResizeLineX(), top + ch);
}

void wxTreeListMainWindow::PaintSubtree(wxTreeListNode* item, wxDC& dc, int level, int& y, int x)
{
    const PaintStyle& style = m_paintStyle;
    const bool buttons = style.buttons;
    if (style.hideRoot && level == 0) {
        for (size_t i = 0; i < item->GetChildren().size(); ++i)
            PaintSubtree(item->GetChildren()[i], dc, 1, y, x);
        return;
    }

    int start = x + (style.linesAtRoot ? 7 : 2);
    start += buttons ? m_btnWidth - m_btnWidth2 : m_indent - m_indent / 2;
    start += m_indent * (style.hideRoot ? level - 1 : level);
    item->SetX(start);
    item->SetY(y);

    const int h = GetLineHeight(item);
    const int top = y;
    const int mid = top + h / 2;
    y = top + h;

    const int mainWidth = style.mainWidth;
    if (IsRowExposed(dc, top, h)) {
        if (style.rowLines) {
            wxTreeListHeaderWindow* header = GetHeader();
            dc.SetPen(style.gridPen);
            const int total = header->GetWidth();
            dc.DrawLine(0, top, total, top);
            dc.DrawLine(0, top + h, total, top + h);
        }

        PaintRow(item, dc);

        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(m_dottedPen);
        dc.SetClippingRegion(x, top, mainWidth, 10000);
        if (!style.noLines) {
            const int x0 = std::max(start - static_cast<int>(m_indent), x + 2);
            const int bx = start + m_btnWidth - m_btnWidth2;
            if (buttons && item->HasPlus()) {
                dc.DrawLine(x0, mid, start - m_btnWidth2, mid);
                dc.DrawLine(bx, mid, bx + 5, mid);
            } else if (buttons) {
                dc.DrawLine(x0, mid, bx + 5, mid);
            } else {
                dc.DrawLine(x0, mid, start - m_indent / 2, mid);
            }
        }

        if (item->HasPlus() && buttons) {
            if (m_imageListButtons) {
                int image = item->IsCollapsed() ? 0 : 2;
                if (item->IsSelected())
                    ++image;
                const int bx0 = start - m_btnWidth2;
                const int by = mid - m_btnHeight2;
                dc.SetClippingRegion(bx0 + 2, by, m_btnWidth, m_btnHeight);
                m_imageListButtons->Draw(image, dc, bx0 + 2, by, wxIMAGELIST_DRAW_TRANSPARENT);
                dc.DestroyClippingRegion();
            } else if (style.twistButtons) {
                dc.SetPen(*wxBLACK_PEN);
                dc.SetBrush(*m_hilightBrush);
                wxPoint button[3];
                if (item->IsCollapsed()) {
                    const int tx = start - m_btnWidth / 3;
                    button[0] = wxPoint(tx, mid - m_btnHeight2 - 1);
                    button[1] = wxPoint(tx, mid + m_btnHeight2 + 1);
                    button[2] = wxPoint(tx + m_btnWidth2 + 1, mid);
                } else {
                    const int ty = mid - m_btnHeight / 3;
                    button[0] = wxPoint(start - m_btnWidth2 - 1, ty);
                    button[1] = wxPoint(start + m_btnWidth2 + 1, ty);
                    button[2] = wxPoint(start, ty + m_btnHeight2 + 1);
                }
                dc.DrawPolygon(3, button, 0, 0, wxODDEVEN_RULE);
            } else {
                wxRendererNative::Get().DrawTreeItemButton(
                    this, dc, wxRect(start - m_btnWidth2, mid - m_btnHeight2, m_btnWidth, m_btnHeight),
                    item->IsExpanded() ? int(wxCONTROL_EXPANDED) : 0);
            }
        }
        dc.DestroyClippingRegion();

        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(m_dottedPen);
        dc.SetTextForeground(*wxBLACK);
    }

    if (item->IsCollapsed())
        return;

    // The connecting line to each child is clipped to the main column; a
    // segment outside the exposed area would draw nothing, and skipping it
    // keeps a paint of a long tree as cheap as its visible rows.
    const bool lines = !style.noLines;
    int ys = mid + (m_imgWidth < 1 ? h / 2 : m_imgHeight2);
    for (size_t i = 0; i < item->GetChildren().size(); ++i) {
        const int yc = y + h / 2;
        PaintSubtree(item->GetChildren()[i], dc, level + 1, y, x);
        if (lines && IsRowExposed(dc, std::min(ys, yc), std::abs(yc - ys) + 1)) {
            dc.SetClippingRegion(x, top, mainWidth, 10000);
            dc.SetPen(m_dottedPen);
            dc.DrawLine(item->GetX(), ys, item->GetX(), yc);
            dc.DestroyClippingRegion();
        }
        ys = yc;
    }
}

wxTreeListMainWindow::SelectionColours wxTreeListMainWindow::SelectedRowColours(
    bool focused, const wxColour& rowText) const
{
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    if (focused)
        return {m_hilightBrush->GetColour(), highlightText};
    // Without the focus the row keeps the quieter shadow fill, which GTK's
    // default theme makes light grey: the theme's white text for selections
    // hardly reads on it.  The text takes the first colour that reads on it
    // at least as well as the focused selection's text reads on its fill.
    const wxColour fill = m_hilightUnfocusedBrush->GetColour();
    const double focusedContrast = ContrastRatio(highlightText, m_hilightBrush->GetColour());
    return {fill, ReadableOn(fill, {highlightText, rowText, *wxBLACK, *wxWHITE}, focusedContrast)};
}

void wxTreeListMainWindow::PaintRow(wxTreeListNode* item, wxDC& dc)
{
    const PaintStyle& style = m_paintStyle;
    wxTreeListHeaderWindow* header = GetHeader();
    const wxFont font = GetItemDrawFont(item);
    dc.SetFont(font);

    const wxTreeItemAttr* attr = item->GetAttributes();
    const wxColour rowText = attr && attr->GetTextColour().IsOk() ? attr->GetTextColour()
                                                                  : GetForegroundColour();
    const wxBrush rowBrush(attr && attr->GetBackgroundColour().IsOk()
                               ? attr->GetBackgroundColour()
                               : GetBackgroundColour(),
                           wxBRUSHSTYLE_SOLID);
    const wxColour highlightText = SelectedRowColours(true, rowText).text;
    const int total = header->GetWidth();
    const int h = GetLineHeight(item);
    const int rowLines = style.rowLines ? 1 : 0;
    const int colLines = style.columnLines ? 1 : 0;

    auto look = [&]() -> RowLook {
        if (item == m_dragItem)
            return {m_hilightBrush, wxBLACK_PEN, highlightText};
        if (item->IsSelected()) {
            if (!m_isDragging && m_hasFocus)
                return {m_hilightBrush, wxBLACK_PEN, highlightText};
            return {m_hilightUnfocusedBrush, wxTRANSPARENT_PEN, SelectedRowColours(false, rowText).text};
        }
        if (item == m_curItem)
            return {&rowBrush, m_hasFocus ? wxBLACK_PEN : wxTRANSPARENT_PEN, rowText};
        return {&rowBrush, wxTRANSPARENT_PEN, rowText};
    };

    dc.SetClippingRegion(0, item->GetY(), total, h);

    const int th = MainTextHeight(item);
    const bool fullRow = style.fullRowHighlight;
    const int tw = fullRow ? 0 : MainTextWidth(item);

    dc.SetBrush(rowBrush);
    dc.SetPen(*wxTRANSPARENT_PEN);
    wxColour textColour = rowText;
    if (fullRow) {
        const RowLook row = look();
        dc.SetBrush(*row.brush);
        dc.SetPen(*row.pen);
        textColour = row.text;
        dc.DrawRectangle(0, item->GetY() + rowLines, total, h - rowLines);
    }

    const int textOffset = th < h ? (h - th) / 2 : 0;
    const int imageOffset = m_imgHeight < h ? (h - m_imgHeight) / 2 : 0;
    const bool buttons = style.buttons;

    int cx = 0;
    for (int column = 0; column < header->GetColumnCount(); ++column) {
        if (!header->IsColumnShown(column))
            continue;
        const int w = header->GetColumnWidth(column);
        dc.SetClippingRegion(cx, item->GetY(), w, h);

        int tx, image;
        if (column == m_main_column) {
            tx = item->GetX() + 2;
            tx += buttons ? m_btnWidth - m_btnWidth2 + 5 : -(m_indent / 2);
            image = m_imageListNormal ? GetCurrentImage(item) : -1;
        } else {
            tx = cx + 2;
            image = item->GetColumnImage(column);
        }
        const int iw = image != -1 ? m_imgWidth + 2 : 0;
        const wxString text = GetItemText(wxTreeItemId(item), column);

        const int alignment = header->GetColumnAlignment(column);
        if (alignment == wxALIGN_RIGHT || alignment == wxALIGN_CENTRE) {
            int cw = 0, ch = 0;
            MeasureDirect(text, font, &cw, &ch, nullptr);
            const int room = w - (iw + cw + colLines) - 2;
            tx += std::max(0, alignment == wxALIGN_RIGHT ? room : room / 2);
        }

        const int textX = tx + iw;
        if (column == m_main_column)
            item->SetTextX(textX);

        if (!fullRow) {
            if (column == m_main_column) {
                const RowLook row = look();
                dc.SetBrush(*row.brush);
                dc.SetPen(*row.pen);
                textColour = row.text;
                dc.DrawRectangle(textX, item->GetY() + rowLines, tw, h - rowLines);
            } else {
                textColour = rowText;
            }
        }

        if (colLines) {
            dc.SetPen(style.gridPen);
            dc.DrawLine(cx + w - 1, item->GetY(), cx + w - 1, item->GetY() + h);
        }

        dc.SetBackgroundMode(wxTRANSPARENT);
        if (image != -1 && m_imageListNormal)
            m_imageListNormal->Draw(image, dc, tx, item->GetY() + imageOffset,
                                    wxIMAGELIST_DRAW_TRANSPARENT);
        dc.SetTextForeground(textColour);
        dc.DrawText(text, textX, item->GetY() + textOffset);

        cx += w;
        dc.DestroyClippingRegion();
    }
    dc.SetFont(m_normalFont);
}

} // namespace raz

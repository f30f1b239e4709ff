// Cost of filling the tree-list control the way the memo pane does (seven
// text columns under a hidden root, alternate rows shaded) and laying the
// rows out, against filling the toolkit's wxDataViewListCtrl with the same
// rows; then the cost of painting one screen of the long list at its top,
// middle and end.  Needs a display (Xvfb will do).  Prints the figures and,
// last, "ratio: X" = this control's 100,000-row time over the toolkit's.
#include <cstdio>
#include <vector>

#include <wx/dataview.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "treelist/wxTreeListCtrl"

#include "bench/BenchSupport.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisSince;
using bench::RunIdle;

// The texts of one row, as the memo pane would show them.
wxString MakeCell(int row, int column)
{
    switch (column) {
    case 0: return wxString::Format("%d", row + 1);
    case 1: return wxString::Format("%d", 100000 + row);
    case 2: return wxString::Format("2024-%02d-%02d", row % 12 + 1, row % 28 + 1);
    case 3: return wxString(L"工作");
    case 4: return wxString::Format(L"备忘录标题 %d", row);
    case 5: return wxString(L"晴");
    default: return wxString::Format(L"今天的一些记录，第 %d 条。", row);
    }
}

// Made once, before any timing: a pane has its texts from the database.
std::vector<wxString> g_cells;
const int kColumns = 7;

void MakeCells(int rows)
{
    g_cells.reserve(static_cast<size_t>(rows) * kColumns);
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < kColumns; ++c)
            g_cells.push_back(MakeCell(row, c));
}

const wxString& Cell(int row, int column)
{
    return g_cells[static_cast<size_t>(row) * kColumns + column];
}

wxTreeListCtrl* MakeList(wxWindow* parent)
{
    auto* list = new wxTreeListCtrl;
    list->Create(parent, wxID_ANY, wxDefaultPosition, parent->GetClientSize(),
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, wxTreeListCtrlNameStr);
    list->SetWindowStyle(0x3C04);
    list->SetLineSpacing(5);
    const int widths[] = {0, 0, 100, 100, 300, 100, 400};
    for (int c = 0; c < kColumns; ++c)
        list->AddColumn(wxString::Format("c%d", c));
    for (int c = 0; c < kColumns; ++c)
        list->SetColumnWidth(c, widths[c]);
    list->SetColumnAlignment(0, wxALIGN_CENTER);
    list->SetMainColumn(0);
    return list;
}

// Fills and lays out; returns milliseconds.
double FillTreeList(wxTreeListCtrl* list, int rows)
{
    const wxColour shade(240, 240, 240);
    const auto start = Clock::now();
    list->DeleteRoot();
    const wxTreeItemId root = list->AddRoot(wxEmptyString);
    for (int row = 0; row < rows; ++row) {
        const wxTreeItemId item = list->AppendItem(root, Cell(row, 0));
        for (int c = 1; c < kColumns; ++c)
            list->SetItemText(item, c, Cell(row, c));
        if (row % 2)
            list->SetItemBackgroundColour(item, shade);
    }
    list->ExpandAll(root);
    RunIdle();
    return MillisSince(start);
}

double FillDataView(wxWindow* parent, int rows)
{
    auto* view = new wxDataViewListCtrl(parent, wxID_ANY, wxDefaultPosition,
                                        parent->GetClientSize());
    for (int c = 0; c < kColumns; ++c)
        view->AppendTextColumn(wxString::Format("c%d", c));
    RunIdle();
    const auto start = Clock::now();
    wxVector<wxVariant> values;
    for (int row = 0; row < rows; ++row) {
        values.clear();
        for (int c = 0; c < kColumns; ++c)
            values.push_back(wxVariant(Cell(row, c)));
        view->AppendItem(values);
    }
    view->Update();
    RunIdle();
    const double spent = MillisSince(start);
    view->Destroy();
    RunIdle();
    return spent;
}

// One screen painted, through the tree window's own paint code, at the
// scroll position that brings `item` into view.  Painted into a bitmap: on
// GTK 3 a window paints at the next frame, and the wait for it would hide
// the cost of the paint itself.
double PaintScreen(wxTreeListCtrl* list, const wxTreeItemId& item, int rounds)
{
    wxTreeListMainWindow* main = list->GetMainWindow();
    main->ScrollTo(item);
    RunIdle();
    const wxSize size = main->GetClientSize();
    wxBitmap bitmap(size.x, size.y);
    const wxRegion exposed(0, 0, size.x, size.y);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        wxMemoryDC dc(bitmap);
        main->PrepareDC(dc);
        const auto start = Clock::now();
        main->PaintAll(dc, exposed);
        times.push_back(MillisSince(start));
    }
    return Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::GuiSession session(argc, argv);
    if (!session.Started())
        return 1;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "treelist_fill", wxPoint(0, 0),
                                  wxSize(1000, 700));
        frame->Show();
        RunIdle();

        double treeTimes[2] = {0, 0};
        double viewTimes[2] = {0, 0};
        const int sizes[2] = {10000, 100000};
        MakeCells(sizes[1]);
        wxTreeListCtrl* list = MakeList(frame);
        for (int s = 0; s < 2; ++s) {
            std::vector<double> runs;
            for (int round = 0; round < 3; ++round)
                runs.push_back(FillTreeList(list, sizes[s]));
            treeTimes[s] = Median(runs);
            std::printf("treelist fill %d rows: %.1f ms\n", sizes[s], treeTimes[s]);
            std::fflush(stdout);
        }

        // Paint time of one screen at the top, the middle and the end.
        const wxTreeItemId root = list->GetRootItem();
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = list->GetFirstChild(root, cookie);
        const wxTreeItemId last = list->GetLastChild(root, cookie);
        wxTreeItemId middle = first;
        for (int i = 0; i < sizes[1] / 2; ++i)
            middle = list->GetNextSibling(middle);
        std::printf("paint one screen of %d rows: top %.2f ms, middle %.2f ms, end %.2f ms\n",
                    sizes[1], PaintScreen(list, first, 21), PaintScreen(list, middle, 21),
                    PaintScreen(list, last, 21));
        std::fflush(stdout);
        list->Destroy();
        RunIdle();

        for (int s = 0; s < 2; ++s) {
            viewTimes[s] = FillDataView(frame, sizes[s]);
            std::printf("wxDataViewListCtrl fill %d rows: %.1f ms\n", sizes[s], viewTimes[s]);
            std::fflush(stdout);
        }
        frame->Destroy();
        RunIdle();
        std::printf("ratio: %.4f\n", treeTimes[1] / viewTimes[1]);
    }
    return 0;
}

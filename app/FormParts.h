// The small steps every layout class repeats: a plain panel, a label, a
// button, a flexible grid, a titled box, a search field, a day picker that
// may stay empty, the rows of labels and fields, the splitter of a list pane
// and the day calendar of its search side, the buttons every record editor
// ends with, and handing a panel its sizer once its children are in it.
#pragma once

#include <initializer_list>

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

namespace form {

inline wxPanel* Panel(wxWindow* parent)
{
    return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

inline wxStaticText* Label(wxWindow* parent, const wxString& text)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    label->Wrap(-1);
    return label;
}

inline wxButton* Button(wxWindow* parent, const wxString& text, wxWindowID id = wxID_ANY)
{
    return new wxButton(parent, id, text, wxDefaultPosition, wxDefaultSize, 0);
}

inline wxFlexGridSizer* Grid(int rows, int cols)
{
    auto* grid = new wxFlexGridSizer(rows, cols, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}

// One cell that grows both ways: its one item fills the window.
inline wxFlexGridSizer* FillingGrid()
{
    auto* grid = Grid(1, 1);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);
    return grid;
}

// A box with a title on `panel`; the panel's children go into the sizer
// returned, which the panel takes as its own.
inline wxStaticBoxSizer* TitledBox(wxWindow* panel, const wxString& title)
{
    return new wxStaticBoxSizer(new wxStaticBox(panel, wxID_ANY, title), wxVERTICAL);
}

// A search field that takes at most `limit` characters.
inline wxTextCtrl* SearchText(wxWindow* parent, int limit, const wxSize& size = wxDefaultSize)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, 0);
    text->SetMaxLength(limit);
    return text;
}

// Rows of a two-column grid: each label level with its field, the field as
// wide as the column.
struct LabelledField {
    wxWindow* label;
    wxWindow* field;
};

inline void AddFieldRows(wxFlexGridSizer* grid, std::initializer_list<LabelledField> rows)
{
    for (const LabelledField& row : rows) {
        grid->Add(row.label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(row.field, 0, wxEXPAND | wxALL, 5);
    }
}

// The splitter that fills a list pane: the list side on the left, the
// search side on the right.
inline wxSplitterWindow* PaneSplitter(wxWindow* pane, long style)
{
    auto* splitter = new wxSplitterWindow(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, style,
                                          wxS("splitter"));
    splitter->SetMinimumPaneSize(10);
    return splitter;
}

// A search field's day, which starts with no date and may keep none.
inline DatePicker* OptionalDayPicker(wxWindow* parent)
{
    return new DatePicker(parent, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                          wxDP_DROPDOWN | wxDP_SHOWCENTURY | wxDP_ALLOWNONE, wxDefaultValidator,
                          wxS("datectrl"));
}

inline void Finish(wxWindow* panel, wxSizer* sizer)
{
    panel->SetSizer(sizer);
    panel->Layout();
    sizer->Fit(panel);
}

// The row of buttons every record editor ends with, on a panel of its own
// on `dialog`; 保存并关闭 is the default button.
inline wxPanel* EditorButtons(wxWindow* dialog, wxButton** saveAndNew, wxButton** save,
                              wxButton** saveAndClose, wxButton** close)
{
    wxPanel* panel = Panel(dialog);
    auto* row = Grid(1, 4);
    *saveAndNew = Button(panel, _(L"保存并新建(&N)"));
    *save = Button(panel, _(L"保存(&S)"));
    *saveAndClose = Button(panel, _(L"保存并关闭(&A)"));
    *close = Button(panel, _(L"关闭(&C)"));
    for (wxButton* b : {*saveAndNew, *save, *saveAndClose, *close})
        row->Add(b, 0, wxALL, 5);
    (*saveAndClose)->SetDefault();
    Finish(panel, row);
    return panel;
}

// Splits `splitter` between the list side on the left and the search side
// on the right, `searchWidth` pixels wide, and lets it fill `pane`.
inline void SplitPane(wxWindow* pane, wxSplitterWindow* splitter, wxWindow* listSide,
                      wxWindow* searchSide, int searchWidth)
{
    auto* sizer = FillingGrid();
    splitter->SplitVertically(listSide, searchSide, -searchWidth);
    sizer->Add(splitter, 1, wxEXPAND, 5);
    Finish(pane, sizer);
}

// The month calendar of a pane's search side.  The toolkit's own calendar,
// not GTK's: it names months and weekdays in the UI language after a
// switch, and begins the week on Monday under English too.
inline wxGenericCalendarCtrl* DayCalendar(wxWindow* parent, wxWindowID id = wxID_ANY)
{
    auto* calendar = new wxGenericCalendarCtrl(
        parent, id, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
        wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS | wxCAL_SEQUENTIAL_MONTH_SELECTION |
            wxCAL_SHOW_SURROUNDING_WEEKS,
        wxS("CalendarCtrl"));
    calendar->SetMinSize(wxSize(280, -1));
    return calendar;
}

// The empty panel that a pane's list is put into, filled by its sizer.
inline wxPanel* ListHolder(wxWindow* parent, wxFlexGridSizer** sizer)
{
    wxPanel* holder = Panel(parent);
    *sizer = FillingGrid();
    Finish(holder, *sizer);
    return holder;
}

} // namespace form

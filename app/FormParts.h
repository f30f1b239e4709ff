// The small steps every layout class repeats: a plain panel, a label, a
// flexible grid, a day picker that may stay empty, and handing a panel its
// sizer once its children are in it.
#pragma once

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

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

inline wxFlexGridSizer* Grid(int rows, int cols)
{
    auto* grid = new wxFlexGridSizer(rows, cols, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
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

} // namespace form

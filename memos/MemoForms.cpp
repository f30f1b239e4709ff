#include "memos/MemoForms.h"

UI_NotebookPane::UI_NotebookPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
    : wxPanel(parent, id, pos, size, style)
{}

#include "memos/MemoForms.h"

UI_NotebookPane::UI_NotebookPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
    : wxPanel(parent, id, pos, size, style)
{}

UI_NotebookDialog::UI_NotebookDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    Connect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_NotebookDialog::OnClose), nullptr, this);
}

UI_NotebookDialog::~UI_NotebookDialog()
{
    Disconnect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_NotebookDialog::OnClose), nullptr, this);
}

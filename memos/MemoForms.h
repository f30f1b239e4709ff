// Layout classes of the memo windows: controls and event connections only;
// the behaviour lives in the classes derived from them.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

class UI_NotebookPane : public wxPanel {
public:
    UI_NotebookPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

class UI_NotebookDialog : public wxDialog {
public:
    UI_NotebookDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                      const wxSize& size, long style, const wxString& name);
    ~UI_NotebookDialog() override;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
};

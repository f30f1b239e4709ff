// Layout classes of the income and expense windows: controls and event connections only;
// the behaviour lives in the classes derived from them.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

class UI_FinancePane : public wxPanel {
public:
    UI_FinancePane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

class UI_FinanceDialog : public wxDialog {
public:
    UI_FinanceDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name);
    ~UI_FinanceDialog() override;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
};

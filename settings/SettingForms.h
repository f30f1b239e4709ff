// Layout classes of the settings and maintenance dialogs: controls and event
// connections only; the behaviour lives in the classes derived from them.
#pragma once

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>

class UI_SettingDialog : public wxDialog {
public:
    UI_SettingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name);
};

class UI_BackupDialog : public wxDialog {
public:
    UI_BackupDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style, const wxString& name);

    // Page 0 backs the database up, page 1 restores it.
    wxNotebook* m_notebook;

protected:
    wxPanel* m_backupPage;
    wxPanel* m_restorePage;
};

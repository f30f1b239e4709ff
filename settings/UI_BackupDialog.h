// Layout of the backup and restore dialog: a notebook of two pages, each
// with a hint, a picker in a box and its action and close buttons.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>

class UI_BackupDialog : public wxDialog {
public:
    UI_BackupDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style, const wxString& name);
    ~UI_BackupDialog() override;

    // The least width of the folder and file pickers.
    static constexpr int kPickerWidth = 440;

protected:
    virtual void OnBackup(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRestore(wxCommandEvent& event) { event.Skip(); }

    wxPanel* m_backupPage;
    wxPanel* m_backupSpacerPanel;
    wxStaticText* m_backupHintLabel;
    wxDirPickerCtrl* m_dirPicker;
    wxPanel* m_backupButtonPanel;
    wxButton* m_backupButton;
    wxButton* m_backupCloseButton;
    wxPanel* m_restorePage;
    wxPanel* m_restoreSpacerPanel;
    wxStaticText* m_restoreHintLabel;
    wxFilePickerCtrl* m_filePicker;
    wxPanel* m_restoreButtonPanel;
    wxButton* m_restoreButton;
    wxButton* m_restoreCloseButton;

public:
    // Page 0 backs the database up, page 1 restores it; the caller selects
    // the page before the dialog is shown.
    wxNotebook* m_notebook;

private:
    // One page: the spacer, the hint in bold, the picker in a labelled box,
    // and the action and close buttons at the right.
    void BuildPage(wxPanel* page, wxPanel** spacer, wxStaticText** hint, const wxString& hintText,
                   const wxString& boxLabel, wxWindow* picker, wxPanel** buttonPanel, wxButton** action,
                   const wxString& actionLabel, wxButton** close);
    // Connects (or disconnects) the buttons to the handlers.
    void ConnectEvents(bool connect);
};

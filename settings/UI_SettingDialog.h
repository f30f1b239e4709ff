// Layout of the settings dialog: a notebook with the page "基本" (automatic
// backup and the copies kept, backup and restore at once, the tray, the
// reminder sound) and the page "启动" (start with the desktop session, the
// first pane, the login window and the tips), and below it the save and close
// buttons.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

class UI_SettingDialog : public wxDialog {
public:
    UI_SettingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name);
    ~UI_SettingDialog() override;

protected:
    virtual void OnBackupNow(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRestoreNow(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPlaySound(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

    wxNotebook* m_notebook;
    wxPanel* m_basicPage;
    wxPanel* m_backupPanel;
    wxCheckBox* m_autoBackupCheck;
    wxStaticText* m_lastBackupLabel;
    wxSpinCtrl* m_numOfBkFilesSpin;
    wxButton* m_backupNowButton;
    wxButton* m_restoreNowButton;
    wxCheckBox* m_sysTrayCheck;
    wxPanel* m_soundPanel;
    wxFilePickerCtrl* m_soundPicker;
    wxButton* m_playSoundButton;
    wxPanel* m_startupPage;
    wxCheckBox* m_sysStartupCheck;
    wxPanel* m_homePagePanel;
    wxListBox* m_homePageList;
    wxCheckBox* m_needLoginCheck;
    wxCheckBox* m_showTipsCheck;
    wxPanel* m_buttonPanel;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;

private:
    void BuildBasicPage();
    void BuildStartupPage();
    // Connects (or disconnects) the buttons to the handlers.
    void ConnectEvents(bool connect);
};

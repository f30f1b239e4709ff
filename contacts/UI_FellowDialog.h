// Layout of the contact editor: a notebook with the pages 基本信息 (main
// details), 更多信息 (background and personal details) and 联系记录 (the
// contact log), above the row of save and close buttons; each control event
// connected to a handler that only passes the event on.  FellowDialog gives
// the handlers their behaviour.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

class UI_FellowDialog : public wxDialog {
public:
    UI_FellowDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style, const wxString& name);
    ~UI_FellowDialog() override;

    // The notebook's pages; the contact-log page is the last.
    enum Page { kBasicInfoPage = 0, kMoreInfoPage = 1, kContactLogPage = 2 };
    // Ids of the contact-log commands, shared by its buttons and its menu.
    enum { kNewContactId = 1000, kModifyContactId = 1001, kDeleteContactId = 1002 };

    wxNotebook* m_notebook;
    wxPanel* m_basicInfoPanel;
    wxStaticText* m_nameLabel;
    wxStaticText* m_nicknameLabel;
    wxStaticText* m_categoryLabel;
    wxStaticText* m_importanceLabel;
    wxStaticText* m_sexLabel;
    wxStaticText* m_birthdayLabel;
    wxPanel* m_birthdayPanel;
    wxStaticText* m_marriageLabel;
    wxStaticText* m_healthLabel;
    wxStaticText* m_mobileLabel;
    wxStaticText* m_bkphoneLabel;
    wxStaticText* m_homephoneLabel;
    wxStaticText* m_corpphoneLabel;
    wxStaticText* m_faxLabel;
    wxStaticText* m_otherphoneLabel;
    wxStaticText* m_homeaddrLabel;
    wxStaticText* m_corpaddrLabel;
    wxStaticText* m_corporationLabel;
    wxStaticText* m_departmentLabel;
    wxStaticText* m_headshipLabel;
    wxStaticText* m_emailLabel;
    wxStaticText* m_nativeplaceLabel;
    wxStaticText* m_qqLabel;
    wxStaticText* m_msnLabel;
    wxStaticText* m_gtalkLabel;

    wxPanel* m_moreInfoPanel;
    wxStaticText* m_schoolLabel;
    wxStaticText* m_specialityLabel;
    wxStaticText* m_trainingexpLabel;
    wxStaticText* m_jobexpLabel;
    wxStaticText* m_hobbyLabel;
    wxStaticText* m_tabooLabel;
    wxStaticText* m_folkLabel;
    wxStaticText* m_boodtypeLabel;
    wxStaticText* m_shengxiaoLabel;
    wxChoice* m_shengxiaoChoice;
    wxStaticText* m_constellationLabel;
    wxChoice* m_constellationChoice;
    wxStaticText* m_personalityLabel;
    wxStaticText* m_remarkLabel;

    wxPanel* m_contactLogPanel;
    wxPanel* m_listPanel;        // the contact-log list goes here ...
    wxFlexGridSizer* m_listSizer;  // ... into this sizer's growable cell
    wxPanel* m_listButtonPanel;
    wxButton* m_newButton;
    wxButton* m_modifyButton;
    wxButton* m_deleteButton;

    wxPanel* m_buttonPanel;
    wxButton* m_saveAndNewButton;
    wxButton* m_saveButton;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;

    wxTextCtrl* m_nameText;
    wxTextCtrl* m_nicknameText;
    wxComboBox* m_categoryCombo;
    wxChoice* m_importanceChoice;
    wxChoice* m_sexChoice;
    DatePicker* m_birthdayDate;
    wxCheckBox* m_birthdaytypeCheck;
    wxChoice* m_marriageChoice;
    wxTextCtrl* m_healthText;
    wxTextCtrl* m_mobileText;
    wxTextCtrl* m_bkphoneText;
    wxTextCtrl* m_homephoneText;
    wxTextCtrl* m_corpphoneText;
    wxTextCtrl* m_faxText;
    wxTextCtrl* m_otherphoneText;
    wxTextCtrl* m_homeaddrText;
    wxTextCtrl* m_corpaddrText;
    wxTextCtrl* m_corporationText;
    wxTextCtrl* m_departmentText;
    wxTextCtrl* m_headshipText;
    wxTextCtrl* m_emailText;
    wxTextCtrl* m_nativeplaceText;
    wxTextCtrl* m_qqText;
    wxTextCtrl* m_msnText;
    wxTextCtrl* m_gtalkText;
    wxTextCtrl* m_schoolText;
    wxTextCtrl* m_specialityText;
    wxTextCtrl* m_trainingexpText;
    wxTextCtrl* m_jobexpText;
    wxTextCtrl* m_hobbyText;
    wxTextCtrl* m_tabooText;
    wxTextCtrl* m_folkText;
    wxTextCtrl* m_boodtypeText;
    wxTextCtrl* m_personalityText;
    wxTextCtrl* m_remarkText;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnFieldChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnNewContact(wxCommandEvent& event) { event.Skip(); }
    virtual void OnModifyContact(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDeleteContact(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSave(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

private:
    void BuildBasicInfoPage();
    void BuildMoreInfoPage();
    void BuildContactLogPage();
    void BuildButtons();
    void ConnectEvents(bool connect);
};

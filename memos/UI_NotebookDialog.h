// Layout of the memo editor: the title, category, date and time fields, the
// rich-text body under its formatting toolbar, and the four buttons, with
// each control event connected to a handler that only passes the event on.
// NotebookDialog gives the handlers their behaviour.
#pragma once

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/DatePicker.h"

class UI_NotebookDialog : public wxDialog {
public:
    // The longest title the title field takes.
    static const int kTitleLimit = 200;

    // The formatting tools beside the stock undo, redo and clipboard ids.
    enum {
        ID_BOLD = 1000,
        ID_ITALIC,
        ID_UNDERLINE,
        ID_ALIGN_LEFT,
        ID_ALIGN_CENTRE,
        ID_ALIGN_RIGHT,
        ID_INDENT_LESS,
        ID_INDENT_MORE,
        ID_FONT,
        ID_PARAGRAPH,
        ID_INSERT_IMAGE,
        ID_INSERT_LINK,
    };

    UI_NotebookDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                      const wxSize& size, long style, const wxString& name);
    ~UI_NotebookDialog() override;

    wxStaticText* m_titleLabel;
    wxStaticText* m_categoryLabel;
    wxComboBox* m_categoryCombo;
    wxStaticText* m_begindayLabel;
    wxStaticText* m_createtimeLabel;
    wxSpinCtrl* m_hourSpin;
    wxStaticText* m_hourLabel;
    wxSpinCtrl* m_minuteSpin;
    wxStaticText* m_minuteLabel;
    wxStaticText* m_descLabel;
    wxPanel* m_editorPanel;
    wxFlexGridSizer* m_editorSizer;
    wxPanel* m_toolBarPanel;
    wxToolBar* m_toolBar;
    wxPanel* m_buttonPanel;
    wxButton* m_saveAndNewButton;
    wxButton* m_saveButton;
    wxButton* m_saveAndCloseButton;
    wxButton* m_closeButton;
    wxTextCtrl* m_titleText;
    DatePicker* m_begindayDate;
    wxRichTextCtrl* m_descEditor;

protected:
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    // Every change of a field's content, and of the body's formatting.
    virtual void OnFieldChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDateChanged(wxDateEvent& event) { event.Skip(); }
    virtual void OnSpinChanged(wxSpinEvent& event) { event.Skip(); }
    virtual void OnUndo(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUndo(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnRedo(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateRedo(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCopy(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCopy(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnCut(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateCut(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnPaste(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdatePaste(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnBold(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateBold(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnItalic(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateItalic(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnUnderline(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUnderline(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnAlignLeft(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateAlignLeft(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnAlignCentre(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateAlignCentre(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnAlignRight(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateAlignRight(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnIndentLess(wxCommandEvent& event) { event.Skip(); }
    virtual void OnIndentMore(wxCommandEvent& event) { event.Skip(); }
    virtual void OnFont(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateFont(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnParagraph(wxCommandEvent& event) { event.Skip(); }
    virtual void OnInsertImage(wxCommandEvent& event) { event.Skip(); }
    virtual void OnInsertLink(wxCommandEvent& event) { event.Skip(); }
    virtual void OnURL(wxTextUrlEvent& event) { event.Skip(); }
    virtual void OnSaveAndNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSave(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveAndClose(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCloseButton(wxCommandEvent& event) { event.Skip(); }

private:
    void BuildToolBar();
    void ConnectEvents(bool connect);
};

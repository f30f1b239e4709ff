// Layout of the contact pane: the contact list's box with its command
// buttons on the left of a split, the seven search fields on the right, and
// the connection of each control event to a handler that only passes the
// event on.  FellowPane gives the handlers their behaviour and puts its list
// into the list panel prepared here.
#pragma once

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class UI_FellowPane : public wxPanel {
public:
    UI_FellowPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  long style);
    ~UI_FellowPane() override;

    // Width of the search side, counted from the pane's right edge.
    static constexpr int kSearchSideWidth = 280;
    static constexpr int kSearchTextLimit = 100;

    wxPanel* m_leftPanel;
    wxPanel* m_listBoxPanel;
    wxPanel* m_buttonPanel;
    wxButton* m_newButton;
    wxButton* m_modifyButton;
    wxButton* m_deleteButton;
    wxPanel* m_listPanel;
    wxPanel* m_rightPanel;
    wxPanel* m_spacerPanel;
    wxPanel* m_searchPanel;
    wxStaticText* m_nameLabel;
    wxTextCtrl* m_nameSearchText;
    wxStaticText* m_mobileLabel;
    wxTextCtrl* m_mobileSearchText;
    wxStaticText* m_categoryLabel;
    wxComboBox* m_categorySearchCombo;
    wxStaticText* m_emailLabel;
    wxTextCtrl* m_emailSearchText;
    wxStaticText* m_corporationLabel;
    wxTextCtrl* m_corporationSearchText;
    wxStaticText* m_headshipLabel;
    wxTextCtrl* m_headshipSearchText;
    wxStaticText* m_homeaddrLabel;
    wxTextCtrl* m_homeaddrSearchText;
    wxStaticText* m_emptyLabel;
    wxButton* m_queryButton;
    wxSplitterWindow* m_splitter;
    // The list panel's sizer; empty here, the pane adds its list.
    wxFlexGridSizer* m_listSizer;

protected:
    virtual void OnPaint(wxPaintEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnNew(wxCommandEvent& event) { event.Skip(); }
    virtual void OnModify(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDelete(wxCommandEvent& event) { event.Skip(); }
    virtual void OnQuery(wxCommandEvent& event) { event.Skip(); }

    // Places the sash once the pane has its real size, then lets go.
    void OnSplitterIdle(wxIdleEvent& event);

private:
    void BuildListSide();
    void BuildSearchSide();
    void ConnectEvents(bool connect);
};

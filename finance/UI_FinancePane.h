// Layout of the income and expense pane: the entry list with its command
// buttons and the totals box on the left of a split, the search fields on
// the right, and the connection of each control event to a handler that
// only passes the event on.  FinancePane gives the handlers their behaviour
// and puts its list into the holder panel prepared here.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include "app/DatePicker.h"

class UI_FinancePane : public wxPanel {
public:
    UI_FinancePane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style);
    ~UI_FinancePane() override;

    // Where the sash stands at first, counted from the pane's right edge.
    static constexpr int kSearchSideWidth = 250;
    // The start picker's width; the other fields share its column.
    static constexpr int kSearchFieldWidth = 180;
    // What the category search takes of a typed or pasted text.
    static constexpr int kSearchTextLimit = 100;

    // The width of the search side, counted from the pane's right edge:
    // `least`, or more where the captions need it (the English ones are
    // longer), so that no field is squeezed below the width of its column.
    int SearchSideWidth(int least) const;

    wxPanel* m_leftPanel;
    wxPanel* m_listGroupPanel;
    wxPanel* m_buttonPanel;
    wxButton* m_newButton;
    wxButton* m_modifyButton;
    wxButton* m_deleteButton;
    wxPanel* m_listPanel;
    wxPanel* m_totalsPanel;
    wxPanel* m_totalsLabelPanel;
    wxStaticText* m_incomeCaption;
    wxStaticText* m_expenseCaption;
    wxStaticText* m_differenceCaption;
    wxPanel* m_rightPanel;
    wxPanel* m_searchSpacerPanel;
    wxPanel* m_searchPanel;
    wxStaticText* m_fromDateCaption;
    DatePicker* m_fromDatePicker;
    wxStaticText* m_toDateCaption;
    DatePicker* m_toDatePicker;
    wxStaticText* m_typeCaption;
    wxChoice* m_typeChoice;
    wxStaticText* m_categoryCaption;
    wxComboBox* m_categoryCombo;
    wxButton* m_queryButton;
    wxSplitterWindow* m_splitter;
    wxFlexGridSizer* m_listSizer;
    wxStaticText* m_incomeValueLabel;
    wxStaticText* m_expenseValueLabel;
    wxStaticText* m_differenceValueLabel;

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

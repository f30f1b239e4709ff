// The income and expense pane of the main window: the entries of a date
// range (the current month at first), of a type and a category, with the
// income, expense and balance totals of what is listed, and the commands
// new, modify and delete from the buttons and a pop-up menu.  Every write
// but the delete goes through the entry editor.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/treebase.h>

#include "finance/Money.h"
#include "app/ListPane.h"
#include "finance/UI_FinancePane.h"

class FinancePane : public UI_FinancePane {
public:
    explicit FinancePane(wxWindow* parent);
    ~FinancePane() override;

    // Columns of the list; the zero-width ones carry what the pane reads
    // back.
    enum Column {
        ColumnRow = 0,
        ColumnKey = 1,
        ColumnDay = 2,
        ColumnType = 3,
        ColumnCategory = 4,
        ColumnAmount = 5,
        ColumnDesc = 6,
        ColumnCount = 7
    };

    // Ids of the pop-up menu's items.
    enum { ID_MENU_NEW = 4000, ID_MENU_MODIFY, ID_MENU_DELETE, ID_MENU_QUERY };

    // Every second row is shaded.
    static wxColour ShadedRowColour() { return listpane::ShadeColour(); }
    // Width of the search side after a resize, counted from the right edge.
    static constexpr int kSearchSideWidthOnResize = 280;

    void ApplySkin();
    // Reloads the list, the totals and the category list from the database
    // with the filters last applied.
    void RefreshList();
    void UpdateButtons();
    void EditSelected();

    // The totals of the rows listed now.
    const money::Totals& Totals() const { return m_totals; }

    raz::wxTreeListCtrl* m_tree;

protected:
    void OnPaint(wxPaintEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnNew(wxCommandEvent& event) override;
    void OnModify(wxCommandEvent& event) override;
    void OnDelete(wxCommandEvent& event) override;
    void OnQuery(wxCommandEvent& event) override;

    void OnItemActivated(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);

private:
    // What a listed row adds to the totals; by serial number, from 1.
    struct ListedAmount {
        money::Fen fen;
        bool income;
        bool listed;
    };

    void BuildList();
    void ConnectListEvents(bool connect);
    // The key of the selected entry; empty when no entry is selected.
    wxString SelectedKey() const;
    void RunEditor(int isEdit, const wxString& pk);
    void ShowTotals();

    wxDateTime m_fromDate;
    wxDateTime m_toDate;
    wxString m_typeFilter;
    wxString m_categoryFilter;
    std::vector<ListedAmount> m_amounts;
    money::Totals m_totals;

    wxDECLARE_EVENT_TABLE();
};

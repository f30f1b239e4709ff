// The contact pane of the main window: the contacts by name, the search by
// seven fields, and the commands new, edit and delete from the buttons and a
// pop-up menu.  New and edit go through the contact editor; a delete takes
// the contact's whole log with it.
#pragma once

#include <wx/treebase.h>

#include "contacts/UI_FellowPane.h"

// Declared only, so that the windows holding the pane do not take in the
// tree-list control's names (they clash with the toolkit's own control).
namespace raz {
class wxTreeListCtrl;
}

class FellowPane : public UI_FellowPane {
public:
    explicit FellowPane(wxWindow* parent);
    ~FellowPane() override;

    // Columns of the list; the zero-width ones carry what the pane reads
    // back.
    enum Column {
        ColumnRow = 0,
        ColumnKey = 1,
        ColumnName = 2,
        ColumnCategory = 3,
        ColumnMobile = 4,
        ColumnEmail = 5,
        ColumnHomeaddr = 6,
        ColumnCount = 7
    };

    // Ids of the pop-up menu's items.
    enum { ID_MENU_NEW = 3000, ID_MENU_MODIFY, ID_MENU_DELETE, ID_MENU_QUERY };

    // Every second row is shaded in this colour.
    static wxColour ShadeColour() { return wxColour(240, 240, 240); }

    // Reloads the list with the search last applied, and the category
    // choices.  The main window calls it on every pane after a restore.
    void RefreshList();
    void UpdateButtons();
    void EditSelected();
    void ApplySkin();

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
    void BuildTree();
    void ConnectTreeEvents(bool connect);
    void RefillCategories(const wxArrayString& categories);
    // The key of the selected contact; empty when no contact is selected.
    wxString SelectedKey() const;
    void RunEditor(int isEdit, const wxString& pk);

    // The search texts of the last 查询; they stay in force for every
    // reload until the next one, whatever the fields show meanwhile.
    wxString m_nameFilter;
    wxString m_mobileFilter;
    wxString m_categoryFilter;
    wxString m_emailFilter;
    wxString m_corporationFilter;
    wxString m_headshipFilter;
    wxString m_homeaddrFilter;

    wxDECLARE_EVENT_TABLE();
};

// The memo pane of the main window: the memos as a flat list by day and time
// of day, the search by a calendar day, by today and by date range, title,
// category and body text, and the commands new, edit and delete, from the
// buttons and a pop-up menu.  Every write but the delete goes through the
// memo editor.
#pragma once

#include <wx/datetime.h>
#include <wx/treebase.h>

#include "app/ListPane.h"
#include "memos/UI_NotebookPane.h"

class NotebookPane : public UI_NotebookPane {
public:
    explicit NotebookPane(wxWindow* parent);
    ~NotebookPane() override;

    // Columns of the list; the zero-width ones carry what the pane reads
    // back.
    enum Column {
        ColumnRow = 0,
        ColumnKey = 1,
        ColumnDay = 2,
        ColumnTime = 3,
        ColumnTitle = 4,
        ColumnCategory = 5,
        ColumnSummary = 6,
        ColumnCount = 7
    };

    // Ids of the pop-up menu's items.
    enum {
        ID_MENU_NEW = 2000,
        ID_MENU_MODIFY,
        ID_MENU_DELETE,
        ID_MENU_TODAY,
        ID_MENU_QUERY
    };

    // Every second row is shaded in this colour.
    static wxColour ShadeColour() { return listpane::ShadeColour(); }

    // Reloads the list with the current search, and the category choices.
    // The main window calls it on every pane after a restore.
    void RefreshList();
    void UpdateButtons();
    void ApplySkin();

    raz::wxTreeListCtrl* m_tree;

protected:
    void OnPaint(wxPaintEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnNew(wxCommandEvent& event) override;
    void OnModify(wxCommandEvent& event) override;
    void OnDelete(wxCommandEvent& event) override;
    void OnCalendarSelChanged(wxCalendarEvent& event) override;
    void OnKeyUp(wxKeyEvent& event) override;
    void OnToday(wxCommandEvent& event) override;
    void OnQuery(wxCommandEvent& event) override;

    void OnItemActivated(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);

private:
    void BuildTree();
    void ConnectTreeEvents(bool connect);
    void RefillCategories(const wxArrayString& categories);
    // The key of the selected memo; empty when no memo is selected.
    wxString SelectedKey() const;
    void EditSelected();
    void RunEditor(int isEdit, const wxString& pk);
    // Both bounds on one day, no text searched.
    void ShowDay(const wxDateTime& day);

    wxDateTime m_fromDate;
    wxDateTime m_toDate;
    wxString m_titleFilter;
    wxString m_categoryFilter;
    wxString m_descFilter;

    wxDECLARE_EVENT_TABLE();
};

// The plan pane of the main window: plans as a task tree with every
// sub-task under its parent, the search by day, by today and by title,
// status and date range, and the commands new, edit, new sub-task, complete
// and delete (with all sub-tasks), from the buttons and a pop-up menu.
// Every write but the delete goes through the plan editor.
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/treebase.h>

#include "plans/PlanTable.h"
#include "app/ListPane.h"
#include "plans/UI_PlanPanel.h"

class PlanPanel : public UI_PlanPanel {
public:
    explicit PlanPanel(wxWindow* parent);
    ~PlanPanel() override;

    // Columns of the tree; the zero-width ones carry what the pane reads
    // back.
    enum Column {
        ColumnRow = 0,
        ColumnKey = 1,
        ColumnTitle = 2,
        ColumnBeginDay = 3,
        ColumnEndDay = 4,
        ColumnImportant = 5,
        ColumnUrgency = 6,
        ColumnStatus = 7,
        ColumnProgress = 8,
        ColumnReminding = 9,
        ColumnRepeat = 10,
        ColumnParent = 11,
        ColumnPlaced = 12,
        ColumnCount = 13
    };

    // Ids of the pop-up menu's items.
    enum {
        ID_MENU_NEW = 3000,
        ID_MENU_MODIFY,
        ID_MENU_DELETE,
        ID_MENU_NEW_SUBTASK,
        ID_MENU_COMPLETE,
        ID_MENU_TODAY,
        ID_MENU_QUERY
    };

    // Completed plans are drawn in this colour.
    static wxColour CompletedColour() { return wxColour(208, 208, 208); }

    void ApplySkin();
    void RefreshList();
    void UpdateButtons();

    raz::wxTreeListCtrl* m_tree;

protected:
    void OnPaint(wxPaintEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnKeyUp(wxKeyEvent& event) override;
    void OnNew(wxCommandEvent& event) override;
    void OnModify(wxCommandEvent& event) override;
    void OnDelete(wxCommandEvent& event) override;
    void OnNewSubTask(wxCommandEvent& event) override;
    void OnComplete(wxCommandEvent& event) override;
    void OnCalendarSelChanged(wxCalendarEvent& event) override;
    void OnToday(wxCommandEvent& event) override;
    void OnStatusSelected(wxCommandEvent& event) override;
    void OnQuery(wxCommandEvent& event) override;

    void OnItemActivated(wxTreeEvent& event);
    void OnItemRightClick(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);

private:
    void BuildTree();
    void ConnectTreeEvents(bool connect);
    void BuildHierarchy(const std::vector<PlanListRow>& rows);
    // The key of the selected plan; empty when no plan is selected.
    wxString SelectedKey() const;
    void EditSelected();
    void RunEditor(int isEdit, const wxString& pk, const wxString& parentPk);
    void RemoveRows(const std::vector<wxString>& keys);

    wxDateTime m_fromDate;
    wxDateTime m_toDate;
    wxString m_titleFilter;
    wxString m_statusFilter;

    wxDECLARE_EVENT_TABLE();
};

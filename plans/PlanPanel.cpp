#include "plans/PlanPanel.h"

#include <unordered_set>

#include <wx/hashmap.h>
#include <wx/intl.h>

#include "app/Database.h"
#include "app/EventLinks.h"
#include "app/SystemSkin.h"
#include "plans/PlanDialog.h"
#include "plans/PlanTree.h"
#include "treelist/wxTreeListCtrl"

// clang-format off
wxBEGIN_EVENT_TABLE(PlanPanel, UI_PlanPanel)
    EVT_MENU(PlanPanel::ID_MENU_NEW, PlanPanel::OnNew)
    EVT_MENU(PlanPanel::ID_MENU_MODIFY, PlanPanel::OnModify)
    EVT_MENU(PlanPanel::ID_MENU_DELETE, PlanPanel::OnDelete)
    EVT_MENU(PlanPanel::ID_MENU_COMPLETE, PlanPanel::OnComplete)
    EVT_MENU(PlanPanel::ID_MENU_NEW_SUBTASK, PlanPanel::OnNewSubTask)
    EVT_MENU(PlanPanel::ID_MENU_TODAY, PlanPanel::OnToday)
    EVT_MENU(PlanPanel::ID_MENU_QUERY, PlanPanel::OnQuery)
wxEND_EVENT_TABLE()
// clang-format on

PlanPanel::PlanPanel(wxWindow* parent)
    : UI_PlanPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE)
{
    BuildTree();
    ConnectTreeEvents(true);

    const wxDateTime today = wxDateTime::Today();
    m_todayLabel->SetLabel(wxString::Format(_(L"今天是%d年%d月%d日"), today.GetYear(),
                                            int(today.GetMonth()) + 1, int(today.GetDay())));
    m_rightPane->Layout();

    // The first list: the plans from today on.
    m_fromDate = today;
    RefreshList();
    ApplySkin();
}

PlanPanel::~PlanPanel()
{
    // The tree outlives this part of the pane; nothing it sends while it
    // goes may reach the handlers here.
    ConnectTreeEvents(false);
}

void PlanPanel::BuildTree()
{
    // A tree: sub-tasks hang below their plans, with buttons to fold them.
    m_tree = listpane::CreateList(
        m_treePanel, m_treeSizer,
        {{_(L"序号"), 0},
         {_(L"pk"), 0},
         {_(L"标题"), 200},
         {_(L"开始日期"), 100},
         {_(L"结束日期"), 100},
         {_(L"重要程度"), 80},
         {_(L"紧急程度"), 80},
         {_(L"状态"), 80},
         {_(L"进度"), 80},
         {_(L"是否提醒"), 70},
         {_(L"是否重复"), 70},
         {_(L"parent"), 0},
         {_(L"FOUND_PARENT"), 0}},
        wxTR_HAS_BUTTONS | wxTR_ROW_LINES | wxTR_HIDE_ROOT | wxTR_COLUMN_LINES |
            wxTR_FULL_ROW_HIGHLIGHT);
}

void PlanPanel::ConnectTreeEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_tree, wxEVT_TREE_ITEM_ACTIVATED, wxTreeEventHandler(PlanPanel::OnItemActivated));
    link(m_tree, wxEVT_TREE_ITEM_RIGHT_CLICK, wxTreeEventHandler(PlanPanel::OnItemRightClick));
    link(m_tree, wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(PlanPanel::OnSelChanged));
}

void PlanPanel::ApplySkin()
{
    PaintSkin({m_leftPane, m_rightPane, m_newButton, m_modifyButton, m_deleteButton,
               m_newSubTaskButton, m_completeButton, m_todayButton, m_queryButton},
              {m_tree, m_title, m_status, m_calendar});
}

void PlanPanel::RefreshList()
{
    m_tree->SetMainColumn(ColumnKey);
    m_tree->DeleteRoot();
    const wxTreeItemId root = m_tree->AddRoot(_(L"0"));
    m_tree->SetItemText(root, ColumnTitle, _(L"我的计划"));

    PlanFilter filter;
    filter.title = m_titleFilter;
    filter.status = m_statusFilter;
    filter.fromDay = m_fromDate;
    filter.toDay = m_toDate;
    std::vector<PlanListRow> rows;
    // A failed read keeps the rows read before it.
    RunDatabaseAction([&](wxSQLite3Database& db) { PlanTable::List(db, filter, &rows); });

    BuildHierarchy(rows);
    m_tree->SetMainColumn(ColumnTitle);
    m_tree->ExpandAll(root);
    UpdateButtons();
}

// Each row is appended straight under its parent row, found by key in a
// map: moving rows under parents searched for from the root would cost the
// square of the rows, and a parent link looping back would never end.
void PlanPanel::BuildHierarchy(const std::vector<PlanListRow>& rows)
{
    const wxTreeItemId root = m_tree->GetRootItem();
    std::vector<wxString> keys, parents;
    keys.reserve(rows.size());
    parents.reserve(rows.size());
    for (const PlanListRow& row : rows) {
        keys.push_back(row.pk);
        parents.push_back(row.parent);
    }
    const PlanTreeShape shape = ShapePlanTree(keys, parents);

    // A plan completed under the other UI language is drawn completed too.
    const int completed = PlanTable::StatusList().Find(_(L"已完成"));
    const wxString yes = _(L"是");
    const wxString no = _(L"否");
    const wxString rowFormat = _(L"%d");
    const wxString placed = _(L"set");
    std::vector<wxTreeItemId> items(rows.size());
    for (int r : shape.order) {
        const PlanListRow& row = rows[r];
        const wxTreeItemId parent = shape.parent[r] < 0 ? root : items[shape.parent[r]];
        const wxTreeItemId item = m_tree->AppendItem(parent, row.pk);
        items[r] = item;
        if (PlanTable::StatusList().Find(row.status) == completed)
            m_tree->SetItemTextColour(item, CompletedColour());
        m_tree->SetItemText(item, ColumnRow, wxString::Format(rowFormat, r + 1));
        m_tree->SetItemText(item, ColumnTitle, row.title.empty() ? wxString(wxS(" ")) : row.title);
        m_tree->SetItemText(item, ColumnBeginDay, row.beginDay);
        m_tree->SetItemText(item, ColumnEndDay, row.endDay);
        m_tree->SetItemText(item, ColumnImportant, row.important);
        m_tree->SetItemText(item, ColumnUrgency, row.urgency);
        m_tree->SetItemText(item, ColumnStatus, row.status);
        m_tree->SetItemText(item, ColumnProgress, row.progress);
        m_tree->SetItemText(item, ColumnReminding, row.reminding ? yes : no);
        m_tree->SetItemText(item, ColumnRepeat, row.repeat ? yes : no);
        m_tree->SetItemText(item, ColumnParent, row.parent);
        if (!row.parent.empty())
            m_tree->SetItemText(item, ColumnPlaced, placed);
    }
    if (!items.empty())
        listpane::SelectRow(m_tree, items[0]);
}

wxString PlanPanel::SelectedKey() const
{
    return listpane::SelectedKey(m_tree, ColumnKey);
}

void PlanPanel::UpdateButtons()
{
    listpane::EnableForSelectedRecord(
        m_tree, ColumnKey, {m_modifyButton, m_deleteButton, m_newSubTaskButton, m_completeButton});
}

void PlanPanel::RunEditor(int isEdit, const wxString& pk, const wxString& parentPk)
{
    listpane::RunEditorOnce(new PlanDialog(this, isEdit, pk, parentPk));
    RefreshList();
}

void PlanPanel::EditSelected()
{
    const wxString key = SelectedKey();
    if (!key.empty())
        RunEditor(1, key, wxString());
}

void PlanPanel::OnNew(wxCommandEvent& event)
{
    RunEditor(0, wxString(), wxString());
}

void PlanPanel::OnModify(wxCommandEvent& event)
{
    EditSelected();
}

void PlanPanel::OnItemActivated(wxTreeEvent& event)
{
    EditSelected();
}

void PlanPanel::OnNewSubTask(wxCommandEvent& event)
{
    const wxString key = SelectedKey();
    if (!key.empty())
        RunEditor(0, wxString(), key);
}

void PlanPanel::OnComplete(wxCommandEvent& event)
{
    const wxString key = SelectedKey();
    if (key.empty())
        return;
    // The editor does the saving, with the next occurrence of a repeating
    // plan; it is never shown.  A plan it could not read is left alone.
    auto* dialog = new PlanDialog(this, 1, key, wxString());
    dialog->Complete();
    dialog->Destroy();
    RefreshList();
}

void PlanPanel::OnDelete(wxCommandEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    const wxString key = SelectedKey();
    if (key.empty())
        return;
    if (!listpane::ConfirmDelete(m_tree->GetItemText(item, ColumnTitle), this))
        return;

    // The sub-tasks come from the table, not from the tree: the search may
    // hide some of them, and those must not stay behind without a parent.
    std::vector<wxString> deleted;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) {
            deleted = PlanTable::DeleteWithDescendants(db, key);
        }))
        return;
    deleted.push_back(key);
    RemoveRows(deleted);
    UpdateButtons();
}

// Takes the rows of the given plans out of the tree, with what hangs below
// them.  A sub-task whose parent the search hid stands at the top level,
// away from the deleted plan's row.
void PlanPanel::RemoveRows(const std::vector<wxString>& keys)
{
    const std::unordered_set<wxString, wxStringHash, wxStringEqual> gone(keys.begin(), keys.end());
    std::vector<wxTreeItemId> doomed;
    std::vector<wxTreeItemId> pending;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); child.IsOk();
         child = m_tree->GetNextSibling(child))
        pending.push_back(child);
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        if (gone.count(m_tree->GetItemText(item, ColumnKey))) {
            doomed.push_back(item);
            continue;
        }
        for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
             child = m_tree->GetNextSibling(child))
            pending.push_back(child);
    }
    for (const wxTreeItemId& item : doomed)
        m_tree->Delete(item);
}

void PlanPanel::OnQuery(wxCommandEvent& event)
{
    TakeTypedDates(this);
    m_fromDate = m_fromDay->GetValue();
    m_toDate = m_toDay->GetValue();
    m_titleFilter = m_title->GetValue();
    m_statusFilter = m_status->GetStringSelection();
    RefreshList();
}

void PlanPanel::OnToday(wxCommandEvent& event)
{
    const wxDateTime today = wxDateTime::Today();
    m_fromDate = today;
    m_toDate = today;
    m_calendar->SetDate(today);
    m_titleFilter.clear();
    m_statusFilter.clear();
    RefreshList();
}

void PlanPanel::OnCalendarSelChanged(wxCalendarEvent& event)
{
    const wxDateTime day = event.GetDate();
    m_fromDate = day.IsValid() ? day.GetDateOnly() : day;
    m_toDate = m_fromDate;
    m_titleFilter.clear();
    m_statusFilter.clear();
    RefreshList();
}

void PlanPanel::OnStatusSelected(wxCommandEvent& event)
{
    // The list changes only with 查询.
    event.Skip();
}

void PlanPanel::OnSelChanged(wxTreeEvent& event)
{
    UpdateButtons();
}

void PlanPanel::OnItemRightClick(wxTreeEvent& event)
{
    listpane::PopupCommands(this,
                            {
                                {ID_MENU_NEW, L"新建", false},
                                {ID_MENU_MODIFY, L"修改", true},
                                {ID_MENU_DELETE, L"删除", true},
                                {ID_MENU_NEW_SUBTASK, L"新建子任务", true},
                                {ID_MENU_COMPLETE, L"完成", true},
                                {ID_MENU_TODAY, L"查询今天的任务", false},
                                {ID_MENU_QUERY, L"查询", false},
                            },
                            !SelectedKey().empty());
}

void PlanPanel::OnPaint(wxPaintEvent& event)
{
    m_newButton->SetDefault();
    event.Skip();
}

void PlanPanel::OnSize(wxSizeEvent& event)
{
    listpane::KeepSearchSideWidth(this, m_splitter, kSearchSideWidth);
    event.Skip();
}

void PlanPanel::OnKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB)
        m_todayButton->SetFocus();
    event.Skip();
}

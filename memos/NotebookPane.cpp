#include "memos/NotebookPane.h"

#include <vector>

#include <wx/intl.h>

#include "app/Database.h"
#include "app/EventLinks.h"
#include "app/ListPane.h"
#include "app/SystemSkin.h"
#include "memos/MemoTable.h"
#include "memos/NotebookDialog.h"
#include "treelist/wxTreeListCtrl"

namespace {

// The key of the hidden root; like an empty key it names no memo.
const wxString kRootKey = wxS("0");

wxString TimeText(const TimeOfDay& time)
{
    return time.IsValid() ? wxString::Format(wxS("%02d:%02d"), time.hour, time.minute)
                          : wxString();
}

// The body's opening as one line: the list draws a cell's line breaks as
// breaks, and the rest of the text would run over the rows below.
wxString SummaryLine(wxString text)
{
    for (wxString::iterator c = text.begin(); c != text.end(); ++c)
        if (*c == '\n' || *c == '\r' || *c == '\t')
            *c = ' ';
    return text;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(NotebookPane, UI_NotebookPane)
    EVT_MENU(NotebookPane::ID_MENU_NEW, NotebookPane::OnNew)
    EVT_MENU(NotebookPane::ID_MENU_MODIFY, NotebookPane::OnModify)
    EVT_MENU(NotebookPane::ID_MENU_DELETE, NotebookPane::OnDelete)
    EVT_MENU(NotebookPane::ID_MENU_TODAY, NotebookPane::OnToday)
    EVT_MENU(NotebookPane::ID_MENU_QUERY, NotebookPane::OnQuery)
wxEND_EVENT_TABLE()
// clang-format on

NotebookPane::NotebookPane(wxWindow* parent)
    : UI_NotebookPane(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                      wxTAB_TRAVERSAL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)
{
    BuildTree();
    ConnectTreeEvents(true);

    const wxDateTime today = wxDateTime::Today();
    m_todayLabel->SetLabel(wxString::Format(_(L"今天是%d年%d月%d日"), today.GetYear(),
                                            int(today.GetMonth()) + 1, int(today.GetDay())));
    m_todayPanel->Layout();
    m_rightPanel->Layout();

    // The first list: the memos from today on.
    m_fromDate = today;
    RefreshList();
    ApplySkin();
}

NotebookPane::~NotebookPane()
{
    // The list outlives this part of the pane; nothing it sends while it
    // goes may reach the handlers here.
    ConnectTreeEvents(false);
}

void NotebookPane::BuildTree()
{
    m_tree = listpane::CreateList(m_listPanel, m_listSizer,
                                  {{_(L"序号"), 0},
                                   {_(L"pk"), 0},
                                   {_(L"日期"), 100},
                                   {_(L"时间"), 100},
                                   {_(L"标题"), 300},
                                   {_(L"分类"), 100},
                                   {_(L"描述摘要"), 400}});
}

void NotebookPane::ConnectTreeEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_tree, wxEVT_TREE_ITEM_ACTIVATED, wxTreeEventHandler(NotebookPane::OnItemActivated));
    link(m_tree, wxEVT_TREE_ITEM_RIGHT_CLICK, wxTreeEventHandler(NotebookPane::OnItemRightClick));
    link(m_tree, wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(NotebookPane::OnSelChanged));
}

void NotebookPane::ApplySkin()
{
    PaintSkin({m_leftPanel, m_rightPanel, m_buttonPanel, m_newButton, m_modifyButton,
               m_deleteButton, m_queryButton, m_todayButton},
              {m_tree, m_calendar, m_titleSearchText, m_categorySearchCombo, m_descTextSearchText});
}

void NotebookPane::RefreshList()
{
    m_tree->DeleteRoot();
    const wxTreeItemId root = m_tree->AddRoot(kRootKey);

    MemoFilter filter;
    filter.title = m_titleFilter;
    filter.category = m_categoryFilter;
    filter.descText = m_descFilter;
    filter.fromDay = m_fromDate;
    filter.toDay = m_toDate;
    std::vector<MemoListRow> rows;
    wxArrayString categories;
    bool haveCategories = false;
    // A failed read keeps the rows read before it, and the category choices
    // as they were.
    RunDatabaseAction([&](wxSQLite3Database& db) {
        MemoTable::List(db, filter, &rows);
        categories = MemoTable::Categories(db);
        haveCategories = true;
    });

    for (size_t n = 0; n < rows.size(); ++n) {
        const MemoListRow& row = rows[n];
        const wxTreeItemId item = listpane::AppendNumberedRow(m_tree, root, n);
        m_tree->SetItemText(item, ColumnKey, row.pk);
        m_tree->SetItemText(item, ColumnDay, row.beginDay);
        m_tree->SetItemText(item, ColumnTime, TimeText(row.createTime));
        m_tree->SetItemText(item, ColumnTitle, row.title);
        m_tree->SetItemText(item, ColumnCategory, row.category);
        m_tree->SetItemText(item, ColumnSummary, SummaryLine(row.summary));
        if (n == 0)
            listpane::SelectRow(m_tree, item);
    }
    if (haveCategories)
        RefillCategories(categories);

    m_tree->ExpandAll(root);
    UpdateButtons();
}

// The empty choice (any category), then the category list.  What the field
// shows, typed or chosen, stays: refilling the list would clear it.
void NotebookPane::RefillCategories(const wxArrayString& categories)
{
    wxArrayString items;
    items.Add(wxString());
    for (const wxString& category : categories)
        items.Add(category);
    listpane::RefillKeepingText(m_categorySearchCombo, items);
}

wxString NotebookPane::SelectedKey() const
{
    return listpane::SelectedKey(m_tree, ColumnKey);
}

void NotebookPane::UpdateButtons()
{
    listpane::EnableForSelectedRecord(m_tree, ColumnKey, {m_modifyButton, m_deleteButton});
}

// The editor lives for one modal run; the list is read again whatever the
// user did in it.
void NotebookPane::RunEditor(int isEdit, const wxString& pk)
{
    listpane::RunEditorOnce(new NotebookDialog(this, isEdit, pk));
    RefreshList();
}

void NotebookPane::EditSelected()
{
    const wxString key = SelectedKey();
    if (!key.empty())
        RunEditor(1, key);
}

void NotebookPane::OnNew(wxCommandEvent& event)
{
    RunEditor(0, wxString());
}

void NotebookPane::OnModify(wxCommandEvent& event)
{
    EditSelected();
}

void NotebookPane::OnItemActivated(wxTreeEvent& event)
{
    EditSelected();
}

void NotebookPane::OnDelete(wxCommandEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    const wxString key = SelectedKey();
    if (key.empty())
        return;
    if (!listpane::ConfirmDelete(m_tree->GetItemText(item, ColumnTitle), this))
        return;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { MemoTable::Delete(db, key); }))
        return;

    // Only this row goes: the others keep their numbers and shading until
    // the next reload.  The row below takes the selection, as a click on it
    // would; after the last row nothing is selected.
    const wxTreeItemId next = m_tree->GetNextSibling(item);
    m_tree->Delete(item);
    if (next.IsOk() && !m_tree->GetSelection().IsOk())
        m_tree->SelectItem(next);
    UpdateButtons();
}

void NotebookPane::OnQuery(wxCommandEvent& event)
{
    m_titleFilter = m_titleSearchText->GetValue();
    // What the field shows: a category typed in counts as much as one chosen.
    m_categoryFilter = m_categorySearchCombo->GetValue();
    TakeTypedDates(this);
    m_fromDate = m_fromDatePicker->GetValue();
    m_toDate = m_toDatePicker->GetValue();
    m_descFilter = m_descTextSearchText->GetValue();
    RefreshList();
}

void NotebookPane::ShowDay(const wxDateTime& day)
{
    m_fromDate = day;
    m_toDate = day;
    m_titleFilter.clear();
    m_categoryFilter.clear();
    m_descFilter.clear();
    RefreshList();
}

void NotebookPane::OnToday(wxCommandEvent& event)
{
    const wxDateTime today = wxDateTime::Today();
    m_calendar->SetDate(today);
    ShowDay(today);
}

void NotebookPane::OnCalendarSelChanged(wxCalendarEvent& event)
{
    const wxDateTime day = event.GetDate();
    ShowDay(day.IsValid() ? day.GetDateOnly() : day);
}

void NotebookPane::OnSelChanged(wxTreeEvent& event)
{
    UpdateButtons();
}

void NotebookPane::OnItemRightClick(wxTreeEvent& event)
{
    listpane::PopupCommands(this,
                            {
                                {ID_MENU_NEW, L"新建", false},
                                {ID_MENU_MODIFY, L"修改", true},
                                {ID_MENU_DELETE, L"删除", true},
                                {ID_MENU_TODAY, L"查询今天的任务", false},
                                {ID_MENU_QUERY, L"查询", false},
                            },
                            !SelectedKey().empty());
}

void NotebookPane::OnPaint(wxPaintEvent& event)
{
    m_newButton->SetDefault();
    event.Skip();
}

void NotebookPane::OnSize(wxSizeEvent& event)
{
    listpane::KeepSearchSideWidth(this, m_splitter, kSearchSideWidth);
    event.Skip();
}

void NotebookPane::OnKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB) {
        if (event.GetId() == kCalendarId)
            m_todayButton->SetFocus();
        else
            m_calendar->SetFocus();
    }
    event.Skip();
}

#include "finance/FinancePane.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/EventLinks.h"
#include "app/SystemSkin.h"
#include "finance/FinanceDialog.h"
#include "finance/FinanceTable.h"
#include "treelist/wxTreeListCtrl"

// clang-format off
wxBEGIN_EVENT_TABLE(FinancePane, UI_FinancePane)
    EVT_MENU(FinancePane::ID_MENU_NEW, FinancePane::OnNew)
    EVT_MENU(FinancePane::ID_MENU_MODIFY, FinancePane::OnModify)
    EVT_MENU(FinancePane::ID_MENU_DELETE, FinancePane::OnDelete)
    EVT_MENU(FinancePane::ID_MENU_QUERY, FinancePane::OnQuery)
wxEND_EVENT_TABLE()
// clang-format on

FinancePane::FinancePane(wxWindow* parent)
    : UI_FinancePane(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                     wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE)
{
    BuildList();
    ConnectListEvents(true);

    // The current month, computed once: a pane left open past the month's
    // end keeps it until the user searches again.
    FinanceTable::MonthOf(wxDateTime::Today(), &m_fromDate, &m_toDate);
    m_fromDatePicker->SetValue(m_fromDate);
    m_toDatePicker->SetValue(m_toDate);

    RefreshList();
    ApplySkin();
}

FinancePane::~FinancePane()
{
    // The list outlives this part of the pane; nothing it sends while it
    // goes may reach the handlers here.
    ConnectListEvents(false);
}

void FinancePane::BuildList()
{
    m_tree = listpane::CreateList(m_listPanel, m_listSizer,
                                  {{_(L"序号"), 0},
                                   {_(L"pk"), 0},
                                   {_(L"日期"), 90},
                                   {_(L"收支"), 50},
                                   {_(L"分类"), 150},
                                   {_(L"金额(元)"), 200},
                                   {_(L"描述"), 500}});
}

void FinancePane::ConnectListEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_tree, wxEVT_TREE_ITEM_ACTIVATED, wxTreeEventHandler(FinancePane::OnItemActivated));
    link(m_tree, wxEVT_TREE_ITEM_RIGHT_CLICK, wxTreeEventHandler(FinancePane::OnItemRightClick));
    link(m_tree, wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(FinancePane::OnSelChanged));
}

void FinancePane::ApplySkin()
{
    PaintSkin(
        {m_leftPanel, m_rightPanel, m_newButton, m_modifyButton, m_deleteButton, m_queryButton},
        {m_tree, m_fromDatePicker, m_toDatePicker, m_typeChoice, m_categoryCombo});
}

void FinancePane::RefreshList()
{
    m_tree->DeleteRoot();
    const wxTreeItemId root = m_tree->AddRoot(_(L"我的收支记录"));

    FinanceFilter filter;
    filter.fromDay = m_fromDate;
    filter.toDay = m_toDate;
    filter.type = m_typeFilter;
    filter.category = m_categoryFilter;
    std::vector<FinanceListRow> rows;
    wxArrayString categories;
    bool categoriesRead = false;
    // A failed read keeps the rows read before it.
    RunDatabaseAction([&](wxSQLite3Database& db) {
        FinanceTable::List(db, filter, &rows);
        categories = FinanceTable::Categories(db);
        categoriesRead = true;
    });

    const FinanceTable::IncomeRule isIncome;
    m_totals = money::Totals();
    m_amounts.clear();
    m_amounts.reserve(rows.size());
    wxTreeItemId first;
    for (size_t i = 0; i < rows.size(); ++i) {
        const FinanceListRow& row = rows[i];
        const wxTreeItemId item = listpane::AppendNumberedRow(m_tree, root, i);
        const money::Fen fen = money::ToFen(row.amount);
        const bool income = isIncome(row.type);
        m_tree->SetItemText(item, ColumnKey, row.pk);
        m_tree->SetItemText(item, ColumnDay, row.day);
        m_tree->SetItemText(item, ColumnType, row.type);
        m_tree->SetItemText(item, ColumnCategory, row.category);
        m_tree->SetItemText(item, ColumnAmount, money::FormatAmount(fen));
        m_tree->SetItemText(item, ColumnDesc, row.desc);
        m_totals.Add(income, fen);
        m_amounts.push_back({fen, income, true});
        if (i == 0)
            first = item;
    }
    if (first.IsOk())
        listpane::SelectRow(m_tree, first);

    if (categoriesRead)
        listpane::RefillKeepingText(m_categoryCombo, categories);

    m_tree->ExpandAll(root);
    UpdateButtons();
    ShowTotals();
}

void FinancePane::ShowTotals()
{
    m_incomeValueLabel->SetLabel(money::FormatTotal(m_totals.income));
    m_expenseValueLabel->SetLabel(money::FormatTotal(m_totals.expense));
    m_differenceValueLabel->SetLabel(money::FormatTotal(m_totals.Difference()));
    m_totalsPanel->Layout();
}

wxString FinancePane::SelectedKey() const
{
    return listpane::SelectedKey(m_tree, ColumnKey);
}

void FinancePane::UpdateButtons()
{
    listpane::EnableForSelectedRecord(m_tree, ColumnKey, {m_modifyButton, m_deleteButton});
}

void FinancePane::RunEditor(int isEdit, const wxString& pk)
{
    listpane::RunEditorOnce(new FinanceDialog(this, isEdit, pk));
    RefreshList();
}

void FinancePane::EditSelected()
{
    const wxString key = SelectedKey();
    if (!key.empty())
        RunEditor(1, key);
}

void FinancePane::OnNew(wxCommandEvent& event)
{
    RunEditor(0, wxString());
}

void FinancePane::OnModify(wxCommandEvent& event)
{
    EditSelected();
}

void FinancePane::OnItemActivated(wxTreeEvent& event)
{
    EditSelected();
}

void FinancePane::OnDelete(wxCommandEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    const wxString key = SelectedKey();
    if (key.empty())
        return;
    wxString what;
    for (int c : {ColumnDay, ColumnType, ColumnCategory, ColumnAmount})
        what += (c == ColumnDay ? wxString() : wxString(wxS(" "))) + m_tree->GetItemText(item, c);
    if (!listpane::ConfirmDelete(what, this))
        return;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { FinanceTable::Delete(db, key); }))
        return;

    // The totals follow the list: the deleted row no longer counts.
    long serial = 0;
    if (m_tree->GetItemText(item, ColumnRow).ToLong(&serial) && serial >= 1 &&
        size_t(serial) <= m_amounts.size())
        m_amounts[serial - 1].listed = false;
    m_totals = money::Totals();
    for (const ListedAmount& amount : m_amounts)
        if (amount.listed)
            m_totals.Add(amount.income, amount.fen);
    m_tree->Delete(item);
    UpdateButtons();
    ShowTotals();
}

void FinancePane::OnQuery(wxCommandEvent& event)
{
    TakeTypedDates(this);
    const wxDateTime from = m_fromDatePicker->GetValue();
    const wxDateTime to = m_toDatePicker->GetValue();
    m_fromDate = from.IsValid() ? from.GetDateOnly() : wxInvalidDateTime;
    m_toDate = to.IsValid() ? to.GetDateOnly() : wxInvalidDateTime;
    m_typeFilter = m_typeChoice->GetStringSelection();
    m_categoryFilter = m_categoryCombo->GetValue();
    RefreshList();
    listpane::SelectListedChoice(m_categoryCombo, m_categoryFilter);
}

void FinancePane::OnSelChanged(wxTreeEvent& event)
{
    UpdateButtons();
}

void FinancePane::OnItemRightClick(wxTreeEvent& event)
{
    listpane::PopupCommands(this,
                            {
                                {ID_MENU_NEW, L"新建", false},
                                {ID_MENU_MODIFY, L"修改", true},
                                {ID_MENU_DELETE, L"删除", true},
                                {ID_MENU_QUERY, L"查询", false},
                            },
                            !SelectedKey().empty());
}

void FinancePane::OnPaint(wxPaintEvent& event)
{
    m_newButton->SetDefault();
    event.Skip();
}

void FinancePane::OnSize(wxSizeEvent& event)
{
    listpane::KeepSearchSideWidth(this, m_splitter, SearchSideWidth(kSearchSideWidthOnResize));
    event.Skip();
}

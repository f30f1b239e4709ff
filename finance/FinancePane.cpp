#include "finance/FinancePane.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/Database.h"
#include "app/EventLinks.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "finance/FinanceDialog.h"
#include "finance/FinanceTable.h"
#include "treelist/wxTreeListCtrl"

namespace {

// Like an empty key, the key "0" names no entry.
const wxString kNoKey = wxS("0");

} // namespace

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
    m_tree = new wxTreeListCtrl(m_listPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator,
                                wxTreeListCtrlNameStr);
    m_tree->SetWindowStyle(wxTR_NO_LINES | wxTR_ROW_LINES | wxTR_HIDE_ROOT | wxTR_COLUMN_LINES |
                           wxTR_FULL_ROW_HIGHLIGHT);
    m_tree->SetLineSpacing(5);
    m_listSizer->Add(m_tree, 0, wxEXPAND, 0);

    const wxString titles[ColumnCount] = {_(L"序号"), _(L"pk"),       _(L"日期"), _(L"收支"),
                                          _(L"分类"), _(L"金额(元)"), _(L"描述")};
    for (const wxString& title : titles)
        m_tree->AddColumn(title, 100, wxALIGN_LEFT, -1, true, false);
    const int widths[ColumnCount] = {0, 0, 90, 50, 150, 200, 500};
    for (int c = 0; c < ColumnCount; ++c)
        m_tree->SetColumnWidth(c, widths[c]);
    m_tree->SetColumnAlignment(ColumnRow, wxALIGN_CENTER);
    m_tree->SetMainColumn(ColumnRow);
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
    const wxColour& background = *GlobalConfig::m_systemSkin->m_bgColour;
    const wxColour& edit = *GlobalConfig::m_systemSkin->m_editBgColour;
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_leftPanel, m_rightPanel, m_newButton,
                                                        m_modifyButton, m_deleteButton,
                                                        m_queryButton})
        w->SetBackgroundColour(background);
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_tree, m_fromDatePicker, m_toDatePicker,
                                                        m_typeChoice, m_categoryCombo})
        w->SetBackgroundColour(edit);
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
    const wxColour shade = ShadedRowColour();
    m_totals = money::Totals();
    m_amounts.clear();
    m_amounts.reserve(rows.size());
    wxTreeItemId first;
    for (size_t i = 0; i < rows.size(); ++i) {
        const FinanceListRow& row = rows[i];
        const wxTreeItemId item = m_tree->AppendItem(root, wxString::Format("%d", int(i + 1)));
        if (i % 2)
            m_tree->SetItemBackgroundColour(item, shade);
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
        m_tree->SelectItem(first);

    if (categoriesRead) {
        // The search text stays what the user typed or chose.
        const wxString typed = m_categoryCombo->GetValue();
        m_categoryCombo->Set(categories);
        m_categoryCombo->ChangeValue(typed);
    }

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
    const wxTreeItemId item = m_tree->GetSelection();
    if (!item.IsOk())
        return wxString();
    const wxString key = m_tree->GetItemText(item, ColumnKey);
    return key == kNoKey ? wxString() : key;
}

void FinancePane::UpdateButtons()
{
    const bool selected = !SelectedKey().empty();
    m_modifyButton->Enable(selected);
    m_deleteButton->Enable(selected);
}

void FinancePane::RunEditor(int isEdit, const wxString& pk)
{
    auto* dialog = new FinanceDialog(this, isEdit, pk);
    dialog->ShowModal();
    dialog->Destroy();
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
    if (wxMessageBox(_(L"确实删除'") + what + _(L"'? "), MessageCaption(), wxYES_NO, this) != wxYES)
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
    const wxDateTime from = m_fromDatePicker->GetValue();
    const wxDateTime to = m_toDatePicker->GetValue();
    m_fromDate = from.IsValid() ? from.GetDateOnly() : wxInvalidDateTime;
    m_toDate = to.IsValid() ? to.GetDateOnly() : wxInvalidDateTime;
    m_typeFilter = m_typeChoice->GetStringSelection();
    m_categoryFilter = m_categoryCombo->GetValue();
    RefreshList();
    const int chosen = m_categoryCombo->FindString(m_categoryFilter, true);
    if (chosen != wxNOT_FOUND)
        m_categoryCombo->SetSelection(chosen);
}

void FinancePane::OnSelChanged(wxTreeEvent& event)
{
    UpdateButtons();
}

void FinancePane::OnItemRightClick(wxTreeEvent& event)
{
    wxMenu menu;
    const struct {
        int id;
        const wchar_t* text;
    } items[] = {
        {ID_MENU_NEW, L"新建"},
        {ID_MENU_MODIFY, L"修改"},
        {ID_MENU_DELETE, L"删除"},
        {ID_MENU_QUERY, L"查询"},
    };
    for (const auto& item : items)
        menu.Append(item.id, wxGetTranslation(item.text), wxEmptyString, wxITEM_NORMAL);
    const bool selected = !SelectedKey().empty();
    menu.Enable(ID_MENU_MODIFY, selected);
    menu.Enable(ID_MENU_DELETE, selected);
    // At the mouse pointer.
    PopupMenu(&menu);
}

void FinancePane::OnPaint(wxPaintEvent& event)
{
    m_newButton->SetDefault();
    event.Skip();
}

void FinancePane::OnSize(wxSizeEvent& event)
{
    m_splitter->SetSashPosition(GetSize().x - SearchSideWidth(kSearchSideWidthOnResize), true);
    if (GetAutoLayout())
        Layout();
    event.Skip();
}

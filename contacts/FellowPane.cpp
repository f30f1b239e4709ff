#include "contacts/FellowPane.h"

#include <vector>

#include <wx/intl.h>

#include "app/Database.h"
#include "app/EventLinks.h"
#include "app/SystemSkin.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowTable.h"
#include "treelist/wxTreeListCtrl"

namespace {

// The key of the hidden root; like an empty key it names no contact.
const wxString kRootKey = wxS("0");

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(FellowPane, UI_FellowPane)
    EVT_MENU(FellowPane::ID_MENU_NEW, FellowPane::OnNew)
    EVT_MENU(FellowPane::ID_MENU_MODIFY, FellowPane::OnModify)
    EVT_MENU(FellowPane::ID_MENU_DELETE, FellowPane::OnDelete)
    EVT_MENU(FellowPane::ID_MENU_QUERY, FellowPane::OnQuery)
wxEND_EVENT_TABLE()
// clang-format on

FellowPane::FellowPane(wxWindow* parent)
    : UI_FellowPane(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                    wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE)
{
    BuildTree();
    ConnectTreeEvents(true);
    RefreshList();
    ApplySkin();
}

FellowPane::~FellowPane()
{
    // The list outlives this part of the pane; nothing it sends while it
    // goes may reach the handlers here.
    ConnectTreeEvents(false);
}

void FellowPane::BuildTree()
{
    m_tree = listpane::CreateList(m_listPanel, m_listSizer,
                                  {{_(L"序号"), 0},
                                   {_(L"pk"), 0},
                                   {_(L"姓名"), 100},
                                   {_(L"分类"), 100},
                                   {_(L"手机号码"), 150},
                                   {_(L"Email"), 150},
                                   {_(L"家庭住址"), 350}});
}

void FellowPane::ConnectTreeEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_tree, wxEVT_TREE_ITEM_ACTIVATED, wxTreeEventHandler(FellowPane::OnItemActivated));
    link(m_tree, wxEVT_TREE_ITEM_RIGHT_CLICK, wxTreeEventHandler(FellowPane::OnItemRightClick));
    link(m_tree, wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(FellowPane::OnSelChanged));
}

void FellowPane::ApplySkin()
{
    PaintSkin(
        {m_leftPanel, m_rightPanel, m_newButton, m_modifyButton, m_deleteButton, m_queryButton},
        {m_tree, m_nameSearchText, m_mobileSearchText, m_categorySearchCombo, m_emailSearchText,
         m_corporationSearchText, m_headshipSearchText, m_homeaddrSearchText});
}

void FellowPane::RefreshList()
{
    m_tree->DeleteRoot();
    const wxTreeItemId root = m_tree->AddRoot(kRootKey);
    m_tree->SetItemText(root, ColumnCategory, _(L"我的人脉"));

    FellowFilter filter;
    filter.name = m_nameFilter;
    filter.mobile = m_mobileFilter;
    filter.email = m_emailFilter;
    filter.category = m_categoryFilter;
    filter.corporation = m_corporationFilter;
    filter.headship = m_headshipFilter;
    filter.homeaddr = m_homeaddrFilter;
    std::vector<FellowListRow> rows;
    wxArrayString categories;
    bool haveCategories = false;
    // A failed read keeps the rows read before it, and the category choices
    // as they were.
    RunDatabaseAction([&](wxSQLite3Database& db) {
        FellowTable::List(db, filter, &rows);
        categories = FellowTable::Categories(db);
        haveCategories = true;
    });

    for (size_t n = 0; n < rows.size(); ++n) {
        const FellowListRow& row = rows[n];
        const wxTreeItemId item = listpane::AppendNumberedRow(m_tree, root, n);
        m_tree->SetItemText(item, ColumnKey, row.pk);
        m_tree->SetItemText(item, ColumnName, row.name);
        m_tree->SetItemText(item, ColumnCategory, row.category);
        m_tree->SetItemText(item, ColumnMobile, row.mobile);
        m_tree->SetItemText(item, ColumnEmail, row.email);
        m_tree->SetItemText(item, ColumnHomeaddr, row.homeaddr);
        if (n == 0)
            listpane::SelectRow(m_tree, item);
    }
    if (haveCategories)
        RefillCategories(categories);

    m_tree->ExpandAll(root);
    UpdateButtons();
}

void FellowPane::RefillCategories(const wxArrayString& categories)
{
    listpane::RefillKeepingText(m_categorySearchCombo, categories);
}

wxString FellowPane::SelectedKey() const
{
    return listpane::SelectedKey(m_tree, ColumnKey);
}

void FellowPane::UpdateButtons()
{
    listpane::EnableForSelectedRecord(m_tree, ColumnKey, {m_modifyButton, m_deleteButton});
}

// The editor lives for one modal run; the list is read again whatever the
// user did in it.
void FellowPane::RunEditor(int isEdit, const wxString& pk)
{
    listpane::RunEditorOnce(new FellowDialog(this, isEdit, pk));
    RefreshList();
}

void FellowPane::EditSelected()
{
    const wxString key = SelectedKey();
    if (!key.empty())
        RunEditor(1, key);
}

void FellowPane::OnNew(wxCommandEvent& event)
{
    RunEditor(0, wxString());
}

void FellowPane::OnModify(wxCommandEvent& event)
{
    EditSelected();
}

void FellowPane::OnItemActivated(wxTreeEvent& event)
{
    EditSelected();
}

void FellowPane::OnDelete(wxCommandEvent& event)
{
    const wxTreeItemId item = m_tree->GetSelection();
    const wxString key = SelectedKey();
    if (key.empty())
        return;
    if (!listpane::ConfirmDelete(m_tree->GetItemText(item, ColumnName), this))
        return;
    // The contact and its whole log, or, when anything fails, neither.
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { FellowTable::DeleteWithLog(db, key); }))
        return;

    // Only this row goes: the others keep their numbers and shading until
    // the next reload.  The list hands the selection on to the next row.
    m_tree->Delete(item);
    UpdateButtons();
}

void FellowPane::OnQuery(wxCommandEvent& event)
{
    m_nameFilter = m_nameSearchText->GetValue();
    m_mobileFilter = m_mobileSearchText->GetValue();
    // What the field shows: a category typed in counts as much as one chosen.
    m_categoryFilter = m_categorySearchCombo->GetValue();
    m_emailFilter = m_emailSearchText->GetValue();
    m_corporationFilter = m_corporationSearchText->GetValue();
    m_headshipFilter = m_headshipSearchText->GetValue();
    m_homeaddrFilter = m_homeaddrSearchText->GetValue();
    RefreshList();
    listpane::SelectListedChoice(m_categorySearchCombo, m_categoryFilter);
}

void FellowPane::OnSelChanged(wxTreeEvent& event)
{
    UpdateButtons();
}

void FellowPane::OnItemRightClick(wxTreeEvent& event)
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

void FellowPane::OnPaint(wxPaintEvent& event)
{
    m_newButton->SetDefault();
    event.Skip();
}

void FellowPane::OnSize(wxSizeEvent& event)
{
    listpane::KeepSearchSideWidth(this, m_splitter, kSearchSideWidth);
    event.Skip();
}

#include "reminders/RemindingDialog.h"

#include <algorithm>
#include <charconv>

#include <wx/intl.h>
#include <wx/menu.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/EventLinks.h"
#include "app/GlobalConfig.h"
#include "app/ListPane.h"
#include "app/Messages.h"
#include "app/StoredValues.h"
#include "app/WindowLookup.h"
#include "contacts/FellowDialog.h"
#include "plans/PlanDialog.h"
#include "reminders/ReminderData.h"
#include "reminders/ReminderRules.h"
#include "treelist/wxTreeListCtrl"

RemindingDialog* g_remindingDialog = nullptr;

namespace {

// The key of the root and the groups: like an empty key it names no record.
const wxString kNoKey = wxS("0");
// Column ColumnKind of a reminder row.
const wxString kBirthKind = wxS("birth");
const wxString kTaskKind = wxS("task");

bool KindOf(const wxString& text, ReminderKind* kind)
{
    if (text == kBirthKind)
        *kind = ReminderKind::Birthday;
    else if (text == kTaskKind)
        *kind = ReminderKind::Task;
    else
        return false;
    return true;
}

// A row's running number.  wxString::Format was two fifths of the cost of
// adding a row (it widens its format and allocates a large buffer on every
// call), and the list is refilled every minute.
wxString NumberText(int number)
{
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    return wxString::FromAscii(digits, size_t(end.ptr - digits));
}

// The open editor of the record behind a reminder, or null.  The reminders
// window comes up over any open dialog, the editor of that very record
// included.
wxWindow* OpenEditorOf(ReminderKind kind, const wxString& key)
{
    if (kind == ReminderKind::Birthday)
        return FindWindowNamed(wxS("wn_fellow"), [&](wxWindow* window) {
            const auto* editor = dynamic_cast<FellowDialog*>(window);
            return editor && editor->m_pk == key;
        });
    return FindWindowNamed(wxS("wn_plan"), [&](wxWindow* window) {
        const auto* editor = dynamic_cast<PlanDialog*>(window);
        return editor && editor->GetPk() == key;
    });
}

} // namespace

// The pop-up menu's items run the same handlers as the buttons.
// clang-format off
wxBEGIN_EVENT_TABLE(RemindingDialog, UI_RemindingDialog)
    EVT_MENU(RemindingDialog::ID_OPEN_ITEM, RemindingDialog::OnOpenItem)
    EVT_MENU(RemindingDialog::ID_CLEAR_ALL, RemindingDialog::OnClearAll)
    EVT_MENU(RemindingDialog::ID_CLEAR, RemindingDialog::OnClear)
    EVT_MENU(RemindingDialog::ID_REMIND_LATER, RemindingDialog::OnRemindLater)
wxEND_EVENT_TABLE()
// clang-format on

RemindingDialog::RemindingDialog(wxWindow* parent)
    : UI_RemindingDialog(parent, wxID_ANY, _(L"今日提醒"), wxDefaultPosition, wxSize(-1, 400),
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                         wxS("wn_reminding"))
{
    BuildList();
    ApplySkin();
    ConnectListEvents(true);
    CloseOnEscape(this);
    // Made with the default width, which on GTK cuts the row of buttons:
    // wide enough for the rows of controls, the height as given.
    SetSize(std::max(GetSize().GetWidth(), GetSizer()->GetMinSize().GetWidth()), GetSize().GetHeight());
}

RemindingDialog::~RemindingDialog()
{
    // The list outlives this part of the window; nothing it sends while it
    // goes may reach the handlers here.
    ConnectListEvents(false);
}

void RemindingDialog::BuildList()
{
    m_treeList = new wxTreeListCtrl(m_listPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator,
                                    wxTreeListCtrlNameStr);
    // Unlike the panes' lists this one shows its root.
    m_treeList->SetWindowStyle(wxTR_HAS_BUTTONS | wxTR_ROW_LINES | wxTR_COLUMN_LINES |
                               wxTR_FULL_ROW_HIGHLIGHT);
    m_treeList->SetLineSpacing(5);
    m_listSizer->Add(m_treeList, 1, wxEXPAND, 0);
    m_treeList->SetSize(m_listPanel->GetSize());

    // The hidden columns' headers are never seen.
    const wxString titles[ColumnCount] = {wxS("id"),   wxS("pk"),           _(L"标题"),
                                          _(L"开始日期"), wxS("flag"),      wxS("remindingday"),
                                          wxS("remindingtime")};
    for (const wxString& title : titles)
        m_treeList->AddColumn(title, 100, wxALIGN_LEFT, -1, true, false);
    const int widths[ColumnCount] = {0, 0, 270, 100, 0, 0, 0};
    for (int c = 0; c < ColumnCount; ++c)
        listpane::SetColumnWidth(m_treeList, c, widths[c]);
    m_treeList->SetColumnAlignment(ColumnKey, wxALIGN_LEFT);
    m_treeList->SetMainColumn(ColumnTitle);
    m_treeList->Refresh();

    const wxTreeItemId root = m_treeList->AddRoot(_(L"提醒列表"));
    m_treeList->SetItemText(root, ColumnKey, kNoKey);
    m_birthdayGroup = m_treeList->AppendItem(root, _(L"生日提醒"));
    m_treeList->SetItemText(m_birthdayGroup, ColumnKey, kNoKey);
    m_taskGroup = m_treeList->AppendItem(root, _(L"任务提醒"));
    m_treeList->SetItemText(m_taskGroup, ColumnKey, kNoKey);
}

void RemindingDialog::ConnectListEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_treeList, wxEVT_TREE_ITEM_ACTIVATED, wxTreeEventHandler(RemindingDialog::OnItemActivated));
    link(m_treeList, wxEVT_TREE_ITEM_RIGHT_CLICK, wxTreeEventHandler(RemindingDialog::OnItemRightClick));
    link(m_treeList, wxEVT_TREE_SEL_CHANGED, wxTreeEventHandler(RemindingDialog::OnSelChanged));
}

void RemindingDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
    m_treeList->SetBackgroundColour(*GlobalConfig::m_systemSkin->m_editBgColour);
}

bool RemindingDialog::LoadReminders(wxDateTime day)
{
    return LoadReminders(day, wxDateTime::Now());
}

bool RemindingDialog::LoadReminders(wxDateTime day, const wxDateTime& now)
{
    if (m_loading)
        return m_lastResult;
    m_loading = true;

    // The timer reloads the open window every minute: the reminder the user
    // has picked stays picked while it is still due, so that a command given
    // just after a reload acts on it and not on whichever row comes first.
    wxString pickedKey, pickedKind;
    const wxTreeItemId picked = m_treeList->GetSelection();
    if (IsReminderRow(picked)) {
        pickedKey = m_treeList->GetItemText(picked, ColumnKey);
        pickedKind = m_treeList->GetItemText(picked, ColumnKind);
    }

    m_treeList->DeleteChildren(m_birthdayGroup);
    m_treeList->DeleteChildren(m_taskGroup);
    const wxString dayText = stored::FormatDay(day);
    int n = 0;
    wxTreeItemId first, stillPicked;
    auto add = [&](const wxTreeItemId& group, const wxString& key, const wxString& title,
                   const wxString& kind, const wxString& remindingDay, const wxString& remindingTime) {
        const wxTreeItemId item =
            AddRow(group, ++n, key, title, dayText, kind, remindingDay, remindingTime);
        if (n == 1)
            first = item;
        if (!pickedKey.empty() && key == pickedKey && kind == pickedKind)
            stillPicked = item;
    };
    const DueSink due{
        [&](const BirthdayReminder& b) {
            add(m_birthdayGroup, b.pk, b.name, kBirthKind, b.remindingDay, b.remindingTime);
        },
        [&](const PlanReminder& t) {
            add(m_taskGroup, t.pk, t.title, kTaskKind, t.remindingDay, t.remindingTime);
        }};
    // A failed check is reported here; the rows read before it stay listed.
    RunDatabaseAction([&](wxSQLite3Database& db) { ReminderData::Check(db, day, now, due); });

    if (stillPicked.IsOk() || first.IsOk())
        listpane::SelectRow(m_treeList, stillPicked.IsOk() ? stillPicked : first);
    m_treeList->ExpandAll(m_treeList->GetRootItem());
    UpdateButtons();
    m_loading = false;
    m_lastResult = n > 0;
    return m_lastResult;
}

wxTreeItemId RemindingDialog::AddRow(const wxTreeItemId& group, int number, const wxString& key,
                                     const wxString& title, const wxString& day, const wxString& kind,
                                     const wxString& remindingDay, const wxString& remindingTime)
{
    const wxTreeItemId item = m_treeList->AppendItem(group, title);
    m_treeList->SetItemText(item, ColumnNumber, NumberText(number));
    m_treeList->SetItemText(item, ColumnKey, key);
    m_treeList->SetItemText(item, ColumnDay, day);
    m_treeList->SetItemText(item, ColumnKind, kind);
    m_treeList->SetItemText(item, ColumnRemindingDay, remindingDay);
    m_treeList->SetItemText(item, ColumnRemindingTime, remindingTime);
    return item;
}

bool RemindingDialog::IsReminderRow(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return false;
    const wxString key = m_treeList->GetItemText(item, ColumnKey);
    return !key.empty() && key != kNoKey;
}

void RemindingDialog::UpdateButtons()
{
    const bool onReminder = IsReminderRow(m_treeList->GetSelection());
    if (!onReminder)
        TakeFocusFromButtons(FindFocus());
    m_remindLaterButton->Enable(onReminder);
    m_openItemButton->Enable(onReminder);
    m_clearButton->Enable(onReminder);
}

// 清除, 后再次提醒我 or 打开项目 greys itself out when it took the last row
// with the focus on it; GTK then leaves the window without a focused widget,
// and its keys, Escape included, reach nothing.  The list takes over.
void RemindingDialog::TakeFocusFromButtons(const wxWindow* focus)
{
    if (focus == m_remindLaterButton || focus == m_openItemButton || focus == m_clearButton)
        m_treeList->SetFocus();
}

void RemindingDialog::OnSelChanged(wxTreeEvent&)
{
    UpdateButtons();
}

void RemindingDialog::OnItemRightClick(wxTreeEvent&)
{
    wxMenu menu;
    menu.Append(ID_CLEAR_ALL, _(L"全部清除"));
    menu.Append(ID_CLEAR, _(L"清除"));
    menu.Append(ID_OPEN_ITEM, _(L"打开项目"));
    menu.Append(ID_REMIND_LATER, _(L"再次提醒我"));
    const bool onReminder = IsReminderRow(m_treeList->GetSelection());
    for (int id : {ID_CLEAR, ID_OPEN_ITEM, ID_REMIND_LATER})
        menu.Enable(id, onReminder);
    // At the mouse pointer.
    PopupMenu(&menu);
}

void RemindingDialog::OnRemindLater(wxCommandEvent&)
{
    const wxTreeItemId item = m_treeList->GetSelection();
    ReminderKind kind;
    if (!IsReminderRow(item) || !KindOf(m_treeList->GetItemText(item, ColumnKind), &kind))
        return;
    long amount = 0;
    if (!ParseDelayAmount(m_amountCombo->GetValue(), &amount)) {
        ShowMessage(wxString::Format(_(L"请输入 1 到 %ld 之间的整数。"), kMaxDelayAmount));
        return;
    }
    const DelayUnit unit = m_unitChoice->GetSelection() == 1 ? DelayUnit::Hours : DelayUnit::Minutes;
    const wxDateTime t = DelayedTime(wxDateTime::Now(), amount, unit);
    const wxString key = m_treeList->GetItemText(item, ColumnKey);
    // The row goes once the move is stored: a failed one stays listed.  (The
    // error box runs a modal loop, where a tick may rebuild the list: the
    // row is not touched after a failure.)
    if (RunDatabaseAction([&](wxSQLite3Database& db) { ReminderData::Delay(db, kind, key, t); }))
        m_treeList->Delete(item);
}

void RemindingDialog::ClearReminder(wxSQLite3Database& db, wxTreeItemId item)
{
    ReminderKind kind;
    if (!IsReminderRow(item) || !KindOf(m_treeList->GetItemText(item, ColumnKind), &kind))
        return;
    ReminderData::Clear(db, kind, m_treeList->GetItemText(item, ColumnKey));
    m_treeList->Delete(item);
}

void RemindingDialog::OnClear(wxCommandEvent&)
{
    const wxTreeItemId item = m_treeList->GetSelection();
    RunDatabaseAction([&](wxSQLite3Database& db) { ClearReminder(db, item); });
}

void RemindingDialog::OnClearAll(wxCommandEvent&)
{
    RunDatabaseAction([&](wxSQLite3Database& db) {
        for (const wxTreeItemId& group : {m_birthdayGroup, m_taskGroup}) {
            wxTreeItemIdValue cookie;
            wxTreeItemId item = m_treeList->GetFirstChild(group, cookie);
            // Walked on by sibling, so a row left in place cannot hold the
            // loop; the first failure ends it (reported once).
            while (item.IsOk()) {
                const wxTreeItemId next = m_treeList->GetNextSibling(item);
                ClearReminder(db, item);
                item = next;
            }
        }
    });
}

void RemindingDialog::OnOpenItem(wxCommandEvent&)
{
    OpenItem(m_treeList->GetSelection());
}

void RemindingDialog::OnItemActivated(wxTreeEvent&)
{
    OpenItem(m_treeList->GetSelection());
}

void RemindingDialog::OpenItem(wxTreeItemId item)
{
    ReminderKind kind;
    if (!IsReminderRow(item) || !KindOf(m_treeList->GetItemText(item, ColumnKind), &kind))
        return;
    const wxString key = m_treeList->GetItemText(item, ColumnKey);
    // A second editor of one record would save over what the first one
    // stored, or the first over it, unseen.
    if (OpenEditorOf(kind, key)) {
        ShowMessage(_(L"这一项已经在编辑窗口中打开，请在那里查看或修改。"));
        return;
    }
    // Asked before the editor takes the focus (its constructor does): the
    // reload after its run still finds the focus in the editor, though this
    // window gets back the widget it had, 打开项目 for one, when it is active
    // again.
    const wxWindow* focus = FindFocus();
    // Ticks rebuild the list during the run: `item` is not used after it.
    // A record deleted since the list was read is reported, not opened.
    if (kind == ReminderKind::Birthday)
        listpane::RunEditorOnce(new FellowDialog(this, 1, key));
    else
        listpane::RunEditorOnce(new PlanDialog(this, 1, key, wxString()));
    // Unless the program is being shut down meanwhile, show what the editor
    // saved.
    if (g_remindingDialog == this) {
        LoadReminders(wxDateTime::Today());
        if (!IsReminderRow(m_treeList->GetSelection()))
            TakeFocusFromButtons(focus);
    }
}

void RemindingDialog::OnCloseButton(wxCommandEvent&)
{
    if (IsModal())
        EndModal(0);
}

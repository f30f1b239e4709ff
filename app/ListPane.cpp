#include "app/ListPane.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/renderer.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include "app/Messages.h"
#include "treelist/wxTreeListCtrl"

namespace listpane {

long FlatListStyle()
{
    return wxTR_NO_LINES | wxTR_ROW_LINES | wxTR_HIDE_ROOT | wxTR_COLUMN_LINES |
           wxTR_FULL_ROW_HIGHLIGHT;
}

void SetColumnWidth(raz::wxTreeListCtrl* list, int column, int width)
{
    if (width > 0) {
        // The header button keeps a margin on either side of its text and
        // shortens a text that does not fit in between with an ellipsis;
        // on GTK the button's contents are the toolkit's generic drawing.
        // Two pixels more for the rounding of the ellipsis test.
        wxWindow* header = list->GetHeaderWindow();
        const int margin = wxRendererNative::GetGeneric().GetHeaderButtonMargin(header);
        const int text = header->GetTextExtent(list->GetColumnText(column)).x;
        width = std::max(width, text + 2 * margin + 2);
    }
    list->SetColumnWidth(column, width);
}

raz::wxTreeListCtrl* CreateList(wxWindow* holder, wxSizer* sizer,
                                const std::vector<ListColumn>& columns, long style)
{
    auto* list = new wxTreeListCtrl(holder, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator,
                                    wxTreeListCtrlNameStr);
    list->SetWindowStyle(style);
    list->SetLineSpacing(5);
    sizer->Add(list, 0, wxEXPAND, 0);

    for (const ListColumn& column : columns)
        list->AddColumn(column.title, 100, wxALIGN_LEFT, -1, true, false);
    for (size_t c = 0; c < columns.size(); ++c)
        SetColumnWidth(list, int(c), columns[c].width);
    list->SetColumnAlignment(0, wxALIGN_CENTER);
    list->SetMainColumn(0);
    list->Refresh();
    return list;
}

wxString KeyOf(const raz::wxTreeListCtrl* list, const wxTreeItemId& row, int keyColumn)
{
    if (!row.IsOk())
        return wxString();
    const wxString key = list->GetItemText(row, keyColumn);
    return key == _(L"0") ? wxString() : key;
}

wxString SelectedKey(const raz::wxTreeListCtrl* list, int keyColumn)
{
    return KeyOf(list, list->GetSelection(), keyColumn);
}

void EnableForSelectedRecord(const raz::wxTreeListCtrl* list, int keyColumn,
                             std::initializer_list<wxWindow*> commands)
{
    const bool onRecord = !SelectedKey(list, keyColumn).empty();
    for (wxWindow* command : commands)
        command->Enable(onRecord);
}

wxColour ShadeColour()
{
    return wxColour(240, 240, 240);
}

wxTreeItemId AppendNumberedRow(raz::wxTreeListCtrl* list, const wxTreeItemId& parent, size_t n)
{
    static const wxColour shade = ShadeColour();
    const wxTreeItemId row = list->AppendItem(parent, wxString::Format(wxS("%d"), int(n + 1)));
    if (n % 2)
        list->SetItemBackgroundColour(row, shade);
    return row;
}

void SelectRow(raz::wxTreeListCtrl* list, const wxTreeItemId& row)
{
    if (list->SelectItem(row, wxTreeItemId(), true))
        list->SetCurrentItem(row);
}

void RunEditorOnce(wxDialog* editor, bool recordGone)
{
    if (recordGone)
        ShowMessage(_(L"这一项已不在数据库中，列表将重新读取。"), editor->GetParent());
    else
        editor->ShowModal();
    editor->Destroy();
}

bool ConfirmDelete(const wxString& what, wxWindow* parent)
{
    return AskYesNo(_(L"确实删除'") + what + _(L"'? "), parent);
}

void PopupCommands(wxWindow* window, std::initializer_list<MenuCommand> commands, bool onRecord)
{
    wxMenu menu;
    for (const MenuCommand& command : commands)
        menu.Append(command.id, wxGetTranslation(command.text), wxEmptyString, wxITEM_NORMAL);
    for (const MenuCommand& command : commands)
        if (command.onRecord)
            menu.Enable(command.id, onRecord);
    window->PopupMenu(&menu);
}

void KeepSearchSideWidth(wxWindow* pane, wxSplitterWindow* splitter, int width)
{
    splitter->SetSashPosition(pane->GetSize().x - width, true);
    if (pane->GetAutoLayout())
        pane->Layout();
}

void RefillKeepingText(wxComboBox* combo, const wxArrayString& choices)
{
    const wxString shown = combo->GetValue();
    combo->Set(choices);
    combo->ChangeValue(shown);
}

void SelectListedChoice(wxComboBox* combo, const wxString& text)
{
    const int chosen = combo->FindString(text, true);
    if (chosen != wxNOT_FOUND)
        combo->SetSelection(chosen);
}

} // namespace listpane

// What the record lists have in common: the memo, plan, contact and
// income/expense panes and the contact editor's log page each list their
// records in a tree-list control under a hidden root, with the running
// number in column 0 and the record's key in a zero-width column, and offer
// new, modify and delete from buttons and from a pop-up menu.  These are the
// steps that are the same for every one of them; what a list shows, how it
// searches and what a delete takes with it stay with the list's own window.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/treebase.h>

class wxArrayString;
class wxComboBox;
class wxDialog;
class wxSizer;
class wxSplitterWindow;
class wxWindow;

// Declared only, so that the windows holding a list do not take in the
// tree-list control's names (they clash with the toolkit's own control).
namespace raz {
class wxTreeListCtrl;
}

namespace listpane {

// A flat list: no lines but between rows and columns, the root hidden.
long FlatListStyle();

struct ListColumn {
    wxString title;
    int width;
};

// Gives `column` of `list` `width` pixels, or as many more as its header
// needs to show its text whole: a translation may be longer than the
// Chinese header the width was chosen for.  A column of width 0 stays
// hidden.
void SetColumnWidth(raz::wxTreeListCtrl* list, int column, int width);

// Creates a list on `holder` and adds it to `sizer`, which fills the holder
// with it; the columns in order, each as wide as given or as its header
// needs (SetColumnWidth), the first (the running number) centred and the
// main column.
raz::wxTreeListCtrl* CreateList(wxWindow* holder, wxSizer* sizer,
                                const std::vector<ListColumn>& columns,
                                long style = FlatListStyle());

// The key of the record that `row` stands for: the text of its key column,
// or "" when the row stands for no stored record (no row, an empty key, or
// "0", the hidden root's).  Modify, delete and their menu items act only on
// a row with a key.
wxString KeyOf(const raz::wxTreeListCtrl* list, const wxTreeItemId& row, int keyColumn);
wxString SelectedKey(const raz::wxTreeListCtrl* list, int keyColumn);

// Enables `commands` (modify, delete, ...) exactly while the selected row
// has a key; new is never disabled.
void EnableForSelectedRecord(const raz::wxTreeListCtrl* list, int keyColumn,
                             std::initializer_list<wxWindow*> commands);

// Every second row is shaded in this colour, the first one not.
wxColour ShadeColour();

// Appends the row for the `n`-th record read (from 0) under `parent`: its
// running number, n + 1, as the text of column 0, shaded when n is odd.
wxTreeItemId AppendNumberedRow(raz::wxTreeListCtrl* list, const wxTreeItemId& parent, size_t n);

// Selects `row` alone and makes it the keyboard's current row, as a click
// on it would.  A reload selects a row this way, so that the first Down, Up
// or Return acts from it: the control's SelectItem leaves the current row
// where it was, which after a rebuild is nowhere, and the first key would
// only select the first row.
void SelectRow(raz::wxTreeListCtrl* list, const wxTreeItemId& row);

// Runs an editor for one modal run and destroys it.  The list is read again
// afterwards, whatever the user did in it.  An editor that found no stored
// record to show (`recordGone`: the row was deleted by another program on
// the file since the list was read) is not shown: the user is told at once,
// instead of being given a blank form that only its save would report.
void RunEditorOnce(wxDialog* editor, bool recordGone = false);
// The same for a record editor, which tells itself whether its record is
// gone (RecordGone()).
template <class Editor>
void RunEditorOnce(Editor* editor)
{
    RunEditorOnce(editor, editor->RecordGone());
}

// "确实删除'" + what + "'? " with Yes and No, asked by `parent`; true on Yes.
bool ConfirmDelete(const wxString& what, wxWindow* parent);

// One item of a list's pop-up menu: the command's id and its untranslated
// text; `onRecord` items are enabled only while a row with a key is
// selected, as the buttons for them are.
struct MenuCommand {
    int id;
    const wchar_t* text;
    bool onRecord;
};

// Pops up the menu of `commands` at the mouse pointer (the list sends its
// right click without a position); the chosen command reaches `window`'s
// event table.
void PopupCommands(wxWindow* window, std::initializer_list<MenuCommand> commands, bool onRecord);

// The size handler's step: moves the sash so that the search side on the
// right keeps `width` pixels, then lays the pane out.
void KeepSearchSideWidth(wxWindow* pane, wxSplitterWindow* splitter, int width);

// Gives a search combo new choices; what the field shows, typed or chosen,
// stays, since it is the search in force.
void RefillKeepingText(wxComboBox* combo, const wxArrayString& choices);

// Selects the choice exactly equal to `text`, if there is one.
void SelectListedChoice(wxComboBox* combo, const wxString& text);

} // namespace listpane

// Windows of the main window's panes under test: a frame shown at a size the
// window manager has settled, the rows of a pane's list read back as the
// user sees them, a row clicked, the events the list sends, its pop-up menu
// opened by a right click, the editor a command runs, a text pasted into a
// search field, a category search box against texts of any length, and
// where the focus is.
#pragma once

#include <dlfcn.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textentry.h>
#include <wx/treebase.h>
#include <wx/utils.h>

#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PopupScript.h"

namespace testsupport {

// Waits until the shown `frame` has `size` and is laid out at it.  The
// toolkit waits only a while for the window manager to tell the size of the
// frame's decorations before it shows the frame; told later (a loaded
// machine), it keeps the client size and grows the frame by them, and no
// request is left pending that would bring the frame back to `size`.  So
// while the frame stands settled at another size, the size is asked again.
inline void SettleAtSize(wxFrame* frame, const wxSize& size)
{
    EXPECT_TRUE(WaitUntil([&] {
        if (!WindowSettled(frame))
            return false;
        if (frame->GetSize() == size)
            return true;
        frame->SetSize(size);
        return false;
    })) << "the frame never settled at " << size.x << "x" << size.y << ", but at "
        << frame->GetSize().x << "x" << frame->GetSize().y;
}

// Shows `frame` and waits until it has `size` and is laid out at it: the
// window manager gives the frame its size a little later, after a first
// report of a tiny one.
inline void ShowAtSize(wxFrame* frame, const wxSize& size)
{
    frame->Show();
    SettleAtSize(frame, size);
    frame->SendSizeEvent();
    Flush();
}

// Resizes a shown frame and waits until the window manager has granted the
// size and the frame is laid out at it.
inline void ResizeAndSettle(wxFrame* frame, const wxSize& size)
{
    frame->SetSize(size);
    SettleAtSize(frame, size);
}

// The pane as the main window makes it, in a frame of `size` of its own,
// shown; `*frame` gets the frame, which the test destroys.
template <class Pane>
Pane* ShowPane(wxFrame** frame, const wxString& title, const wxSize& size)
{
    *frame = new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size);
    auto* pane = new Pane(*frame);
    ShowAtSize(*frame, size);
    return pane;
}

// The rows of a list under its hidden root, in list order.  (Templates, so
// the toolkit's control of the same name need not be kept apart here.)
template <class Tree>
std::vector<wxTreeItemId> ListRows(Tree* tree)
{
    std::vector<wxTreeItemId> rows;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextSibling(item))
        rows.push_back(item);
    return rows;
}

// The texts of `column` of the listed rows, in list order: "a,b,c" (",b,c"
// when the first is empty).
template <class Tree>
std::string ListedTexts(Tree* tree, int column)
{
    std::string text;
    bool first = true;
    for (const wxTreeItemId& item : ListRows(tree)) {
        text += (first ? "" : ",") + tree->GetItemText(item, column).utf8_string();
        first = false;
    }
    return text;
}

// The listed row whose `column` reads `text`; a failure when there is none.
template <class Tree>
wxTreeItemId RowWithText(Tree* tree, int column, const wxString& text)
{
    for (const wxTreeItemId& item : ListRows(tree))
        if (tree->GetItemText(item, column) == text)
            return item;
    ADD_FAILURE() << "no row " << text.utf8_string();
    return wxTreeItemId();
}

// The text of `column` of the selected row; empty when nothing is selected.
template <class Tree>
wxString SelectedText(Tree* tree, int column)
{
    const wxTreeItemId item = tree->GetSelection();
    return item.IsOk() ? tree->GetItemText(item, column) : wxString();
}

// A left click on the row `item`, as the pointer's press and release reach
// the list's tree window once the list is laid out: the list takes the
// focus, and the row the selection and the keyboard's current row.
template <class Tree>
void ClickRow(Tree* tree, const wxTreeItemId& item)
{
    auto* rows = tree->GetMainWindow();
    ASSERT_TRUE(WaitUntil([&] { return !rows->IsDirty(); })) << "the list was never laid out";
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(item, rect));
    const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(rows);
        event.SetId(rows->GetId());
        event.SetPosition(at);
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        rows->GetEventHandler()->ProcessEvent(event);
    }
}

// Answers the next modal run, which must be an `Editor`'s, with `drive`;
// the run ends then, if `drive` did not end it.
template <class Editor>
void DriveEditor(std::function<void(Editor&)> drive)
{
    Dialogs::Drive([drive](wxDialog& d) {
        auto* editor = dynamic_cast<Editor*>(&d);
        ASSERT_NE(editor, nullptr) << "not the editor expected: " << d.GetName().utf8_string();
        drive(*editor);
        if (editor->IsModal())
            editor->EndModal(1);
    });
}

// A list event as the tree-list control sends it: its id, the control as
// object.
template <class Tree>
void SendTreeEvent(Tree* tree, wxEventType type, const wxTreeItemId& item)
{
    wxTreeEvent event(type, tree->GetId());
    event.SetEventObject(tree);
    event.SetItem(item);
    tree->GetEventHandler()->ProcessEvent(event);
}

// Opens the pane's pop-up menu by a right click on `item` in its list (null:
// empty space) and chooses `choose` from it (0: nothing); returns the items
// offered, each with whether it was enabled.
template <class Tree>
std::vector<std::pair<wxString, bool>> RightClick(wxWindow* pane, Tree* tree,
                                                  const wxTreeItemId& item, int choose = 0)
{
    PopupScript script(pane);
    script.choose = choose;
    // The control selects what is under the pointer and makes it the
    // current row, or clears both, first.
    if (item.IsOk()) {
        tree->SelectItem(item);
    } else {
        tree->UnselectAll();
        SendTreeEvent(tree, wxEVT_TREE_SEL_CHANGED, wxTreeItemId());
    }
    tree->SetCurrentItem(item);
    SendTreeEvent(tree, wxEVT_TREE_ITEM_RIGHT_CLICK, item);
    EXPECT_TRUE(script.opened);
    return script.items;
}

// Pastes `text` into `field` at its end, as the user's paste reaches it: GTK
// inserts it at the caret and reports the change.  Whatever the field does
// about it is done by the next idle time.
inline void PasteInto(wxTextEntry* field, const wxString& text)
{
    field->SetInsertionPointEnd();
    field->WriteText(text);
    Flush();
}

// A pane's category search box against texts of any length.  A category
// pasted far past the search fields' `limit` is cut to it, as the other
// fields' texts are, and searched without an error (the database refuses a
// pattern that long).  `stored`, a longer category stored by the editor and
// chosen from the box's list, shows and is searched whole.  Either search
// lists `found` alone, as `listed` reads the pane's list back.
inline void CheckCategoryBoxLimit(wxComboBox* box, wxButton* query, size_t limit,
                                  const wxString& stored,
                                  const std::function<std::string()>& listed,
                                  const std::string& found)
{
    PasteInto(box, wxString(L'长', 20000));
    EXPECT_EQ(box->GetValue().length(), limit);
    Click(query);
    EXPECT_TRUE(Dialogs::Seen().empty());
    EXPECT_EQ(listed(), found);

    Choose(box, box->FindString(stored, true));
    Flush();
    EXPECT_EQ(box->GetValue(), stored);
    Click(query);
    EXPECT_EQ(listed(), found);
    EXPECT_EQ(box->GetValue(), stored);
}

// The widget that has the focus within `frame`.  Asked of GTK itself: the
// toolkit's FindFocus answers only while the frame is the active window,
// which another test's window may take meanwhile.
inline void* FocusIn(wxWindow* frame)
{
    using GetFocus = void* (*)(void*);
    static const auto getFocus =
        reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    return getFocus ? getFocus(frame->GetHandle()) : nullptr;
}

} // namespace testsupport

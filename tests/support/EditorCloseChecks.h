// The close protocol that every record editor shares, run through one editor
// class: a close request (the close box, Escape, or the main window's
// shut-down) on an unchanged record ends the modal run; on a changed one the
// user is asked "是否保存更改？", and Yes saves and ends with 0, No ends with
// 1, Cancel keeps the editor open and the close request fails.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"

namespace testsupport {

// How a test asks an open editor to close, as the user would; true when it
// closed.
template <class Editor>
using CloseRequest = std::function<bool(Editor&)>;

// The close box.
template <class Editor>
bool CloseBox(Editor& editor)
{
    return editor.Close(false);
}

// Escape typed with the focus in `field`, as the display delivers it: the
// fields of a dialog without a Cancel button, a rich-text body among them,
// would keep the key to themselves.
template <class Editor>
CloseRequest<Editor> EscapeIn(const std::function<wxWindow*(Editor&)>& field)
{
    return [field](Editor& editor) {
        field(editor)->SetFocus();
        TypeEscape(&editor);
        return !editor.IsModal();
    };
}

// `make` builds a fresh editor on the given parent; the editor's public
// `m_modified` flag stands for the user's changes.
template <class Editor>
void CheckEditorCloseProtocol(const std::function<Editor*(wxWindow*)>& make, const wxString& name,
                              const wxString& title,
                              const CloseRequest<Editor>& request = CloseBox<Editor>)
{
    struct Case {
        const char* what;
        bool modified;
        int answer;  // to the question; 0: no question expected
        bool closes;
        int result;  // of the modal run when it closes
    };
    const Case cases[] = {
        {"unchanged", false, 0, true, 1},
        {"changed, Yes", true, wxID_YES, true, 0},
        {"changed, No", true, wxID_NO, true, 1},
        {"changed, Cancel", true, wxID_CANCEL, false, 0},
    };
    const int kEndedByTest = 99;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
        Editor* editor = make(owner);
        EXPECT_EQ(editor->GetName(), name);
        EXPECT_EQ(editor->GetTitle(), title);
        editor->m_modified = c.modified;

        bool closed = false;
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog& d) {
            closed = request(*editor);
            stillOpen = d.IsModal();
            if (stillOpen)
                d.EndModal(kEndedByTest);
        });
        if (c.answer)
            Dialogs::Answer(c.answer);
        const int result = editor->ShowModal();

        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(stillOpen, !c.closes);
        EXPECT_EQ(result, c.closes ? c.result : kEndedByTest);
        // Yes saved the changes; Cancel kept them for the user.
        if (c.answer == wxID_YES) {
            EXPECT_FALSE(editor->m_modified);
        }
        if (!c.closes) {
            EXPECT_TRUE(editor->m_modified);
        }
        const std::vector<wxString> messages = Dialogs::Messages();
        if (c.answer) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], wxString(L"是否保存更改？"));
            EXPECT_EQ(Dialogs::Seen().back().title, wxString(L"禄麦助理提醒您"));
        } else {
            EXPECT_TRUE(messages.empty());
        }
        editor->Destroy();
        owner->Destroy();
        Flush();
    }
}

}  // namespace testsupport

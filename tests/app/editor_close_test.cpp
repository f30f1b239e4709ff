// The close question of the record editors, on a bare dialog.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "app/EditorClose.h"
#include "tests/support/GuiTest.h"

using testsupport::Dialogs;

TEST(EditorClose, AnswersDecideBetweenSavingLeavingAndStaying)
{
    struct Case {
        const char* what;
        bool modified;
        int answer;  // 0: no question expected
        bool saves;  // what the save reports
        int saveCalls;
        bool closes;
        int result;
    };
    const Case cases[] = {
        {"unchanged", false, 0, true, 0, true, 1},
        {"Yes", true, wxID_YES, true, 1, true, 0},
        // A save that failed must not pass for one: the changes stay in
        // the open editor.
        {"Yes, save fails", true, wxID_YES, false, 1, false, 0},
        {"No", true, wxID_NO, true, 0, true, 1},
        {"Cancel", true, wxID_CANCEL, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        auto* editor = new wxDialog(nullptr, wxID_ANY, "editor");
        int saveCalls = 0;
        bool closed = false;
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog& d) {
            closed = ConfirmEditorClose(d, c.modified, [&] {
                ++saveCalls;
                return c.saves;
            });
            stillOpen = d.IsModal();
            if (stillOpen)
                d.EndModal(99);
        });
        if (c.answer)
            Dialogs::Answer(c.answer);
        const int result = editor->ShowModal();
        EXPECT_EQ(saveCalls, c.saveCalls);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(result, c.closes ? c.result : 99);
        EXPECT_EQ(Dialogs::Messages().size(), c.answer ? 1u : 0u);
        editor->Destroy();
        testsupport::Flush();
    }
}

TEST(EditorClose, EditorOutsideAModalRunIsHidden)
{
    auto* editor = new wxDialog(nullptr, wxID_ANY, "editor");
    editor->Show();
    EXPECT_TRUE(ConfirmEditorClose(*editor, false, [] { return true; }));
    EXPECT_FALSE(editor->IsShown());
    EXPECT_EQ(editor->GetReturnCode(), 1);
    editor->Destroy();
    testsupport::Flush();
}

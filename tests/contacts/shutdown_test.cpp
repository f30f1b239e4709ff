// The main window's shut-down with a changed contact editor that holds a
// changed entry editor, opened from the log page's 新建: the entry editor is
// asked first and goes (the log page destroys it and lists the log again),
// then the contact editor; 取消 at either keeps both editors, the program and
// the edits as they are.
#include "app/Database.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowTouchDialog.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/ControlDriver.h"

using testsupport::Click;
using testsupport::Dialogs;
using testsupport::Flush;

namespace {

class ContactShutdown : public mainwindow::Fixture {};

} // namespace

TEST_F(ContactShutdown, TheEntryEditorClosesBeforeTheContactEditor)
{
    Load(L"showtips=0\nsystray=0\n");
    Build();
    FellowRecord f;
    f.name = L"老王";
    wxString pk;
    ASSERT_TRUE(RunDatabaseAction(
        [&](wxSQLite3Database& db) { pk = FellowTable::Insert(db, f, wxDateTime::Today()); }));

    const struct {
        const char* what;
        int entryAnswer;
        int contactAnswer;  // 0: not asked
        bool ends;
    } cases[] = {
        {"entry kept", wxID_CANCEL, 0, false},
        {"entry dropped, contact kept", wxID_NO, wxID_CANCEL, false},
        {"both dropped", wxID_NO, wxID_NO, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        // As the contact pane opens it.
        auto* contact = new FellowDialog(frame, 1, pk);
        contact->m_nameText->SetValue(L"改了没存");
        bool entryOpen = false;
        bool contactOpen = false;
        bool entryEditorLeft = true;
        Dialogs::Drive([&](wxDialog& contactWindow) {
            Dialogs::Drive([&](wxDialog& entryWindow) {
                auto* entry = dynamic_cast<FellowTouchDialog*>(&entryWindow);
                ASSERT_NE(entry, nullptr);
                entry->m_contactdescText->SetValue(L"也没存");
                Dialogs::Answer(c.entryAnswer);
                if (c.contactAnswer)
                    Dialogs::Answer(c.contactAnswer);
                frame->Shutdown();
                Flush();
                entryOpen = entryWindow.IsModal();
                if (entryOpen)
                    entryWindow.EndModal(99);
            });
            Click(contact->m_newButton);
            // The contact editor is asked once the entry editor's run is over.
            Flush();
            entryEditorLeft = wxWindow::FindWindowByName("wn_fellowtouch") != nullptr;
            contactOpen = contactWindow.IsModal();
            if (contactOpen)
                contactWindow.EndModal(99);
        });
        contact->ShowModal();
        contact->Destroy();
        Flush();

        EXPECT_EQ(entryOpen, c.entryAnswer == wxID_CANCEL);
        EXPECT_EQ(contactOpen, c.contactAnswer != wxID_NO);
        EXPECT_FALSE(entryEditorLeft);
        EXPECT_EQ(Dialogs::Messages().size(), c.contactAnswer ? 2u : 1u);
        EXPECT_EQ(mainwindow::CountMainFrames(), c.ends ? 0 : 1);
        if (!c.ends) {
            EXPECT_FALSE(frame->IsShuttingDown());
            EXPECT_TRUE(frame->IsShown());
        }
        // 否 and 取消 store nothing.
        int entries = -1;
        wxString name;
        ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            entries = db.ExecuteScalar("select count(*) from TFellowContact");
            wxSQLite3Statement st = db.PrepareStatement("select name from TFellow where pk = ?");
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow())
                name = rs.GetAsString(0);
        }));
        EXPECT_EQ(entries, 0);
        EXPECT_EQ(name, wxString(L"老王"));
    }
}

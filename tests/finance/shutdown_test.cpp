// The main window's shut-down asks an open entry editor to close: a changed
// entry that the user keeps (取消) or whose amount is refused stops it.
#include <wx/filefn.h>

#include "app/Database.h"
#include "finance/FinanceDialog.h"
#include "tests/app/MainWindowTest.h"

using testsupport::Dialogs;

namespace {

class FinanceShutdown : public mainwindow::Fixture {};

} // namespace

TEST_F(FinanceShutdown, AChangedEntryCanStopTheShutdown)
{
    Load(L"showtips=0\nsystray=0\n");
    Build();
    const struct {
        const char* what;
        const char* amount;
        std::vector<int> answers;  // the question's, then the amount message's
        bool databaseFails;
        bool ends;
        int rows;
    } cases[] = {
        {"cancel", "5", {wxID_CANCEL}, false, false, 0},
        {"yes, the amount refused", "-5", {wxID_YES, wxID_OK}, false, false, 0},
        // The entry could not be stored: closing would lose it.
        {"yes, the database failing", "5", {wxID_YES, wxID_OK}, true, false, 0},
        {"yes", "5", {wxID_YES}, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        auto* editor = new FinanceDialog(frame, 0, "");
        editor->m_amountText->SetValue(c.amount);
        bool shutDown = false;
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog& d) {
            for (int answer : c.answers)
                Dialogs::Answer(answer);
            if (c.databaseFails) {
                ASSERT_TRUE(wxRenameFile("razuzaza.db", "razuzaza.db.away"));
            }
            shutDown = frame->Shutdown();
            if (c.databaseFails) {
                ASSERT_TRUE(wxRenameFile("razuzaza.db.away", "razuzaza.db"));
            }
            stillOpen = d.IsModal();
            if (stillOpen)
                d.EndModal(99);
        });
        editor->ShowModal();
        editor->Destroy();
        EXPECT_EQ(Dialogs::Messages().size(), c.answers.size());
        EXPECT_EQ(shutDown, c.ends);
        EXPECT_EQ(stillOpen, !c.ends);
        // (A shut-down that goes on finishes once the editor's run is over.)
        EXPECT_EQ(frame->IsShuttingDown(), c.ends);
        int rows = -1;
        RunDatabaseAction([&](wxSQLite3Database& db) {
            rows = db.ExecuteScalar("select count(*) from TFinance");
        });
        EXPECT_EQ(rows, c.rows);
    }
    testsupport::Flush();
    EXPECT_EQ(mainwindow::CountMainFrames(), 0);
}

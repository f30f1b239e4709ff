// The reminder timer's check and today's reminders window: due tasks ring
// and show the window once; nothing due, or a window already up, does not.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "reminders/RemindingDialog.h"
#include "reminders/RemindingTimer.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/FakeSoundPlayer.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SkinScope.h"
#include "treelist/wxTreeListCtrl"

using testsupport::Click;
using testsupport::Dialogs;
using testsupport::FakeSoundPlayer;
using testsupport::Flush;
using testsupport::ProgramFolder;

namespace {

void AddTask(int reminding, const wxString& day, const wxString& time)
{
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st =
            db.PrepareStatement("insert into TPlan(title, parent, reminding, remindingday, remindingtime) "
                                "values('task', '', ?, ?, ?)");
        st.Bind(1, reminding);
        st.Bind(2, day);
        st.Bind(3, time);
        st.ExecuteUpdate();
    }));
}

size_t TaskRows()
{
    return g_remindingDialog->m_treeList->GetChildrenCount(g_remindingDialog->m_taskGroup, false);
}

wxString Today()
{
    return wxDateTime::Today().Format("%Y-%m-%d");
}

class Reminders : public testing::Test {
protected:
    void SetUp() override
    {
        GlobalConfig::m_remindingFile = "/snd/ring.wav";
        m_owner = new wxFrame(nullptr, wxID_ANY, "main");
        g_remindingDialog = new RemindingDialog(m_owner);
    }
    void TearDown() override
    {
        g_remindingDialog->Destroy();
        g_remindingDialog = nullptr;
        m_owner->Destroy();
        Flush();
    }
    testsupport::SkinScope m_skin;
    ProgramFolder m_folder;
    FakeSoundPlayer m_player;
    wxFrame* m_owner = nullptr;
};

}  // namespace

TEST_F(Reminders, NothingDueNeitherRingsNorShows)
{
    AddTask(0, Today(), "00:00:00");  // no reminder asked
    AddTask(1, Today(), "23:59:59");  // later today: now always has seconds 00
    AddTask(1, wxDateTime::Today().Add(wxDateSpan::Day()).Format("%Y-%m-%d"), "00:00:00");       // tomorrow
    AddTask(1, wxDateTime::Today().Subtract(wxDateSpan::Day()).Format("%Y-%m-%d"), "00:00:00");  // passed
    RemindingTimer timer;
    timer.Notify();
    EXPECT_TRUE(m_player.played.empty());
    EXPECT_TRUE(Dialogs::Seen().empty());
    EXPECT_FALSE(g_remindingDialog->IsShown());
}

TEST_F(Reminders, DueTaskRingsAndShowsTheWindowOnce)
{
    AddTask(1, Today(), "00:00:00");
    RemindingTimer timer;
    Dialogs::Drive([&](wxDialog& d) {
        EXPECT_EQ(d.GetName(), "wn_reminding");
        EXPECT_EQ(d.GetTitle(), wxString(L"今日提醒"));
        EXPECT_EQ(m_player.played, std::vector<wxString>{"/snd/ring.wav"});
        // A tick while the window is up only reloads it: a task due
        // meanwhile is listed, without a second sound or window.
        AddTask(1, Today(), "00:00:00");
        timer.Notify();
        EXPECT_EQ(m_player.played.size(), 1u);
        EXPECT_EQ(TaskRows(), 2u);
        Click(g_remindingDialog->m_closeButton);
    });
    timer.Notify();
    EXPECT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(g_remindingDialog->GetReturnCode(), 0);
    EXPECT_FALSE(g_remindingDialog->IsShown());
}

// GTK runs no timer callback again while it is still running, and the
// check that shows the window waits in it: the timer must start afresh for
// the open window to be refreshed every minute.
TEST_F(Reminders, TicksRefreshTheWindowTheyShowed)
{
    AddTask(1, Today(), "00:00:00");
    RemindingTimer timer;
    bool refreshed = false;
    Dialogs::Drive([&](wxDialog& d) {
        AddTask(1, Today(), "00:00:00");
        refreshed = testsupport::WaitUntil([&] { return TaskRows() == 2; });
        timer.Stop();
        Click(g_remindingDialog->m_closeButton);
    });
    // The window comes from a tick, as in the running program.
    timer.Start(100);
    testsupport::WaitUntil([&] { return Dialogs::Pending() == 0 && !g_remindingDialog->IsModal(); });
    timer.Stop();
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(m_player.played.size(), 1u);
}

TEST_F(Reminders, UnplayableSoundIsReportedAndTheWindowStillShows)
{
    AddTask(1, Today(), "00:00:00");
    m_player.playable = false;
    Dialogs::Answer(wxID_OK);
    Dialogs::Skip(0);
    RemindingTimer timer;
    timer.Notify();
    ASSERT_EQ(Dialogs::Seen().size(), 2u);
    EXPECT_EQ(Dialogs::Seen()[0].message, wxString(L"不能播放声音文件：/snd/ring.wav"));
    EXPECT_EQ(Dialogs::Seen()[1].name, "wn_reminding");
}

// As delivered, no sound is chosen: the reminder comes without a sound and
// without a message about a file that has no name.
TEST_F(Reminders, NoSoundChosenIsSilent)
{
    AddTask(1, Today(), "00:00:00");
    GlobalConfig::m_remindingFile.clear();
    Dialogs::Skip(0);
    RemindingTimer timer;
    timer.Notify();
    EXPECT_TRUE(m_player.played.empty());
    ASSERT_EQ(Dialogs::Seen().size(), 1u);
    EXPECT_EQ(Dialogs::Seen()[0].name, "wn_reminding");
}

// Ticks keep coming while the sound's message waits for the user; each must
// not stack another check, with its own message and window, on it.
TEST_F(Reminders, TickWhileACheckWaitsIsSkipped)
{
    AddTask(1, Today(), "00:00:00");
    m_player.playable = false;
    RemindingTimer timer;
    // Two ticks come inside the check's first modal run, as the toolkit
    // delivers them.
    class TicksInsideRuns : public wxModalDialogHook {
    public:
        explicit TicksInsideRuns(RemindingTimer& timer) : m_timer(timer) {}

    protected:
        int Enter(wxDialog*) override
        {
            if (m_runs++ == 0) {
                m_timer.Notify();
                m_timer.Notify();
            }
            return wxID_NONE;
        }
        void Exit(wxDialog*) override {}

    private:
        RemindingTimer& m_timer;
        int m_runs = 0;
    } ticks(timer);
    ticks.Register();
    Dialogs::Answer(wxID_OK);
    Dialogs::Skip(0);
    timer.Notify();
    ticks.Unregister();
    EXPECT_EQ(m_player.played.size(), 1u);
    ASSERT_EQ(Dialogs::Seen().size(), 2u);
    EXPECT_EQ(Dialogs::Seen()[0].message, wxString(L"不能播放声音文件：/snd/ring.wav"));
    EXPECT_EQ(Dialogs::Seen()[1].name, "wn_reminding");

    // Once the check is over, the next tick checks again.
    Dialogs::Answer(wxID_OK);
    Dialogs::Skip(0);
    timer.Notify();
    EXPECT_EQ(m_player.played.size(), 2u);
}

TEST_F(Reminders, CheckWithoutTheWindowDoesNothing)
{
    AddTask(1, Today(), "00:00:00");
    RemindingDialog* window = g_remindingDialog;
    g_remindingDialog = nullptr;
    RemindingTimer timer;
    timer.Notify();
    EXPECT_TRUE(m_player.played.empty());
    EXPECT_TRUE(Dialogs::Seen().empty());
    g_remindingDialog = window;
}

TEST_F(Reminders, CloseRequestEndsTheRunOrLeavesTheHiddenWindowHidden)
{
    EXPECT_TRUE(g_remindingDialog->Close(false));
    EXPECT_FALSE(g_remindingDialog->IsShown());
    bool closed = false;
    Dialogs::Drive([&](wxDialog& d) { closed = d.Close(false); });
    EXPECT_EQ(g_remindingDialog->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(closed);
}

// With the database failing, every tick reports the error; a tick that comes
// while that report is still open must not stack a second one on it.
TEST_F(Reminders, FailingLoadDoesNotStackErrorBoxes)
{
    ASSERT_TRUE(wxRemoveFile(m_folder.File("razuzaza.db")));

    // Runs the next tick inside the error box's modal run, as the timer does.
    class TickInsideBox : public wxModalDialogHook {
    public:
        int nested = 0;
        bool nestedResult = true;

    protected:
        int Enter(wxDialog*) override
        {
            if (nested++ == 0)
                nestedResult = g_remindingDialog->LoadReminders(wxDateTime::Today());
            return wxID_NONE;
        }
        void Exit(wxDialog*) override {}
    } hook;
    hook.Register();
    Dialogs::Answer(wxID_OK);
    const bool found = g_remindingDialog->LoadReminders(wxDateTime::Today());
    hook.Unregister();

    EXPECT_FALSE(found);
    EXPECT_EQ(hook.nested, 1);
    EXPECT_FALSE(hook.nestedResult);
    EXPECT_EQ(Dialogs::Seen().size(), 1u);

    // The next tick after the box was closed reports again.
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(g_remindingDialog->LoadReminders(wxDateTime::Today()));
    EXPECT_EQ(Dialogs::Seen().size(), 2u);
}

// Today's reminders window against a real encrypted database: the two
// groups and their numbered rows, the buttons and the pop-up menu, and what
// remind me later, clear, clear all and open leave in the tables.
#include <functional>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app/GlobalConfig.h"
#include "app/ListPane.h"
#include "contacts/FellowDialog.h"
#include "plans/PlanDialog.h"
#include "reminders/ReminderRules.h"
#include "reminders/RemindingDialog.h"
#include "tests/support/ControlDriver.h"
#include "tests/reminders/ReminderFixture.h"
#include "tests/support/PopupScript.h"
#include "tests/support/SkinScope.h"
#include "treelist/wxTreeListCtrl"

using namespace remindertest;
using testsupport::Click;
using testsupport::Dialogs;
using testsupport::Flush;
using testsupport::PopupScript;
using testsupport::ProgramFolder;
using testsupport::Tick;

namespace {

const wxString kAmountMessage = L"请输入 1 到 9999 之间的整数。";
const wxString kAlreadyOpen = L"这一项已经在编辑窗口中打开，请在那里查看或修改。";

wxString Today()
{
    return wxDateTime::Today().Format("%Y-%m-%d");
}

class Window : public testing::Test {
protected:
    void SetUp() override
    {
        m_owner = new wxFrame(nullptr, wxID_ANY, "main");
        g_remindingDialog = m_window = new RemindingDialog(m_owner);
    }
    void TearDown() override
    {
        g_remindingDialog = nullptr;
        m_window->Destroy();
        m_owner->Destroy();
        Flush();
    }

    wxTreeListCtrl* List() { return m_window->m_treeList; }

    // The tree as the user reads it, e.g. "提醒列表[生日提醒[甲],任务提醒[]]".
    std::string Outline() { return Outline(List()->GetRootItem()); }
    std::string Outline(const wxTreeItemId& item)
    {
        std::string text = Utf8(List()->GetItemText(item, RemindingDialog::ColumnTitle));
        if (List()->GetChildrenCount(item, false) == 0 && item != m_window->m_birthdayGroup &&
            item != m_window->m_taskGroup)
            return text;
        text += "[";
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = List()->GetFirstChild(item, cookie); child.IsOk();
             child = List()->GetNextSibling(child)) {
            if (text.back() != '[')
                text += ",";
            text += Outline(child);
        }
        return text + "]";
    }

    // Every cell of the reminder rows, tab-separated, in list order.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (const wxTreeItemId& group : {m_window->m_birthdayGroup, m_window->m_taskGroup}) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId item = List()->GetFirstChild(group, cookie); item.IsOk();
                 item = List()->GetNextSibling(item)) {
                std::string row;
                for (int c = 0; c < RemindingDialog::ColumnCount; ++c)
                    row += (c ? "\t" : "") + Utf8(List()->GetItemText(item, c));
                rows.push_back(row);
            }
        }
        return rows;
    }

    wxTreeItemId Row(const wxString& title)
    {
        for (wxTreeItemId item = List()->GetRootItem(); item.IsOk(); item = List()->GetNext(item))
            if (List()->GetItemText(item, RemindingDialog::ColumnTitle) == title)
                return item;
        ADD_FAILURE() << "no row " << Utf8(title);
        return wxTreeItemId();
    }

    wxString Selected()
    {
        const wxTreeItemId item = List()->GetSelection();
        return item.IsOk() ? List()->GetItemText(item, RemindingDialog::ColumnTitle) : wxString("none");
    }

    // Enabled state of 后再次提醒我, 打开项目, 清除, 全部清除, 关闭.
    std::vector<bool> Buttons()
    {
        return {m_window->m_remindLaterButton->IsEnabled(), m_window->m_openItemButton->IsEnabled(),
                m_window->m_clearButton->IsEnabled(), m_window->m_clearAllButton->IsEnabled(),
                m_window->m_closeButton->IsEnabled()};
    }

    void SendTree(wxEventType type, const wxTreeItemId& item)
    {
        wxTreeEvent event(type, List()->GetId());
        event.SetEventObject(List());
        event.SetItem(item);
        List()->GetEventHandler()->ProcessEvent(event);
    }

    // Loads at an injected moment ("Y-m-d H:M:S").
    bool LoadAt(const char* now)
    {
        const wxDateTime t = At(now);
        return m_window->LoadReminders(t.GetDateOnly(), t);
    }

    testsupport::SkinScope m_skin;
    ProgramFolder m_folder;
    wxFrame* m_owner = nullptr;
    RemindingDialog* m_window = nullptr;
};

const std::vector<bool> kOnReminder = {true, true, true, true, true};
const std::vector<bool> kOffReminder = {false, false, false, true, true};

} // namespace

TEST_F(Window, StartsWithTheRootAndTwoEmptyGroups)
{
    EXPECT_EQ(m_window->GetName(), "wn_reminding");
    EXPECT_EQ(m_window->GetTitle(), wxString(L"今日提醒"));
    EXPECT_FALSE(m_window->IsShown());
    // Every button in sight.
    EXPECT_GE(m_window->GetClientSize().x, m_window->GetSizer()->GetMinSize().x);
    EXPECT_EQ(m_window->GetSize().y, 400);
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[]]"));
    EXPECT_EQ(List()->GetItemText(m_window->m_birthdayGroup, RemindingDialog::ColumnKey), "0");
    EXPECT_EQ(List()->GetMainColumn(), int(RemindingDialog::ColumnTitle));
    const int widths[] = {0, 0, 270, 100, 0, 0, 0};
    for (int c = 0; c < RemindingDialog::ColumnCount; ++c)
        EXPECT_EQ(List()->GetColumnWidth(c), widths[c]) << c;
    EXPECT_EQ(m_window->m_amountCombo->GetValue(), "5");
    EXPECT_EQ(m_window->m_unitChoice->GetStringSelection(), wxString(L"分钟"));
    EXPECT_EQ(List()->GetMainWindow()->GetBackgroundColour(), *GlobalConfig::m_systemSkin->m_editBgColour);
    EXPECT_EQ(m_window->GetBackgroundColour(), *GlobalConfig::m_systemSkin->m_bgColour);
}

// Its buttons hold no Cancel, to which GTK's dialogs give Escape: the key
// ends the run as the close box does, and the window keeps its rows.
TEST_F(Window, EscapeEndsTheRunAsTheCloseBoxDoes)
{
    AddTask(L"写周报", 1, "2024-05-03", "09:00:00");
    ASSERT_TRUE(LoadAt("2024-05-03 10:00:00"));
    Dialogs::Drive([&](wxDialog& d) {
        testsupport::PressEscape(d);
        if (d.IsModal()) {
            ADD_FAILURE() << "still open after Escape";
            d.EndModal(99);
        }
    });
    EXPECT_EQ(m_window->ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(m_window->IsShown());
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[写周报]]"));
}

// 清除, 后再次提醒我 and 打开项目 (its editor saving the plan without the
// reminder) take the only row away and grey their own button out under the
// focus; GTK then gives the window's keys to no widget unless the focus
// moved on.  Escape, as the display delivers it, still ends the run.
TEST_F(Window, EscapeStillEndsTheRunOnceTheFocusedButtonGreysOut)
{
    const struct {
        wxButton* button;
        std::function<void()> meanwhile;  // what its command opens
    } cases[] = {
        {m_window->m_clearButton, {}},
        {m_window->m_remindLaterButton, {}},
        {m_window->m_openItemButton,
         [] {
             Dialogs::Drive([](wxDialog& d) {
                 auto* editor = dynamic_cast<PlanDialog*>(&d);
                 ASSERT_NE(editor, nullptr) << Utf8(d.GetName());
                 Tick(editor->m_reminding, false);
                 Click(editor->m_saveAndCloseButton);
             });
         }},
    };
    for (const auto& c : cases) {
        wxButton* const button = c.button;
        SCOPED_TRACE(Utf8(button->GetLabel()));
        AddTask(L"写周报", 1, Today(), "00:00:00");
        ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
        Dialogs::Drive([&](wxDialog& d) {
            // The focus is the shown window's: the window manager's answer
            // may hold the show up a while after the run began.
            ASSERT_TRUE(testsupport::WaitUntil([&] { return testsupport::WindowSettled(&d); }));
            button->SetFocus();
            ASSERT_EQ(wxWindow::FindFocus(), button);
            if (c.meanwhile)
                c.meanwhile();
            Click(button);
            EXPECT_FALSE(button->IsEnabled());
            EXPECT_EQ(Rows().size(), 0u);
            testsupport::TypeEscape(&d);
            if (d.IsModal()) {
                ADD_FAILURE() << "still open after Escape";
                d.EndModal(99);
            }
        });
        EXPECT_EQ(m_window->ShowModal(), wxID_CANCEL);
    }
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(Window, DueRowsAreNumberedUnderTheirGroups)
{
    AddContact(L"甲", "1990-05-03", 0, "2024-05-03", "11:00:00");
    AddContact(L"乙", "1990-05-03", 0, "2024-05-03");
    // 2024-05-03 is lunar 2024-03-25.
    const wxString lunar = AddContact(L"丙", "1990-03-25", 1, "2024-03-25", "09:00:00");
    const wxString task = AddTask(L"交报告", 1, "2024-05-03", "08:00:00");
    AddTask(L"开会", 1, "2024-05-03", "12:00:00");

    EXPECT_TRUE(LoadAt("2024-05-03 12:00:00"));
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[乙,丙,甲],任务提醒[交报告,开会]]"));
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], Utf8("2\t" + lunar + L"\t丙\t2024-05-03\tbirth\t2024-03-25\t09:00:00"));
    EXPECT_EQ(rows[3], Utf8("4\t" + task + L"\t交报告\t2024-05-03\ttask\t2024-05-03\t08:00:00"));
    EXPECT_EQ(rows[0].substr(0, 2), "1\t");
    EXPECT_EQ(rows[4].substr(0, 2), "5\t");
    EXPECT_TRUE(List()->IsExpanded(List()->GetRootItem()));
    EXPECT_TRUE(List()->IsExpanded(m_window->m_taskGroup));
    // The first birthday is selected.
    EXPECT_EQ(Selected(), wxString(L"乙"));
    EXPECT_EQ(Buttons(), kOnReminder);

    // A group row is no reminder.
    List()->SelectItem(m_window->m_taskGroup);
    EXPECT_EQ(Buttons(), kOffReminder);
    List()->SelectItem(List()->GetRootItem());
    EXPECT_EQ(Buttons(), kOffReminder);

    // Before the birthdays' minute only the task; it is then selected.
    EXPECT_TRUE(LoadAt("2024-05-03 08:59:59"));
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[乙],任务提醒[交报告]]"));
    EXPECT_EQ(Selected(), wxString(L"乙"));
    EXPECT_TRUE(TryDatabaseAction([](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TFellow"); },
                                  nullptr));
    EXPECT_TRUE(LoadAt("2024-05-03 08:59:59"));
    EXPECT_EQ(Selected(), wxString(L"交报告"));
    EXPECT_EQ(Rows()[0].substr(0, 2), "1\t");

    // Nothing due: the empty groups, nothing to act on.
    EXPECT_FALSE(LoadAt("2024-05-03 07:00:00"));
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[]]"));
    EXPECT_EQ(Selected(), "none");
    EXPECT_EQ(Buttons(), kOffReminder);
}

TEST_F(Window, PopupMenuOffersTheCommandsOfTheSelectedRow)
{
    const wxString task = AddTask(L"交报告", 1, Today(), "00:00:00");
    AddTask(L"开会", 1, Today(), "00:00:00");
    const std::vector<std::pair<wxString, bool>> onGroup = {
        {L"全部清除", true}, {L"清除", false}, {L"打开项目", false}, {L"再次提醒我", false}};
    const std::vector<std::pair<wxString, bool>> onReminder = {
        {L"全部清除", true}, {L"清除", true}, {L"打开项目", true}, {L"再次提醒我", true}};

    Dialogs::Drive([&](wxDialog& d) {
        auto rightClick = [&](const wxTreeItemId& item, int choose) {
            PopupScript script(&d);
            script.choose = choose;
            List()->SelectItem(item);
            SendTree(wxEVT_TREE_ITEM_RIGHT_CLICK, item);
            EXPECT_TRUE(script.opened);
            return script.items;
        };
        EXPECT_EQ(rightClick(m_window->m_taskGroup, 0), onGroup);
        EXPECT_EQ(rightClick(List()->GetRootItem(), 0), onGroup);
        // Chosen from the menu, clear runs as from its button.
        EXPECT_EQ(rightClick(Row(L"交报告"), RemindingDialog::ID_CLEAR), onReminder);
        EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[开会]]"));
        d.EndModal(0);
    });
    ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
    m_window->ShowModal();
    EXPECT_EQ(Column("TPlan", "reminding", task), "0");
}

TEST_F(Window, RemindLaterMovesTheSelectedReminder)
{
    const wxString task = AddTask(L"交报告", 1, Today(), "00:00:00");
    const wxString contact = AddContact(L"甲", "1990-01-01", 0, Today());
    ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));

    struct Case {
        const char* amount;
        int unit;
        long minutes;
    };
    const Case cases[] = {{"5", 0, 5}, {" 30 ", 1, 30 * 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        List()->SelectItem(Row(L"交报告"));
        m_window->m_amountCombo->SetValue(c.amount);
        m_window->m_unitChoice->SetSelection(c.unit);
        const wxDateTime before = wxDateTime::Now();
        Click(m_window->m_remindLaterButton);
        const wxDateTime after = wxDateTime::Now();
        // The clock may pass a minute's end during the click.
        const wxString stored = Reminder("TPlan", task);
        auto expected = [&](const wxDateTime& now) {
            const wxDateTime t = DelayedTime(now, c.minutes, DelayUnit::Minutes);
            return DelayedDayText(t, false) + " " + DelayedTimeText(t);
        };
        EXPECT_TRUE(stored == expected(before) || stored == expected(after)) << Utf8(stored);
        EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[甲],任务提醒[]]"));
        ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
        // Moved: not due now (the delay reaches past this minute).
        EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[甲],任务提醒[]]"));
        EXPECT_TRUE(TryDatabaseAction(
            [&](wxSQLite3Database& db) { PlanTable::MoveReminder(db, task, Today(), "00:00:00"); }, nullptr));
        ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
    }

    // Amounts that are no whole number from 1 up are refused with a word.
    for (const char* amount : {"-5", "abc", "", "0", "5x"}) {
        SCOPED_TRACE(amount);
        List()->SelectItem(Row(L"甲"));
        m_window->m_amountCombo->SetValue(amount);
        Dialogs::Answer(wxID_OK);
        Click(m_window->m_remindLaterButton);
        EXPECT_EQ(Dialogs::Messages().back(), kAmountMessage);
        EXPECT_EQ(Reminder("TFellow", contact), Today() + " NULL");
        EXPECT_EQ(Selected(), wxString(L"甲"));
    }
    // On a group row the command does nothing.
    m_window->m_amountCombo->SetValue("5");
    List()->SelectItem(m_window->m_birthdayGroup);
    Click(m_window->m_remindLaterButton);
    EXPECT_EQ(Reminder("TFellow", contact), Today() + " NULL");
    EXPECT_EQ(Dialogs::Seen().size(), 5u);
}

// The timer reloads the open window every minute.  A reload between the
// user's pick and the command must not move the pick: clear retires the
// reminder the user chose, from the button and from the pop-up menu alike.
TEST_F(Window, AReloadKeepsThePickedReminder)
{
    const wxString first = AddContact(L"甲", "1990-05-03", 0, "2024-05-03");
    const wxString picked = AddContact(L"乙", "1990-05-03", 0, "2024-05-03", "09:00:00");
    const wxString task = AddTask(L"交报告", 1, "2024-05-03", "08:00:00");
    ASSERT_TRUE(LoadAt("2024-05-03 12:00:00"));
    EXPECT_EQ(Selected(), wxString(L"甲"));

    List()->SelectItem(Row(L"乙"));
    ASSERT_TRUE(LoadAt("2024-05-03 12:01:00"));
    EXPECT_EQ(Selected(), wxString(L"乙"));
    EXPECT_EQ(Buttons(), kOnReminder);
    Click(m_window->m_clearButton);
    EXPECT_EQ(Reminder("TFellow", picked), "2025-05-03 NULL");
    EXPECT_EQ(Reminder("TFellow", first), "2024-05-03 NULL");

    // Reloaded while the pop-up menu is open, before the choice.
    Dialogs::Drive([&](wxDialog& d) {
        // The first menu of the run is only opened and closed: a choice in
        // it does not arrive under the headless display.
        {
            PopupScript warm(&d);
            SendTree(wxEVT_TREE_ITEM_RIGHT_CLICK, List()->GetSelection());
        }
        PopupScript script(&d);
        script.choose = RemindingDialog::ID_CLEAR;
        bool reloaded = false;
        auto reload = [&](wxMenuEvent& event) {
            event.Skip();
            if (!reloaded)
                reloaded = LoadAt("2024-05-03 12:02:00");
        };
        d.Bind(wxEVT_MENU_OPEN, reload);
        List()->SelectItem(Row(L"交报告"));
        SendTree(wxEVT_TREE_ITEM_RIGHT_CLICK, List()->GetSelection());
        d.Unbind(wxEVT_MENU_OPEN, reload);
        EXPECT_TRUE(script.opened);
        EXPECT_TRUE(reloaded);
        d.EndModal(0);
    });
    ASSERT_TRUE(LoadAt("2024-05-03 12:02:00"));
    m_window->ShowModal();
    EXPECT_EQ(Column("TPlan", "reminding", task), "0");
    EXPECT_EQ(Reminder("TFellow", first), "2024-05-03 NULL");

    // A picked reminder that is no longer due gives way to the first row.
    List()->SelectItem(Row(L"甲"));
    EXPECT_TRUE(TryDatabaseAction(
        [&](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TFellow where pk = " + first); },
        nullptr));
    EXPECT_FALSE(LoadAt("2024-05-03 12:03:00"));
    EXPECT_EQ(Selected(), "none");
}

// The birthdays that clearing could never retire (their day parsed as a
// Gregorian date) are cleared with the rest, on a day each is due.
TEST_F(Window, ClearAndClearAllRetireEveryRow)
{
    struct Contact {
        const char* birthday;
        int lunar;
        const char* day;
        const char* cleared;
    };
    struct Case {
        const char* now;
        std::vector<Contact> contacts;
    };
    const Case cases[] = {
        // 2024-04-08 is lunar 2024-02-30; the next second month has 29 days.
        {"2024-04-08 12:00:00",
         {{"1990-02-30", 1, "2024-02-30", "2025-02-29 NULL"}, {"1990-04-08", 0, "2024-04-08", "2025-04-08 NULL"}}},
        {"2024-02-29 12:00:00",
         {{"1980-02-29", 0, "2024-02-29", "2025-02-28 NULL"}, {"1990-01-20", 1, "2024-01-20", "2025-01-20 NULL"}}},
        // Lunar 2022-02-29 is 2022-03-31, in a common Gregorian year.
        {"2022-03-31 12:00:00", {{"1990-02-29", 1, "2022-02-29", "2023-02-29 NULL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const wxString day = At(c.now).Format("%Y-%m-%d");
        std::vector<wxString> contacts;
        for (const Contact& contact : c.contacts)
            contacts.push_back(AddContact(wxString::Format(L"人%zu", contacts.size()), contact.birthday,
                                          contact.lunar, contact.day));
        const wxString first = AddTask(L"一", 1, day, "08:00:00");
        const wxString second = AddTask(L"二", 1, day, "09:00:00");

        ASSERT_TRUE(LoadAt(c.now));
        ASSERT_EQ(Rows().size(), contacts.size() + 2);
        // One row.
        List()->SelectItem(Row(L"人0"));
        Click(m_window->m_clearButton);
        EXPECT_EQ(Rows().size(), contacts.size() + 1);
        EXPECT_EQ(Reminder("TFellow", contacts[0]), c.contacts[0].cleared);
        // The rest.
        Click(m_window->m_clearAllButton);
        EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[]]"));
        EXPECT_EQ(Buttons(), kOffReminder);
        for (size_t i = 0; i < contacts.size(); ++i)
            EXPECT_EQ(Reminder("TFellow", contacts[i]), c.contacts[i].cleared);
        for (const wxString& task : {first, second}) {
            EXPECT_EQ(Column("TPlan", "reminding", task), "0");
            EXPECT_EQ(Column("TPlan", "remindingday", task), day);
        }
        // Retired: not due again that day.
        EXPECT_FALSE(LoadAt(c.now));
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
}

TEST_F(Window, ClearOnAGroupRowDoesNothing)
{
    const wxString task = AddTask(L"交报告", 1, Today(), "00:00:00");
    ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
    List()->SelectItem(m_window->m_taskGroup);
    Click(m_window->m_clearButton);
    EXPECT_EQ(Column("TPlan", "reminding", task), "1");
    EXPECT_EQ(Rows().size(), 1u);
}

// A failed clear keeps its row and says why; clear all stops at that row.
TEST_F(Window, FailedClearKeepsTheRow)
{
    AddTask(L"交报告", 1, Today(), "00:00:00");
    AddTask(L"开会", 1, Today(), "00:00:00");
    ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
    ASSERT_TRUE(TryDatabaseAction(
        [](wxSQLite3Database& db) {
            db.ExecuteUpdate("create trigger no_clear before update on TPlan "
                             "when new.title = '开会' begin select raise(abort, 'refused'); end");
        },
        nullptr));
    Dialogs::Answer(wxID_OK);
    Click(m_window->m_clearAllButton);
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[开会]]"));
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(Dialogs::Messages()[0].Contains("refused"));
}

TEST_F(Window, OpenedPlanSavedWithoutItsReminderIsNoLongerListed)
{
    const wxString task = AddTask(L"交报告", 1, Today(), "00:00:00");
    AddTask(L"开会", 1, Today(), "00:00:00");
    ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
    List()->SelectItem(Row(L"交报告"));

    PlanDialog* editor = nullptr;
    Dialogs::Drive([&](wxDialog& d) {
        editor = dynamic_cast<PlanDialog*>(&d);
        ASSERT_NE(editor, nullptr) << Utf8(d.GetName());
        EXPECT_EQ(editor->GetPk(), task);
        EXPECT_EQ(editor->GetParent(), m_window);
        EXPECT_EQ(editor->m_title->GetValue(), wxString(L"交报告"));
        Tick(editor->m_reminding, false);
        Click(editor->m_saveAndCloseButton);
    });
    Click(m_window->m_openItemButton);
    EXPECT_EQ(Column("TPlan", "reminding", task), "0");
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[开会]]"));
    // The editor went with its run.
    Flush();
    EXPECT_EQ(wxWindow::FindWindowByName("wn_plan"), nullptr);

    // A double click opens the selected row as well; closed unchanged, the
    // reloaded list still has it.
    Dialogs::Drive([&](wxDialog& d) {
        auto* plan = dynamic_cast<PlanDialog*>(&d);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->m_title->GetValue(), wxString(L"开会"));
        Click(plan->m_closeButton);
    });
    SendTree(wxEVT_TREE_ITEM_ACTIVATED, Row(L"开会"));
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[开会]]"));
    Flush();
    EXPECT_EQ(wxWindow::FindWindowByName("wn_plan"), nullptr);
}

TEST_F(Window, OpenedContactSavedWithAnotherBirthdayIsNoLongerListed)
{
    const wxDateTime today = wxDateTime::Today();
    // Born in a leap year, so that any day, 29 February included, is a
    // birthday.
    const wxString birthday = wxString::Format("1992-%s", today.Format("%m-%d"));
    const wxString contact = AddContact(L"甲", birthday, 0, Today());
    ASSERT_TRUE(m_window->LoadReminders(today));

    // Closed without saving: still due.
    Dialogs::Drive([&](wxDialog& d) {
        auto* editor = dynamic_cast<FellowDialog*>(&d);
        ASSERT_NE(editor, nullptr) << Utf8(d.GetName());
        EXPECT_EQ(editor->GetParent(), m_window);
        EXPECT_EQ(editor->m_pk, contact);
        EXPECT_EQ(editor->m_isEdit, 1);
        EXPECT_EQ(editor->m_nameText->GetValue(), wxString(L"甲"));
        d.Close();
    });
    Click(m_window->m_openItemButton);
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[甲],任务提醒[]]"));
    Flush();
    EXPECT_EQ(wxWindow::FindWindowByName("wn_fellow"), nullptr);

    // The birthday moved to tomorrow: the editor writes its next reminder
    // day, and the reloaded list no longer has it.
    const wxDateTime tomorrow = today + wxDateSpan::Day();
    Dialogs::Drive([&](wxDialog& d) {
        auto* editor = dynamic_cast<FellowDialog*>(&d);
        ASSERT_NE(editor, nullptr);
        testsupport::Pick(editor->m_birthdayDate,
                          wxDateTime(tomorrow.GetDay(), tomorrow.GetMonth(), 1992));
        Click(editor->m_saveAndCloseButton);
    });
    SendTree(wxEVT_TREE_ITEM_ACTIVATED, Row(L"甲"));
    EXPECT_EQ(Reminder("TFellow", contact), tomorrow.Format("%Y-%m-%d") + " NULL");
    EXPECT_EQ(Outline(), Utf8(L"提醒列表[生日提醒[],任务提醒[]]"));
    Flush();
    EXPECT_EQ(wxWindow::FindWindowByName("wn_fellow"), nullptr);
}

// The reminders window comes up over any open dialog.  打开项目 on a record
// whose editor is open beneath it opens no second editor of it (the two
// would save over each other's changes) and says so; another record's
// editor opens as before.
TEST_F(Window, OpeningARecordWhoseEditorIsAlreadyOpenOpensNoSecondOne)
{
    const wxString birthday = wxString::Format("1992-%s", wxDateTime::Today().Format("%m-%d"));
    const wxString contact = AddContact(L"甲", birthday, 0, Today());
    AddContact(L"乙", birthday, 0, Today());
    const wxString plan = AddTask(L"交报告", 1, Today(), "00:00:00");
    AddTask(L"开会", 1, Today(), "00:00:00");
    struct Case {
        const char* what;
        std::function<wxDialog*(wxWindow*)> open;  // as the pane opens it
        const wchar_t* openRow;
        const wchar_t* otherRow;
    };
    const Case cases[] = {
        {"contact", [&](wxWindow* pane) { return new FellowDialog(pane, 1, contact); }, L"甲", L"乙"},
        {"plan", [&](wxWindow* pane) { return new PlanDialog(pane, 1, plan, wxString()); }, L"交报告",
         L"开会"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        Dialogs::Drive([&](wxDialog& editor) {
            ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
            Dialogs::Drive([&](wxDialog& reminders) {
                // The button, the pop-up menu's item and a double click.
                const std::function<void()> ways[] = {
                    [&] { Click(m_window->m_openItemButton); },
                    [&] {
                        wxCommandEvent menu(wxEVT_MENU, RemindingDialog::ID_OPEN_ITEM);
                        testsupport::Send(m_window, menu);
                    },
                    [&] { SendTree(wxEVT_TREE_ITEM_ACTIVATED, Row(c.openRow)); },
                };
                for (const auto& way : ways) {
                    List()->SelectItem(Row(c.openRow));
                    Dialogs::Answer(wxID_OK);
                    way();
                }
                List()->SelectItem(Row(c.otherRow));
                Dialogs::Drive([&](wxDialog& other) {
                    EXPECT_EQ(other.GetName(), editor.GetName());
                    EXPECT_NE(&other, &editor);
                    other.EndModal(1);
                });
                Click(m_window->m_openItemButton);
                reminders.EndModal(0);
            });
            m_window->ShowModal();
            editor.EndModal(1);
        });
        listpane::RunEditorOnce(c.open(m_owner));
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>(3, kAlreadyOpen));
        EXPECT_EQ(Dialogs::Pending(), 0u);
        Flush();
    }
}

// The reminders window comes up over an open editor.  What the user does to
// the editor's record there (清除, 全部清除, 后再次提醒我) is stored at once;
// the editor's later save of another field keeps it, for a plan and for a
// birthday alike.
TEST_F(Window, WhatTheWindowStoresOverAnOpenEditorOutlivesTheEditorsSave)
{
    const wxString birthday = wxString::Format("1992-%s", wxDateTime::Today().Format("%m-%d"));
    struct Action {
        const char* what;
        std::function<void()> act;
    };
    const Action actions[] = {
        {"clear", [&] { Click(m_window->m_clearButton); }},
        {"clear all", [&] { Click(m_window->m_clearAllButton); }},
        {"remind later",
         [&] {
             m_window->m_amountCombo->SetValue("30");
             Click(m_window->m_remindLaterButton);
         }},
    };
    for (const Action& action : actions) {
        for (bool contact : {true, false}) {
            SCOPED_TRACE(std::string(action.what) + (contact ? " contact" : " plan"));
            const wxString name = contact ? L"甲" : L"交报告";
            const wxString pk = contact ? AddContact(name, birthday, 0, Today())
                                        : AddTask(name, 1, Today(), "00:00:00");
            const char* table = contact ? "TFellow" : "TPlan";
            wxString stored;  // the reminder as the window left it
            Dialogs::Drive([&](wxDialog& editor) {
                ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
                Dialogs::Drive([&](wxDialog& reminders) {
                    List()->SelectItem(Row(name));
                    action.act();
                    reminders.EndModal(0);
                });
                m_window->ShowModal();
                stored = Reminder(table, pk) + " " +
                         (contact ? wxString("-") : Column("TPlan", "reminding", pk));
                if (auto* fellow = dynamic_cast<FellowDialog*>(&editor)) {
                    fellow->m_nicknameText->SetValue(L"小甲");
                    Click(fellow->m_saveAndCloseButton);
                } else if (auto* plan = dynamic_cast<PlanDialog*>(&editor)) {
                    plan->m_title->SetValue(L"交报告二稿");
                    Click(plan->m_saveAndCloseButton);
                }
                if (editor.IsModal()) {
                    ADD_FAILURE() << "the editor did not save";
                    editor.EndModal(1);
                }
            });
            if (contact)
                listpane::RunEditorOnce(new FellowDialog(m_owner, 1, pk));
            else
                listpane::RunEditorOnce(new PlanDialog(m_owner, 1, pk, wxString()));
            EXPECT_NE(stored, Today() + " NULL 1");
            EXPECT_NE(stored, Today() + " 00:00:00 1");
            EXPECT_EQ(Reminder(table, pk) + " " +
                          (contact ? wxString("-") : Column("TPlan", "reminding", pk)),
                      stored);
            EXPECT_EQ(Column(table, contact ? "nickname" : "title", pk),
                      contact ? wxString(L"小甲") : wxString(L"交报告二稿"));
            EXPECT_TRUE(Dialogs::Messages().empty());
            ASSERT_TRUE(TryDatabaseAction(
                [&](wxSQLite3Database& db) {
                    db.ExecuteUpdate(wxString("delete from ") + table);
                },
                nullptr));
            Flush();
        }
    }
}

// After 保存并新建 an editor shows a new, blank record: it is the editor of
// the record it shows, not of the one it saved, which 打开项目 then opens;
// once the new record is saved, 打开项目 on that one finds the editor.
TEST_F(Window, AnEditorAfterSaveAndNewCountsForTheRecordItShows)
{
    const wxDateTime today = wxDateTime::Today();
    const wxString birthday = wxString::Format("1992-%s", today.Format("%m-%d"));
    const wxString contact = AddContact(L"甲", birthday, 0, Today());
    const wxString plan = AddTask(L"交报告", 1, Today(), "00:00:00");
    struct Case {
        const char* what;
        std::function<wxDialog*(wxWindow*)> open;  // as the pane opens the saved record
        std::function<void(wxDialog&)> saveAndNew;
        std::function<void(wxDialog&)> saveNew;  // a new record, due today
        const wchar_t* savedRow;
        const wchar_t* newRow;
    };
    const Case cases[] = {
        {"contact", [&](wxWindow* pane) { return new FellowDialog(pane, 1, contact); },
         [](wxDialog& d) { Click(dynamic_cast<FellowDialog&>(d).m_saveAndNewButton); },
         [&](wxDialog& d) {
             auto& editor = dynamic_cast<FellowDialog&>(d);
             editor.m_nameText->SetValue(L"乙");
             testsupport::Pick(editor.m_birthdayDate,
                               wxDateTime(today.GetDay(), today.GetMonth(), 1992));
             Click(editor.m_saveButton);
         },
         L"甲", L"乙"},
        {"plan", [&](wxWindow* pane) { return new PlanDialog(pane, 1, plan, wxString()); },
         [](wxDialog& d) { Click(dynamic_cast<PlanDialog&>(d).m_saveAndNewButton); },
         [](wxDialog& d) {
             auto& editor = dynamic_cast<PlanDialog&>(d);
             editor.m_title->SetValue(L"开会");
             Tick(editor.m_reminding, true);
             editor.m_remindHour->SetSelection(0);
             Click(editor.m_saveButton);
         },
         L"交报告", L"开会"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        const auto openFromReminders = [&](const wchar_t* row, std::function<void()> then) {
            ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
            Dialogs::Drive([&](wxDialog& reminders) {
                List()->SelectItem(Row(row));
                then();
                Click(m_window->m_openItemButton);
                reminders.EndModal(0);
            });
            m_window->ShowModal();
        };
        Dialogs::Drive([&](wxDialog& editor) {
            c.saveAndNew(editor);
            openFromReminders(c.savedRow, [&] {
                Dialogs::Drive([&](wxDialog& other) {
                    EXPECT_EQ(other.GetName(), editor.GetName());
                    EXPECT_NE(&other, &editor);
                    other.EndModal(1);
                });
            });
            c.saveNew(editor);
            openFromReminders(c.newRow, [] { Dialogs::Answer(wxID_OK); });
            editor.EndModal(1);
        });
        listpane::RunEditorOnce(c.open(m_owner));
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{kAlreadyOpen});
        EXPECT_EQ(Dialogs::Pending(), 0u);
        Flush();
    }
}

// 打开项目 on a birthday whose contact another program deleted since the
// list was read: no blank editor, the user is told, and the list is read
// again.
TEST_F(Window, ARecordGoneSinceTheListWasReadIsReportedAndTheListReadAgain)
{
    const wxString birthday = wxString::Format("1992-%s", wxDateTime::Today().Format("%m-%d"));
    struct Case {
        const char* what;
        const char* table;
        int gone;             // which of the two records added below
        const wchar_t* row;   // its row
        const char* editor;   // its editor's window name
        const wchar_t* left;  // the list read again
    } const cases[] = {
        {"birthday", "TFellow", 0, L"甲", "wn_fellow", L"提醒列表[生日提醒[乙],任务提醒[交报告,开会]]"},
        {"plan", "TPlan", 1, L"交报告", "wn_plan", L"提醒列表[生日提醒[乙,甲],任务提醒[开会]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        const auto execute = [](const wxString& sql) {
            ASSERT_TRUE(TryDatabaseAction([&](wxSQLite3Database& db) { db.ExecuteUpdate(sql); },
                                          nullptr));
        };
        execute("delete from TFellow");
        execute("delete from TPlan");
        const wxString keys[] = {AddContact(L"甲", birthday, 0, Today()),
                                 AddTask(L"交报告", 1, Today(), "00:00:00")};
        AddContact(L"乙", birthday, 0, Today());
        AddTask(L"开会", 1, Today(), "00:00:00");
        ASSERT_TRUE(m_window->LoadReminders(wxDateTime::Today()));
        List()->SelectItem(Row(c.row));
        execute(wxString("delete from ") + c.table + " where pk = " + keys[c.gone]);
        Dialogs::Answer(wxID_OK);
        Click(m_window->m_openItemButton);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"这一项已不在数据库中，列表将重新读取。"});
        EXPECT_EQ(Outline(), Utf8(c.left));
        Flush();
        EXPECT_EQ(wxWindow::FindWindowByName(c.editor), nullptr);
    }
}

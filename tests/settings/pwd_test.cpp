// The password change dialog against the password row of a real database,
// and the changed password at the login of the real program.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/Password.h"
#include "settings/PwdDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SkinScope.h"

using testsupport::DialogLine;
using testsupport::Dialogs;
using testsupport::ProgramFolder;
using testsupport::ProgramRun;

namespace {

const wchar_t kMismatch[] = L"新密码和确认密码不一致，请重新输入";
const wchar_t kWrongOld[] = L"输入的旧密码不对！";
const wchar_t kChanged[] = L"密码修改成功！";

// Reaches the boxes and buttons the way a user would: through them.
class Pwd : public PwdDialog {
public:
    Pwd() : PwdDialog(nullptr) {}

    void Type(const wxString& oldPassword, const wxString& newPassword, const wxString& confirm)
    {
        m_oldPwdText->ChangeValue(oldPassword);
        m_newPwdText->ChangeValue(newPassword);
        m_confirmPwdText->ChangeValue(confirm);
    }
    std::vector<wxString> Typed() const
    {
        return {m_oldPwdText->GetValue(), m_newPwdText->GetValue(), m_confirmPwdText->GetValue()};
    }
    std::vector<wxTextCtrl*> Boxes() const { return {m_oldPwdText, m_newPwdText, m_confirmPwdText}; }
    void Save() { Click(m_saveAndCloseButton); }
    void Close() { Click(m_closeButton); }

private:
    static void Click(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
};

void StoreRow(const wxString& value)
{
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name='password'");
        st.Bind(1, value);
        st.ExecuteUpdate();
    }));
}

wxString StoredRow()
{
    wxString value;
    EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { value = ConfigTable::ReadPassword(db); }));
    return value;
}

int PasswordRows()
{
    int rows = -1;
    EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        rows = db.ExecuteScalar("select count(*) from TConfig where name = 'password'");
    }));
    return rows;
}

// The next dialog is the password dialog; `drive` works in it and must end
// it.  The message boxes it shows are expected after this.
void Drive(std::function<void(Pwd&)> drive)
{
    Dialogs::Drive([drive](wxDialog& d) { drive(static_cast<Pwd&>(d)); });
}

int ShowDialog()
{
    Pwd pwd;
    const int result = pwd.ShowModal();
    pwd.Destroy();
    return result;
}

class PasswordChange : public testing::Test {
protected:
    testsupport::SkinScope m_skin;
    ProgramFolder m_folder;
};

} // namespace

TEST_F(PasswordChange, RefusalsLeaveTheDialogOpenAndThePasswordAsItWas)
{
    struct Case {
        const char* name;
        wxString row;
        std::vector<wxString> typed;  // old, new, confirm
        const wchar_t* message;
    };
    const wxString hashed = HashPassword(L"Alt 密");
    const Case cases[] = {
        {"new and confirm differ in case", hashed, {L"Alt 密", "Neu", "neu"}, kMismatch},
        {"new and confirm differ in length", hashed, {L"Alt 密", "neu", "neu "}, kMismatch},
        {"both wrong: only the mismatch", hashed, {"falsch", "neu", "neu1"}, kMismatch},
        {"wrong old against a hashed row", hashed, {L"alt 密", "neu", "neu"}, kWrongOld},
        {"the hash itself is not the password", hashed, {hashed.Left(20), "neu", "neu"}, kWrongOld},
        {"wrong old against a plain row", L"Alt 密", {L"Alt 密 ", "neu", "neu"}, kWrongOld},
        {"empty old against a password", L"Alt 密", {"", "", ""}, kWrongOld},
        {"old typed where there is none", "", {"x", "neu", "neu"}, kWrongOld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::Reset();
        StoreRow(c.row);
        Drive([&](Pwd& pwd) {
            pwd.Type(c.typed[0], c.typed[1], c.typed[2]);
            pwd.Save();
            EXPECT_TRUE(pwd.IsModal());
            EXPECT_EQ(pwd.Typed(), c.typed);
            pwd.Close();
        });
        Dialogs::Answer(wxID_OK);
        EXPECT_EQ(ShowDialog(), 1);
        EXPECT_EQ(Dialogs::Messages(), (std::vector<wxString>{c.message}));
        EXPECT_EQ(StoredRow(), c.row);
    }

    // The mismatch is found before the database is opened: a database that
    // cannot be read adds no message of its own.
    Dialogs::Reset();
    m_folder.WriteFile("razuzaza.db", wxString('x', 4096));
    Drive([](Pwd& pwd) {
        pwd.Type("falsch", "neu", "neu1");
        pwd.Save();
        pwd.Close();
    });
    Dialogs::Answer(wxID_OK);
    EXPECT_EQ(ShowDialog(), 1);
    EXPECT_EQ(Dialogs::Messages(), (std::vector<wxString>{kMismatch}));
}

TEST_F(PasswordChange, TheNewPasswordIsStoredHashed)
{
    struct Case {
        const char* name;
        bool rowMissing;
        wxString row;
        std::vector<wxString> wrongFirst;  // old passwords refused before the right one
        wxString oldPassword, newPassword;
    };
    const Case cases[] = {
        {"from a hashed row", false, HashPassword(L"Alt 密"), {}, L"Alt 密", L"Neu 新"},
        // Older versions kept the password in plain text.
        {"from a plain-text row", false, L"Alt 密", {}, L"Alt 密", L"Neu 新"},
        {"wrong, then right", false, HashPassword("alt"), {"Alt", "alt "}, "alt", "neu"},
        {"from no password", false, "", {}, "", "neu"},
        {"to no password", false, HashPassword("alt"), {}, "alt", ""},
        {"to the longest", false, "", {}, "", "abcdefghijklmnopqrst"},
        // A database without the row reads as no password; the change puts
        // the row back instead of changing nothing.
        {"without the row", true, "", {}, "", "neu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::Reset();
        StoreRow(c.row);
        if (c.rowMissing) {
            ASSERT_TRUE(RunDatabaseAction(
                [](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TConfig where name = 'password'"); }));
        }
        Drive([&](Pwd& pwd) {
            for (const wxString& wrong : c.wrongFirst) {
                pwd.Type(wrong, c.newPassword, c.newPassword);
                pwd.Save();
                ASSERT_TRUE(pwd.IsModal());
            }
            pwd.Type(c.oldPassword, c.newPassword, c.newPassword);
            pwd.Save();
            if (pwd.IsModal()) {
                ADD_FAILURE() << "still open";
                pwd.Close();
            }
        });
        for (size_t i = 0; i <= c.wrongFirst.size(); ++i)
            Dialogs::Answer(wxID_OK);
        EXPECT_EQ(ShowDialog(), 0);
        std::vector<wxString> messages(c.wrongFirst.size(), kWrongOld);
        messages.push_back(kChanged);
        EXPECT_EQ(Dialogs::Messages(), messages);

        const wxString stored = StoredRow();
        EXPECT_EQ(PasswordRows(), 1);
        if (c.newPassword.empty()) {
            EXPECT_EQ(stored, "");
        } else {
            EXPECT_TRUE(IsPasswordHash(stored)) << stored;
            EXPECT_FALSE(stored.Contains(c.newPassword));
        }
        EXPECT_TRUE(PasswordMatches(c.newPassword, stored));
        EXPECT_FALSE(PasswordMatches(c.oldPassword, stored));
    }
}

TEST_F(PasswordChange, DatabaseTroubleChangesNothing)
{
    // The database fails the press and is well again by the time the user
    // has read the error.  When the stored password cannot be read, an
    // empty old password must not pass for it; when the new one cannot be
    // written, the old one stays.  Either way the dialog stays open, and the
    // right old password goes through on the next press.
    struct Case {
        const char* name;
        const char* breakIt;
        const char* mendIt;
        wxString typedOld;
        const char* error;
    };
    const Case cases[] = {
        {"reading fails", "alter table TConfig rename to TConfigAway",
         "alter table TConfigAway rename to TConfig", "", "no such table"},
        {"writing fails",
         "create trigger NoWrite before update on TConfig begin select raise(abort, 'not now'); end",
         "drop trigger NoWrite", "geheim", "not now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::Reset();
        const wxString before = HashPassword("geheim");
        StoreRow(before);
        ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { db.ExecuteUpdate(c.breakIt); }));
        Drive([&](Pwd& pwd) {
            pwd.Type(c.typedOld, "neu", "neu");
            pwd.Save();
            ASSERT_TRUE(pwd.IsModal());
            EXPECT_EQ(pwd.Typed(), (std::vector<wxString>{c.typedOld, "neu", "neu"}));
            EXPECT_EQ(StoredRow(), before);
            pwd.Type("geheim", "neu", "neu");
            pwd.Save();
            if (pwd.IsModal())
                pwd.Close();
        });
        Dialogs::Answer(wxID_OK, [&] {
            EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { db.ExecuteUpdate(c.mendIt); }));
        });
        Dialogs::Answer(wxID_OK);
        EXPECT_EQ(ShowDialog(), 0);
        const std::vector<wxString> messages = Dialogs::Messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[0].Contains(c.error)) << messages[0];
        EXPECT_EQ(messages[1], kChanged);
        EXPECT_TRUE(PasswordMatches("neu", StoredRow()));
    }
}

TEST_F(PasswordChange, CloseButtonChangesNothingAndBoxesHoldTwentyCharacters)
{
    const wxString before = HashPassword("alt");
    StoreRow(before);
    Drive([](Pwd& pwd) {
        for (wxTextCtrl* box : pwd.Boxes()) {
            for (char c = 'a'; c <= 'z'; ++c)
                box->WriteText(wxString(c));
            EXPECT_EQ(box->GetValue(), "abcdefghijklmnopqrst");
        }
        pwd.Close();
    });
    EXPECT_EQ(ShowDialog(), 1);
    EXPECT_EQ(StoredRow(), before);
    EXPECT_TRUE(Dialogs::Messages().empty());
}

// The real program, started after the change, asks for the login: the old
// password no longer opens it, the new one does.
TEST_F(PasswordChange, TheNewPasswordOpensTheProgram)
{
    // A plain-text row as older versions left it, and the login asked for.
    StoreRow("alt1");
    ASSERT_TRUE(RunDatabaseAction(
        [](wxSQLite3Database& db) { db.ExecuteUpdate("update TConfig set value=1 where name='needlogin'"); }));
    m_folder.WriteFile("razuzaza.ini", "showtips=0\n");

    Drive([](Pwd& pwd) {
        pwd.Type("alt1", "neu2", "neu2");
        pwd.Save();
        if (pwd.IsModal())
            pwd.Close();
    });
    Dialogs::Answer(wxID_OK);
    ASSERT_EQ(ShowDialog(), 0);

    ASSERT_TRUE(testsupport::InstallProgram(m_folder, RAZ_PROGRAM_BINARY));
    // The login window is shown for real and typed into; every other dialog
    // is answered unattended.
    ProgramRun run(m_folder, "/", {"RAZ_HEADLESS_SHOW=dialog"});
    const wxString caption = L"禄麦助理提醒您";
    const wxString login = DialogLine(L"登录", "", "dialog");
    const wxString refused = DialogLine(caption, L"密码不对！");
    ASSERT_TRUE(run.WaitForLine(login)) << run.Log();
    ASSERT_TRUE(run.FocusItsWindow()) << run.Log();

    wxUIActionSimulator keyboard;
    keyboard.Text("alt1");
    keyboard.Char(WXK_RETURN);
    ASSERT_TRUE(run.WaitForLine(refused)) << run.Log();
    EXPECT_TRUE(run.Running());

    for (int i = 0; i < 4; ++i)
        keyboard.Char(WXK_BACK);
    keyboard.Text("neu2");
    keyboard.Char(WXK_RETURN);
    ASSERT_TRUE(run.WaitForLine("running")) << run.Log();
    EXPECT_EQ(run.Lines(), (std::vector<wxString>{login, refused, DialogLine(caption, L"不能设置系统托盘图标"),
                                                  "running"}));
}

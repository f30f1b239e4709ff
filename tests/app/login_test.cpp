// The login window against the password row of a real database.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/Password.h"
#include "app/SplashDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SkinScope.h"

using testsupport::Dialogs;
using testsupport::ProgramFolder;

namespace {

// Reaches the controls the way a user would: through them.
class Login : public SplashDialog {
public:
    Login() : SplashDialog(nullptr) {}
    wxTextCtrl* Text() { return m_passwordText; }
    wxButton* LoginButton() { return m_loginButton; }
    wxButton* CloseButton() { return m_closeButton; }
    wxStaticBitmap* Picture() { return m_picture; }
};

void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void StorePassword(const wxString& value)
{
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name='password'");
        st.Bind(1, value);
        st.ExecuteUpdate();
    }));
}

wxString StoredPassword()
{
    wxString value;
    EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { value = ConfigTable::ReadPassword(db); }));
    return value;
}

class LoginWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxInitAllImageHandlers();
    }
    testsupport::SkinScope m_skin;

    // Runs the window modally: each attempt is typed and "登录(&L)" pressed;
    // every attempt but the last is expected to be refused with "密码不对！",
    // the last too when `expected` is not 0 (the window is then closed).
    int Attempt(const std::vector<wxString>& attempts, int expected = 0)
    {
        Dialogs::Drive([&](wxDialog& d) {
            auto& login = static_cast<Login&>(d);
            for (const wxString& typed : attempts) {
                login.Text()->ChangeValue(typed);
                Click(login.LoginButton());
                if (!login.IsModal())
                    return;
                // Refused: the window stays with the text as typed.
                EXPECT_EQ(login.Text()->GetValue(), typed);
            }
            Click(login.CloseButton());
        });
        const size_t refusals = expected == 0 ? attempts.size() - 1 : attempts.size();
        for (size_t i = 0; i < refusals; ++i)
            Dialogs::Answer(wxID_OK);
        Login login;
        const int result = login.ShowModal();
        login.Destroy();
        return result;
    }

    ProgramFolder folder;
};

} // namespace

TEST_F(LoginWindow, OnlyTheStoredPasswordLetsIn)
{
    struct Case {
        const char* name;
        wxString row;
        std::vector<wxString> attempts;
        int result;
    };
    const wxString hashed = HashPassword(L"Secret 密");
    const Case cases[] = {
        {"plain row, right at once", L"Secret 密", {L"Secret 密"}, 0},
        {"hashed row, right at once", hashed, {L"Secret 密"}, 0},
        {"wrong, case, trailing blank, then right", hashed,
         {L"nope", L"secret 密", L"Secret 密 ", L"", L"Secret 密"}, 0},
        {"plain row refuses the same", L"Secret 密", {L"secret 密", L"Secret 密 ", L"Secret 密"}, 0},
        {"the hash itself is not the password", hashed, {hashed.Left(20), L"Secret 密"}, 0},
        {"no password: empty box", L"", {L""}, 0},
        {"no password: typed text refused", L"", {L"x", L""}, 0},
        {"never right, then closed", hashed, {L"a", L"b"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::Reset();
        StorePassword(c.row);
        EXPECT_EQ(Attempt(c.attempts, c.result), c.result);
        size_t refusals = c.attempts.size() - (c.result == 0 ? 1 : 0);
        ASSERT_EQ(Dialogs::Messages().size(), refusals);
        for (const wxString& m : Dialogs::Messages())
            EXPECT_EQ(m, wxString(L"密码不对！"));
        EXPECT_EQ(Dialogs::Pending(), 0u);
    }
}

TEST_F(LoginWindow, MissingRowMeansNoPassword)
{
    ASSERT_TRUE(RunDatabaseAction(
        [](wxSQLite3Database& db) { db.ExecuteUpdate("delete from TConfig where name = 'password'"); }));
    EXPECT_EQ(Attempt({L"x", L""}), 0);
}

TEST_F(LoginWindow, UnreadablePasswordLetsNobodyIn)
{
    // A database that cannot be read: the error is shown, and even the empty
    // box no longer logs in; only closing is left.
    folder.WriteFile(wxS("razuzaza.db"), wxString('x', 4096));
    Dialogs::Answer(wxID_OK);
    Dialogs::Drive([](wxDialog& d) {
        auto& login = static_cast<Login&>(d);
        EXPECT_FALSE(login.Text()->IsEnabled());
        EXPECT_FALSE(login.LoginButton()->IsEnabled());
        Click(login.LoginButton());
        EXPECT_TRUE(login.IsModal());
        Click(login.CloseButton());
    });
    Login login;
    EXPECT_EQ(login.ShowModal(), 1);
    login.Destroy();
    ASSERT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_TRUE(Dialogs::Messages()[0].Contains("not a database")) << Dialogs::Messages()[0];
}

TEST_F(LoginWindow, CloseBoxEndsLikeTheCloseButton)
{
    Dialogs::Drive([](wxDialog& d) { d.Close(); });
    Login login;
    EXPECT_EQ(login.ShowModal(), wxID_CANCEL);
    login.Destroy();
}

TEST_F(LoginWindow, FormPictureLimitAndSkin)
{
    {
        Login login;
        EXPECT_TRUE(login.Picture()->GetBitmap().IsOk());  // bitmaps/splash.jpg
        EXPECT_EQ(login.GetTitle(), wxString(L"登录"));
        EXPECT_EQ(login.GetBackgroundColour(), wxColour(218, 231, 184));
        EXPECT_EQ(login.LoginButton()->GetBackgroundColour(), wxColour(218, 231, 184));
        EXPECT_EQ(login.CloseButton()->GetBackgroundColour(), wxColour(218, 231, 184));
        EXPECT_EQ(login.Text()->GetBackgroundColour(), wxColour(255, 255, 244));

        for (char c = 'a'; c <= 'z'; ++c)
            login.Text()->WriteText(wxString(c));
        EXPECT_EQ(login.Text()->GetValue(), "abcdefghijklmnopqrst");
        login.Destroy();
    }

    // Without its picture the window still works.
    ASSERT_TRUE(wxRemoveFile(folder.File("bitmaps/splash.jpg")));
    EXPECT_EQ(Attempt({L""}), 0);
}

TEST_F(LoginWindow, EnterInThePasswordBoxLogsIn)
{
    StorePassword(HashPassword("ab"));
    Dialogs::Drive([](wxDialog& d) {
        auto& login = static_cast<Login&>(d);
        login.Raise();
        login.Text()->SetFocus();
        wxUIActionSimulator sim;
        sim.Text("ab");
        sim.Char(WXK_RETURN);
    });
    Login login;
    EXPECT_EQ(login.ShowModal(), 0);
    login.Destroy();
}

TEST_F(LoginWindow, PasswordChangeStoresTheHashedForm)
{
    ASSERT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) { ConfigTable::WritePassword(db, L"新密码"); }));
    const wxString stored = StoredPassword();
    EXPECT_TRUE(IsPasswordHash(stored)) << stored;
    EXPECT_FALSE(stored.Contains(L"新密码"));
    EXPECT_EQ(Attempt({L"新密", L"新密码"}), 0);

    // Clearing the password leaves the row empty: no password.
    ASSERT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) { ConfigTable::WritePassword(db, ""); }));
    EXPECT_EQ(StoredPassword(), "");
}

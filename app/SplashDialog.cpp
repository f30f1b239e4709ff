#include "app/SplashDialog.h"

#include <wx/intl.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "app/Password.h"

SplashDialog::SplashDialog(wxWindow* parent)
    : UI_SplashDialog(parent, wxID_ANY, _(L"登录"), wxDefaultPosition, wxSize(-1, -1),
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxBORDER_NONE |
                          wxDIALOG_NO_PARENT)
{
    Centre(wxBOTH);
    m_passwordRead = RunDatabaseAction(
        [&](wxSQLite3Database& db) { m_password = ConfigTable::ReadPassword(db); });
    if (!m_passwordRead) {
        // Without the stored password nobody can be let in, not even with an
        // empty box (the error has been shown); only closing is left.
        m_password.clear();
        m_passwordText->Disable();
        m_loginButton->Disable();
    }
    ApplySkin();
}

void SplashDialog::ApplySkin()
{
    const SystemSkin& skin = *GlobalConfig::m_systemSkin;
    SetBackgroundColour(*skin.m_bgColour);
    m_closeButton->SetBackgroundColour(*skin.m_bgColour);
    m_loginButton->SetBackgroundColour(*skin.m_bgColour);
    m_passwordText->SetBackgroundColour(*skin.m_editBgColour);
}

void SplashDialog::OnLogin(wxCommandEvent&)
{
    if (!m_passwordRead)
        return;
    if (PasswordMatches(m_passwordText->GetValue(), m_password))
        EndModal(0);
    else
        ShowMessage(_(L"密码不对！"));
}

void SplashDialog::OnCloseButton(wxCommandEvent&)
{
    EndModal(1);
}

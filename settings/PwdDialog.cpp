#include "settings/PwdDialog.h"

#include <wx/intl.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/GlobalConfig.h"
#include "app/Messages.h"
#include "app/Password.h"

PwdDialog::PwdDialog(wxWindow* parent)
    : UI_PwdDialog(parent, wxID_ANY, _(L"修改密码"), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX, wxS("wn_pwd"))
{
    ApplySkin();
    CloseOnEscape(this);
}

void PwdDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

void PwdDialog::OnSaveAndClose(wxCommandEvent&)
{
    const wxString oldPassword = m_oldPwdText->GetValue();
    const wxString newPassword = m_newPwdText->GetValue();
    if (newPassword != m_confirmPwdText->GetValue()) {
        ShowMessage(_(L"新密码和确认密码不一致，请重新输入"));
        return;
    }

    // The stored password is read afresh on every press.  When it cannot be
    // read nothing is changed: taking it as empty would let an empty old
    // password replace a password nobody typed.
    wxString stored;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { stored = ConfigTable::ReadPassword(db); }))
        return;
    // Hashed, or plain text as older versions kept it: the login's own rule.
    if (!PasswordMatches(oldPassword, stored)) {
        ShowMessage(_(L"输入的旧密码不对！"));
        return;
    }

    if (!RunDatabaseAction([&](wxSQLite3Database& db) { ConfigTable::WritePassword(db, newPassword); }))
        return;
    ShowMessage(_(L"密码修改成功！"));
    EndModal(0);
}

void PwdDialog::OnCloseButton(wxCommandEvent&)
{
    EndModal(1);
}

#include "reminders/RemindingDialog.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"

RemindingDialog* g_remindingDialog = nullptr;

RemindingDialog::RemindingDialog(wxWindow* parent)
    : UI_RemindingDialog(parent, wxID_ANY, _(L"今日提醒"), wxDefaultPosition, wxSize(-1, 400),
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                         wxString(L"wn_reminding"))
{
    ApplySkin();
}

void RemindingDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool RemindingDialog::LoadReminders(wxDateTime day)
{
    if (m_loading)
        return m_lastResult;
    m_loading = true;
    int due = 0;
    const wxString now = wxDateTime::Now().Format("%H:%M:00");
    RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(
            "select count(*) from TPlan where reminding=? AND remindingday=? AND remindingtime<=?");
        st.Bind(1, 1);
        st.Bind(2, day.Format("%Y-%m-%d"));
        st.Bind(3, now);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (rs.NextRow())
            due = rs.GetInt(0);
    });
    m_loading = false;
    m_lastResult = due > 0;
    return m_lastResult;
}

void RemindingDialog::OnCloseButton(wxCommandEvent&)
{
    if (IsModal())
        EndModal(0);
}

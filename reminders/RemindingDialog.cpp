#include "reminders/RemindingDialog.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "plans/PlanTable.h"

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
    const wxDateTime now = wxDateTime::Now();
    const TimeOfDay time{now.GetHour(), now.GetMinute()};
    RunDatabaseAction([&](wxSQLite3Database& db) { due = PlanTable::CountDueReminders(db, day, time); });
    m_loading = false;
    m_lastResult = due > 0;
    return m_lastResult;
}

void RemindingDialog::OnCloseButton(wxCommandEvent&)
{
    if (IsModal())
        EndModal(0);
}

#include "reminders/FellowReminderTable.h"

namespace FellowReminderTable {

// The index on (birthdaytype, remindingday) serves each half of the `or`
// and the passed days' ranges alike.
const char* const DueStatement =
    "select pk,name,remindingday,remindingtime from TFellow "
    "where ((remindingday = ? AND birthdaytype = ?) OR (remindingday = ? AND birthdaytype = ?)) "
    "AND (remindingtime ISNULL OR remindingtime <= ?) order by remindingtime asc";
// An empty reminder day is no day: it is left alone.
const char* const PassedStatement =
    "select pk,birthday,birthdaytype,remindingday from TFellow "
    "where (birthdaytype = ? AND remindingday > '' AND remindingday < ?) "
    "OR (birthdaytype = ? AND remindingday > '' AND remindingday < ?)";
const char* const DaysStatement =
    "select pk,birthday,birthdaytype,remindingday from TFellow where pk = ?";
const char* const SetReminderStatement =
    "update TFellow set remindingday=?, remindingtime=? where pk = ?";

namespace {

BirthdayDays DaysAt(wxSQLite3ResultSet& rs)
{
    BirthdayDays days;
    days.pk = rs.GetAsString(0);
    days.birthday = rs.GetAsString(1);
    days.lunar = !rs.IsNull(2) && rs.GetInt(2) == 1;
    days.remindingDay = rs.GetAsString(3);
    return days;
}

} // namespace

void Due(wxSQLite3Database& db, const wxString& day, const wxString& lunarDay, const wxString& time,
         std::vector<BirthdayReminder>* rows)
{
    wxSQLite3Statement st = db.PrepareStatement(DueStatement);
    st.Bind(1, day);
    st.BindBool(2, false);
    // Beyond the lunar tables there is no lunar day to match (NULL matches
    // nothing, where the empty text would match rows without a day).
    if (lunarDay.empty())
        st.BindNull(3);
    else
        st.Bind(3, lunarDay);
    st.BindBool(4, true);
    st.Bind(5, time);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        rows->push_back({rs.GetAsString(0), rs.GetAsString(1), rs.GetAsString(2), rs.GetAsString(3)});
}

std::vector<BirthdayDays> Passed(wxSQLite3Database& db, const wxString& day, const wxString& lunarDay)
{
    std::vector<BirthdayDays> passed;
    wxSQLite3Statement st = db.PrepareStatement(PassedStatement);
    st.BindBool(1, false);
    st.Bind(2, day);
    st.BindBool(3, true);
    st.Bind(4, lunarDay);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        passed.push_back(DaysAt(rs));
    return passed;
}

bool Days(wxSQLite3Database& db, const wxString& pk, BirthdayDays* days)
{
    wxSQLite3Statement st = db.PrepareStatement(DaysStatement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    *days = DaysAt(rs);
    return true;
}

int SetReminder(wxSQLite3Database& db, const wxString& pk, const wxString& day, const wxString& time)
{
    wxSQLite3Statement st = db.PrepareStatement(SetReminderStatement);
    st.Bind(1, day);
    if (time.empty())
        st.BindNull(2);
    else
        st.Bind(2, time);
    st.Bind(3, pk);
    return st.ExecuteUpdate();
}

} // namespace FellowReminderTable

#include "app/ConfigTable.h"

#include <functional>

#include <wx/intl.h>

#include "app/Password.h"

namespace ConfigTable {

namespace {

// Writes the value that `bindValue` binds as parameter 1 into row `name`,
// inserting the row when there is none: a file that lost it (an older or
// damaged one) would otherwise take the change without a word, and start
// without a password or go on without one.
void WriteRow(wxSQLite3Database& db, const char* name,
              const std::function<void(wxSQLite3Statement&)>& bindValue)
{
    wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name = ?");
    bindValue(st);
    st.Bind(2, name);
    const int changed = st.ExecuteUpdate();
    st.Finalize();
    if (changed == 0) {
        wxSQLite3Statement insert = db.PrepareStatement("insert into TConfig(value, name) values(?, ?)");
        bindValue(insert);
        insert.Bind(2, name);
        insert.ExecuteUpdate();
    }
}

} // namespace

bool ReadNeedLogin(wxSQLite3Database& db)
{
    bool needLogin = false;
    wxSQLite3Statement st = db.PrepareStatement("select value from TConfig where name = 'needlogin'");
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        needLogin = rs.GetBool(0);
    return needLogin;
}

void WriteNeedLogin(wxSQLite3Database& db, bool needLogin)
{
    WriteRow(db, "needlogin", [&](wxSQLite3Statement& st) { st.BindBool(1, needLogin); });
}

wxString ReadPassword(wxSQLite3Database& db)
{
    wxSQLite3Statement st = db.PrepareStatement("select value from TConfig where name = 'password'");
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (rs.NextRow())
        return rs.GetAsString(0);
    return wxString();
}

void WritePassword(wxSQLite3Database& db, const wxString& plain)
{
    const wxString stored = HashPassword(plain);
    if (!plain.empty() && !IsPasswordHash(stored))
        throw wxSQLite3Exception(WXSQLITE_ERROR, _(L"无法生成密码的散列值，密码未保存"));
    WriteRow(db, "password", [&](wxSQLite3Statement& st) { st.Bind(1, stored); });
}

} // namespace ConfigTable

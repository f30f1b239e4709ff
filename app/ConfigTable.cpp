#include "app/ConfigTable.h"

#include <wx/intl.h>

#include "app/Password.h"

namespace ConfigTable {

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
    wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name = 'needlogin'");
    st.BindBool(1, needLogin);
    const int changed = st.ExecuteUpdate();
    st.Finalize();
    // A file that lost its row (an older or damaged one) would otherwise
    // take the choice without a word and start without a password.
    if (changed == 0) {
        wxSQLite3Statement insert = db.PrepareStatement("insert into TConfig(name, value) values('needlogin', ?)");
        insert.BindBool(1, needLogin);
        insert.ExecuteUpdate();
    }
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
    wxSQLite3Statement st = db.PrepareStatement("update TConfig set value=? where name = 'password'");
    st.Bind(1, stored);
    const int changed = st.ExecuteUpdate();
    st.Finalize();
    // A database that lost its row would otherwise take the change without
    // a word and go on without a password.
    if (changed == 0) {
        wxSQLite3Statement insert = db.PrepareStatement("insert into TConfig(name, value) values('password', ?)");
        insert.Bind(1, stored);
        insert.ExecuteUpdate();
    }
}

} // namespace ConfigTable

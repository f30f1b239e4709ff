#include "app/RowValues.h"

#include <wx/wxsqlite3.h>

ColumnValue ColumnValue::Integer(long long number)
{
    ColumnValue value;
    value.m_kind = Kind::Integer;
    value.m_number = number;
    return value;
}

ColumnValue ColumnValue::TextOrNull(const wxString& text)
{
    return text.empty() ? ColumnValue() : ColumnValue(text);
}

bool ColumnValue::operator==(const ColumnValue& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Text:
        return m_text == other.m_text;
    case Kind::Integer:
        return m_number == other.m_number;
    }
    return false;
}

void ColumnValue::Bind(wxSQLite3Statement& st, int index) const
{
    switch (m_kind) {
    case Kind::Null:
        st.BindNull(index);
        break;
    case Kind::Text:
        st.Bind(index, m_text);
        break;
    case Kind::Integer:
        st.Bind(index, wxLongLong(m_number));
        break;
    }
}

void RowValues::Set(const char* column, const ColumnValue& value)
{
    for (auto& entry : m_columns)
        if (entry.first == column) {
            entry.second = value;
            return;
        }
    m_columns.emplace_back(column, value);
}

bool RowValues::Has(const char* column) const
{
    return Find(column) != nullptr;
}

const ColumnValue* RowValues::Find(const std::string& column) const
{
    for (const auto& entry : m_columns)
        if (entry.first == column)
            return &entry.second;
    return nullptr;
}

wxString RowValues::ColumnList() const
{
    wxString names;
    for (size_t i = 0; i < m_columns.size(); ++i)
        names += (i ? "," : "") + wxString::FromUTF8(m_columns[i].first);
    return names;
}

wxString RowValues::Parameters() const
{
    wxString marks;
    for (size_t i = 0; i < m_columns.size(); ++i)
        marks += i ? ",?" : "?";
    return marks;
}

int RowValues::Bind(wxSQLite3Statement& st, int first) const
{
    for (const auto& entry : m_columns)
        entry.second.Bind(st, first++);
    return first;
}

RowValues RowValues::Changed(const RowValues& before, const RowValues& now)
{
    RowValues changed;
    for (const auto& entry : now.m_columns) {
        const ColumnValue* old = before.Find(entry.first);
        if (old == nullptr || *old != entry.second)
            changed.m_columns.push_back(entry);
    }
    return changed;
}

wxString InsertRow(wxSQLite3Database& db, const char* table, const RowValues& columns)
{
    wxSQLite3Statement st = db.PrepareStatement("insert into " + wxString::FromUTF8(table) + "(" +
                                                columns.ColumnList() + ") values(" +
                                                columns.Parameters() + ")");
    columns.Bind(st);
    st.ExecuteUpdate();
    return db.GetLastRowId().ToString();
}

int UpdateRow(wxSQLite3Database& db, const char* table, const RowValues& columns,
              const wxString& pk)
{
    const wxString name = wxString::FromUTF8(table);
    if (columns.Empty()) {
        wxSQLite3Statement st = db.PrepareStatement("select count(*) from " + name + " where pk = ?");
        st.Bind(1, pk);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        return rs.NextRow() ? rs.GetInt(0) : 0;
    }
    wxString sql = "update " + name + " set ";
    for (size_t i = 0; i < columns.Size(); ++i)
        sql += (i ? "," : "") + wxString::FromUTF8(columns.Column(i)) + "=?";
    sql += " where pk = ?";
    wxSQLite3Statement st = db.PrepareStatement(sql);
    st.Bind(columns.Bind(st), pk);
    return st.ExecuteUpdate();
}

#include "finance/FinanceTable.h"

#include "calendar/LunarCalendar.h"

namespace FinanceTable {

const char* const LoadStatement =
    "select whichday,type,category,value,desc from TFinance where pk = ?";
const char* const CategoryStatement = "select distinct category from TFinance limit 30";
// Its columns in the order of Columns().
const char* const InsertStatement =
    "insert into TFinance(whichday,type,category,value,desc) values(?,?,?,?,?)";
const char* const DeleteStatement = "delete from TFinance where pk = ?";

// The pane's list.  Every search text is a pattern bound as a value; a NULL
// type or category counts as empty, so such a row is listed when nothing is
// searched.  Within one day, entries come in the order they were made.
const char* const ListStatement =
    "select pk,whichday,type,category,value,desc from TFinance "
    "where ifnull(category,'') like ?";
const char* const ListTypeFirst = " and (ifnull(type,'') like ?";
const char* const ListTypeMore = " or ifnull(type,'') like ?";
const char* const ListTypeEnd = ")";
const char* const ListFromDay = " and whichday >= ?";
const char* const ListToDay = " and whichday <= ?";
const char* const ListOrder = " order by whichday asc, pk asc";

const ChoiceList& Types()
{
    static const ChoiceList types{L"收入", L"支出"};
    return types;
}

const ChoiceList& CategoryDefaults()
{
    static const ChoiceList defaults{L"电费",     L"水费",   L"煤气费", L"管理费", L"固定电话",
                                     L"手机费",   L"买衣服", L"买家电", L"买家私", L"其他"};
    return defaults;
}

namespace {

// "%收入%": the type contains it, as the search has always matched.
wxString Contains(const wxString& text)
{
    return wxS("%") + text + wxS("%");
}

} // namespace

wxString FormatDay(const wxDateTime& day)
{
    return wxString::Format("%04d-%02d-%02d", day.GetYear(), int(day.GetMonth()) + 1,
                            int(day.GetDay()));
}

wxDateTime ParseDay(const wxString& text)
{
    wxDateTime day;
    wxString::const_iterator end;
    if (!day.ParseFormat(text, "%Y-%m-%d", &end) || end != text.end())
        return wxInvalidDateTime;
    return day.GetDateOnly();
}

void MonthOf(const wxDateTime& day, wxDateTime* first, wxDateTime* last)
{
    const int year = day.GetYear();
    const wxDateTime::Month month = day.GetMonth();
    *first = wxDateTime(1, month, year);
    *last = wxDateTime(SolarMonthDays(uint16_t(year), uint16_t(int(month) + 1)), month, year);
}

IncomeRule::IncomeRule() : m_forms(Types().Forms(TypeIncome)) {}

bool Load(wxSQLite3Database& db, const wxString& pk, FinanceRecord* entry)
{
    wxSQLite3Statement st = db.PrepareStatement(LoadStatement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    entry->day = rs.IsNull(0) ? wxInvalidDateTime : ParseDay(rs.GetAsString(0));
    entry->type = rs.GetAsString(1);
    entry->category = rs.GetAsString(2);
    entry->amount = rs.GetAsString(3);
    entry->desc = rs.GetAsString(4);
    return true;
}

wxArrayString Categories(wxSQLite3Database& db)
{
    return CategoryChoices(db, CategoryStatement, CategoryDefaults());
}

wxString Insert(wxSQLite3Database& db, const FinanceRecord& entry)
{
    wxSQLite3Statement st = db.PrepareStatement(InsertStatement);
    Columns(entry).Bind(st);
    st.ExecuteUpdate();
    return db.GetLastRowId().ToString();
}

RowValues Columns(const FinanceRecord& entry)
{
    RowValues columns;
    columns.Set("whichday", entry.day.IsValid() ? ColumnValue(FormatDay(entry.day)) : ColumnValue());
    columns.Set("type", entry.type);
    columns.Set("category", entry.category);
    columns.Set("value", entry.amount);
    columns.Set("desc", entry.desc);
    return columns;
}

int Update(wxSQLite3Database& db, const RowValues& columns, const wxString& pk)
{
    return UpdateRow(db, "TFinance", columns, pk);
}

int Delete(wxSQLite3Database& db, const wxString& pk)
{
    wxSQLite3Statement st = db.PrepareStatement(DeleteStatement);
    st.Bind(1, pk);
    return st.ExecuteUpdate();
}

void List(wxSQLite3Database& db, const FinanceFilter& filter, std::vector<FinanceListRow>* rows)
{
    // A type from the list matches whichever language the entry was saved
    // under; a text outside the list is searched for as it is.
    const wxArrayString typeForms =
        filter.type.empty() ? wxArrayString() : Types().SearchForms(filter.type);

    wxString sql = ListStatement;
    for (size_t i = 0; i < typeForms.size(); ++i)
        sql += i == 0 ? ListTypeFirst : ListTypeMore;
    if (!typeForms.empty())
        sql += ListTypeEnd;
    if (filter.fromDay.IsValid())
        sql += ListFromDay;
    if (filter.toDay.IsValid())
        sql += ListToDay;
    sql += ListOrder;

    wxSQLite3Statement st = db.PrepareStatement(sql);
    int p = 1;
    st.Bind(p++, Contains(filter.category));
    for (const wxString& form : typeForms)
        st.Bind(p++, Contains(form));
    if (filter.fromDay.IsValid())
        st.Bind(p++, FormatDay(filter.fromDay));
    if (filter.toDay.IsValid())
        st.Bind(p++, FormatDay(filter.toDay));

    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        FinanceListRow row;
        row.pk = rs.GetAsString(0);
        row.day = rs.GetAsString(1);
        row.type = rs.GetAsString(2);
        row.category = rs.GetAsString(3);
        row.amount = rs.GetAsString(4);
        row.desc = rs.GetAsString(5);
        rows->push_back(std::move(row));
    }
}

} // namespace FinanceTable

#include "memos/MemoTable.h"

namespace MemoTable {

const char* const LoadStatement =
    "select title,desc,beginday,category,createtime,desc_text from TMemo where pk = ?";
// Its columns in the order of Columns().
const char* const InsertStatement =
    "insert into TMemo(title,desc,beginday,category,desc_text,createtime) values(?,?,?,?,?,?)";
const char* const CategoryStatement = "select distinct category from TMemo limit 30";
const char* const DeleteStatement = "delete from TMemo where pk = ?";

namespace {

// The pane's list.  The texts are patterns bound as values; a NULL column
// counts as empty, so such a row is listed when nothing is searched.  The
// summary is cut in the query, so a long body's text is never carried whole.
const char* const ListStatement =
    "select pk,title,substr(ifnull(desc_text,''),1,?),category,beginday,createtime from TMemo "
    "where ifnull(title,'') like ? and ifnull(desc_text,'') like ? "
    "and (ifnull(category,'') like ?";
const char* const ListCategoryForm = " or ifnull(category,'') like ?";
const char* const ListCategoryEnd = ")";
const char* const ListFromDay = " and beginday >= ?";
const char* const ListToDay = " and beginday <= ?";
const char* const ListOrder = " order by beginday asc, createtime asc";

// The XML declaration a document starts with; not a user-visible text.
const char* const DocumentPrefix = "<?xml";

wxDateTime DayAt(wxSQLite3ResultSet& rs, int column)
{
    return rs.IsNull(column) ? wxInvalidDateTime : stored::ParseDay(rs.GetAsString(column));
}

TimeOfDay TimeAt(wxSQLite3ResultSet& rs, int column)
{
    return rs.IsNull(column) ? TimeOfDay() : stored::ParseTime(rs.GetAsString(column));
}

} // namespace

bool Load(wxSQLite3Database& db, const wxString& pk, MemoRecord* memo)
{
    wxSQLite3Statement st = db.PrepareStatement(LoadStatement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    memo->title = rs.GetAsString(0);
    memo->desc = rs.GetAsString(1);
    memo->beginDay = DayAt(rs, 2);
    memo->category = rs.GetAsString(3);
    memo->createTime = TimeAt(rs, 4);
    memo->descText = rs.GetAsString(5);
    return true;
}

wxString Insert(wxSQLite3Database& db, const MemoRecord& memo)
{
    wxSQLite3Statement st = db.PrepareStatement(InsertStatement);
    Columns(memo).Bind(st);
    st.ExecuteUpdate();
    return db.GetLastRowId().ToString();
}

RowValues Columns(const MemoRecord& memo, bool body)
{
    RowValues columns;
    columns.Set("title", memo.title);
    if (body)
        columns.Set("desc", memo.desc);
    columns.Set("beginday",
                memo.beginDay.IsValid() ? ColumnValue(stored::FormatDay(memo.beginDay)) : ColumnValue());
    columns.Set("category", memo.category);
    if (body)
        columns.Set("desc_text", memo.descText);
    columns.Set("createtime", stored::FormatTime(memo.createTime));
    return columns;
}

int Update(wxSQLite3Database& db, const RowValues& columns, const wxString& pk)
{
    return UpdateRow(db, "TMemo", columns, pk);
}

void List(wxSQLite3Database& db, const MemoFilter& filter, std::vector<MemoListRow>* rows)
{
    // A default category is stored in the language the memo was saved
    // under; searching for one finds it in either.
    const wxArrayString categories = CategoryDefaults().SearchForms(filter.category);

    wxString sql = ListStatement;
    for (size_t n = 1; n < categories.size(); ++n)
        sql += ListCategoryForm;
    sql += ListCategoryEnd;
    if (filter.fromDay.IsValid())
        sql += ListFromDay;
    if (filter.toDay.IsValid())
        sql += ListToDay;
    sql += ListOrder;

    wxSQLite3Statement st = db.PrepareStatement(sql);
    int i = 1;
    st.Bind(i++, int(kSummaryLength));
    st.Bind(i++, "%" + filter.title + "%");
    st.Bind(i++, "%" + filter.descText + "%");
    for (const wxString& form : categories)
        st.Bind(i++, "%" + form + "%");
    if (filter.fromDay.IsValid())
        st.Bind(i++, stored::FormatDay(filter.fromDay));
    if (filter.toDay.IsValid())
        st.Bind(i++, stored::FormatDay(filter.toDay));

    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        MemoListRow row;
        row.pk = rs.GetAsString(0);
        row.title = rs.GetAsString(1);
        row.summary = rs.GetAsString(2);
        row.category = rs.GetAsString(3);
        row.beginDay = rs.GetAsString(4);
        row.createTime = TimeAt(rs, 5);
        rows->push_back(row);
    }
}

int Delete(wxSQLite3Database& db, const wxString& pk)
{
    wxSQLite3Statement st = db.PrepareStatement(DeleteStatement);
    st.Bind(1, pk);
    return st.ExecuteUpdate();
}

const ChoiceList& CategoryDefaults()
{
    static const ChoiceList defaults{L"心情", L"健康", L"娱乐", L"运动", L"学习", L"资料"};
    return defaults;
}

wxArrayString Categories(wxSQLite3Database& db)
{
    return CategoryChoices(db, CategoryStatement, CategoryDefaults());
}

bool IsDocument(const wxString& desc)
{
    return desc.StartsWith(DocumentPrefix);
}

} // namespace MemoTable

#include "plans/PlanTable.h"

#include <wx/intl.h>

#include "app/Database.h"
#include "app/RowValues.h"

namespace PlanTable {

const char* const CategoryStatement = "select distinct category from TPlan limit 30";

// The pane's list.  Every text is a pattern bound as a value; a NULL title or
// status counts as empty, so such a row is listed when nothing is searched.
// A status is looked for in each form it may be stored in (ListStatusOr
// adds one more).
const char* const ListStatement =
    "select pk,title,beginday,endday,important,urgency,status,progress,reminding,repeat,parent "
    "from TPlan where ifnull(title,'') like ? and (ifnull(status,'') like ?";
const char* const ListStatusOr = " or ifnull(status,'') like ?";
const char* const ListStatusEnd = ")";
const char* const ListFromDay = " and beginday >= ?";
const char* const ListToDay = " and beginday <= ?";
const char* const ListOrder = " order by beginday asc";

// A plan and every plan below it.  The union drops keys already collected,
// so a parent link that loops back ends the walk instead of running on.
const char* const SubtreeStatement =
    "with recursive subtree(pk) as ("
    "select pk from TPlan where pk = ? "
    "union select TPlan.pk from TPlan join subtree on TPlan.parent = cast(subtree.pk as text)) "
    "select pk from subtree";
const char* const DeleteStatement = "delete from TPlan where pk = ?";

// Task reminders: on, on the given day, due at or before the given minute.
// The index on (reminding, remindingday, remindingtime) answers the where
// and the order alike.
const char* const DueRemindersStatement =
    "select pk,title,remindingday,remindingtime from TPlan "
    "where reminding=? AND remindingday=? AND remindingtime<=? order by remindingtime asc";
const char* const MoveReminderStatement =
    "update TPlan set remindingday=?, remindingtime=? where pk = ?";
const char* const ClearReminderStatement = "update TPlan set reminding=? where pk = ?";

namespace {

// Days and times are bound as their stored texts.  Binding a time through a
// wxDateTime would put it on today's date, where a daylight-saving gap can
// move the hour.
ColumnValue DayValue(const wxDateTime& day)
{
    return day.IsValid() ? ColumnValue(FormatDay(day)) : ColumnValue();
}

ColumnValue TimeValue(const TimeOfDay& time)
{
    return ColumnValue(FormatTime(time));
}

ColumnValue NumberValue(int number)
{
    return ColumnValue::Integer(number);
}

ColumnValue FlagValue(bool flag)
{
    return ColumnValue::Integer(flag ? 1 : 0);
}

// A choice column holds the chosen item's text; a record that holds none
// (a NULL column read as the empty text) keeps none.
ColumnValue ChoiceValue(const wxString& text)
{
    return ColumnValue::TextOrNull(text);
}


int IntOrZero(wxSQLite3ResultSet& rs, int column)
{
    return rs.GetInt(column, 0);
}

bool Flag(wxSQLite3ResultSet& rs, int column)
{
    return rs.GetInt(column, 0) != 0;
}

wxDateTime DayAt(wxSQLite3ResultSet& rs, int column)
{
    return rs.IsNull(column) ? wxInvalidDateTime : ParseDay(rs.GetAsString(column));
}

TimeOfDay TimeAt(wxSQLite3ResultSet& rs, int column)
{
    return rs.IsNull(column) ? TimeOfDay() : ParseTime(rs.GetAsString(column));
}

} // namespace

void DueReminders(wxSQLite3Database& db, const wxString& day, const wxString& time,
                  const std::function<void(const PlanReminder&)>& add)
{
    wxSQLite3Statement st = db.PrepareStatement(DueRemindersStatement);
    st.BindBool(1, true);
    st.Bind(2, day);
    st.Bind(3, time);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        add({ColumnText(rs, 0), ColumnText(rs, 1), ColumnText(rs, 2), ColumnText(rs, 3)});
}

int MoveReminder(wxSQLite3Database& db, const wxString& pk, const wxString& day, const wxString& time)
{
    wxSQLite3Statement st = db.PrepareStatement(MoveReminderStatement);
    st.Bind(1, day);
    st.Bind(2, time);
    st.Bind(3, pk);
    return st.ExecuteUpdate();
}

int ClearReminder(wxSQLite3Database& db, const wxString& pk)
{
    wxSQLite3Statement st = db.PrepareStatement(ClearReminderStatement);
    st.BindBool(1, false);
    st.Bind(2, pk);
    return st.ExecuteUpdate();
}

const ChoiceList& StatusList()
{
    static const ChoiceList list{L"未开始", L"进行中", L"等待中", L"已推迟", L"已取消", L"已完成"};
    return list;
}

const ChoiceList& ProgressList()
{
    static const ChoiceList list{L"0%",  L"10%", L"20%", L"30%", L"40%", L"50%",
                                 L"60%", L"70%", L"80%", L"90%", L"100%"};
    return list;
}

const ChoiceList& ImportanceList()
{
    static const ChoiceList list{L"重要", L"不重要"};
    return list;
}

const ChoiceList& UrgencyList()
{
    static const ChoiceList list{L"紧急", L"不紧急"};
    return list;
}

const ChoiceList& OrdinalList()
{
    static const ChoiceList list{L"第一个", L"第二个", L"第三个", L"第四个", L"最后一个"};
    return list;
}

const ChoiceList& DayChoiceList()
{
    static const ChoiceList list{L"日子",   L"星期一", L"星期二", L"星期三",
                                 L"星期四", L"星期五", L"星期六", L"星期日"};
    return list;
}

const ChoiceList& MonthList()
{
    static const ChoiceList list{L"一月", L"二月", L"三月", L"四月",   L"五月",   L"六月",
                                 L"七月", L"八月", L"九月", L"十月", L"十一月", L"十二月"};
    return list;
}

wxArrayString Statuses()
{
    return StatusList().Displayed();
}

RowValues Columns(const PlanRecord& p)
{
    RowValues v;
    v.Set("title", p.title);
    v.Set("desc", p.desc);
    v.Set("important", ChoiceValue(p.important));
    v.Set("urgency", ChoiceValue(p.urgency));
    v.Set("beginday", DayValue(p.beginDay));
    v.Set("endday", DayValue(p.endDay));
    v.Set("begintime", TimeValue(p.beginTime));
    v.Set("endtime", TimeValue(p.endTime));
    v.Set("status", ChoiceValue(p.status));
    v.Set("progress", ChoiceValue(p.progress));
    v.Set("reminding", FlagValue(p.reminding));
    v.Set("remindingday", DayValue(p.remindingDay));
    v.Set("remindingtime", TimeValue(p.remindingTime));
    v.Set("category", p.category);
    v.Set("repeat", FlagValue(p.repeat));
    v.Set("repeatetype", NumberValue(p.repeatType));
    v.Set("rbeginday", DayValue(p.rangeBeginDay));
    v.Set("rendday", DayValue(p.rangeEndDay));
    v.Set("rcount", NumberValue(p.rangeCount));
    v.Set("rscopetype", NumberValue(p.rangeScopeType));
    v.Set("d_value", NumberValue(p.dailyEvery));
    v.Set("w_value", NumberValue(p.weeklyEvery));
    v.Set("w_w1", FlagValue(p.weekdays[0]));
    v.Set("m_type", NumberValue(p.monthlyType));
    v.Set("m_value1", NumberValue(p.monthlyEvery1));
    v.Set("m_dayvalue", NumberValue(p.monthlyDay));
    v.Set("m_value2", NumberValue(p.monthlyEvery2));
    v.Set("m_seq", ChoiceValue(p.monthlySeq));
    v.Set("m_wvalue", ChoiceValue(p.monthlyWeekday));
    v.Set("y_type", NumberValue(p.yearlyType));
    v.Set("y_value1", ChoiceValue(p.yearlyMonth1));
    v.Set("y_dayvalue", NumberValue(p.yearlyDay));
    v.Set("y_value2", ChoiceValue(p.yearlyMonth2));
    v.Set("y_seq", ChoiceValue(p.yearlySeq));
    v.Set("y_wvalue", ChoiceValue(p.yearlyWeekday));
    v.Set("nofify_popwindow", FlagValue(p.notifyPopWindow));
    v.Set("notify_audio", FlagValue(p.notifyAudio));
    static const char* const laterWeekdays[] = {"w_w2", "w_w3", "w_w4", "w_w5", "w_w6", "w_w7"};
    for (int d = 1; d < 7; ++d)
        v.Set(laterWeekdays[d - 1], FlagValue(p.weekdays[d]));
    return v;
}

bool Load(wxSQLite3Database& db, const wxString& pk, PlanRecord* plan)
{
    // The columns that Columns() writes, read back in its order.
    static const wxString statement =
        "select " + Columns(PlanRecord()).ColumnList() + ",rcounted,parent from TPlan where pk=?";
    wxSQLite3Statement st = db.PrepareStatement(statement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    PlanRecord& p = *plan;
    int c = 0;
    p.title = rs.GetAsString(c++);
    p.desc = rs.GetAsString(c++);
    p.important = rs.GetAsString(c++);
    p.urgency = rs.GetAsString(c++);
    p.beginDay = DayAt(rs, c++);
    p.endDay = DayAt(rs, c++);
    p.beginTime = TimeAt(rs, c++);
    p.endTime = TimeAt(rs, c++);
    p.status = rs.GetAsString(c++);
    p.progress = rs.GetAsString(c++);
    p.reminding = Flag(rs, c++);
    p.remindingDay = DayAt(rs, c++);
    p.remindingTime = TimeAt(rs, c++);
    p.category = rs.GetAsString(c++);
    p.repeat = Flag(rs, c++);
    p.repeatType = IntOrZero(rs, c++);
    p.rangeBeginDay = DayAt(rs, c++);
    p.rangeEndDay = DayAt(rs, c++);
    p.rangeCount = IntOrZero(rs, c++);
    p.rangeScopeType = IntOrZero(rs, c++);
    p.dailyEvery = IntOrZero(rs, c++);
    p.weeklyEvery = IntOrZero(rs, c++);
    p.weekdays[0] = Flag(rs, c++);
    p.monthlyType = IntOrZero(rs, c++);
    p.monthlyEvery1 = IntOrZero(rs, c++);
    p.monthlyDay = IntOrZero(rs, c++);
    p.monthlyEvery2 = IntOrZero(rs, c++);
    p.monthlySeq = rs.GetAsString(c++);
    p.monthlyWeekday = rs.GetAsString(c++);
    p.yearlyType = IntOrZero(rs, c++);
    p.yearlyMonth1 = rs.GetAsString(c++);
    p.yearlyDay = IntOrZero(rs, c++);
    p.yearlyMonth2 = rs.GetAsString(c++);
    p.yearlySeq = rs.GetAsString(c++);
    p.yearlyWeekday = rs.GetAsString(c++);
    p.notifyPopWindow = Flag(rs, c++);
    p.notifyAudio = Flag(rs, c++);
    for (int d = 1; d < 7; ++d)
        p.weekdays[d] = Flag(rs, c++);
    p.rcounted = IntOrZero(rs, c++);
    p.parent = rs.GetAsString(c++);
    return true;
}

std::vector<wxString> Categories(wxSQLite3Database& db)
{
    std::vector<wxString> categories;
    wxSQLite3ResultSet rs = db.ExecuteQuery(CategoryStatement);
    while (rs.NextRow()) {
        const wxString category = rs.GetAsString(0);
        if (!category.empty())
            categories.push_back(category);
    }
    return categories;
}

wxString Insert(wxSQLite3Database& db, const PlanRecord& plan)
{
    RowValues row = Columns(plan);
    row.Set("parent", plan.parent);
    return InsertRow(db, "TPlan", row);
}

int Update(wxSQLite3Database& db, const RowValues& columns, const wxString& pk)
{
    return UpdateRow(db, "TPlan", columns, pk);
}

void List(wxSQLite3Database& db, const PlanFilter& filter, std::vector<PlanListRow>* rows)
{
    // A status from the list is found whichever UI language stored it.
    const wxArrayString statuses = StatusList().SearchForms(filter.status);

    wxString sql = ListStatement;
    for (size_t n = 1; n < statuses.size(); ++n)
        sql += ListStatusOr;
    sql += ListStatusEnd;
    if (filter.fromDay.IsValid())
        sql += ListFromDay;
    if (filter.toDay.IsValid())
        sql += ListToDay;
    sql += ListOrder;

    wxSQLite3Statement st = db.PrepareStatement(sql);
    int i = 1;
    st.Bind(i++, "%" + filter.title + "%");
    for (const wxString& status : statuses)
        st.Bind(i++, "%" + status + "%");
    if (filter.fromDay.IsValid())
        st.Bind(i++, FormatDay(filter.fromDay));
    if (filter.toDay.IsValid())
        st.Bind(i++, FormatDay(filter.toDay));

    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        PlanListRow row;
        row.pk = rs.GetAsString(0);
        row.title = rs.GetAsString(1);
        row.beginDay = rs.GetAsString(2);
        row.endDay = rs.GetAsString(3);
        row.important = rs.GetAsString(4);
        row.urgency = rs.GetAsString(5);
        row.status = rs.GetAsString(6);
        row.progress = rs.GetAsString(7);
        row.reminding = Flag(rs, 8);
        row.repeat = Flag(rs, 9);
        row.parent = rs.GetAsString(10);
        rows->push_back(row);
    }
}

std::vector<wxString> DeleteWithDescendants(wxSQLite3Database& db, const wxString& pk)
{
    std::vector<wxString> keys;
    RunInTransaction(db, [&] {
        {
            wxSQLite3Statement st = db.PrepareStatement(SubtreeStatement);
            st.Bind(1, pk);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            while (rs.NextRow())
                keys.push_back(rs.GetAsString(0));
        }
        wxSQLite3Statement st = db.PrepareStatement(DeleteStatement);
        for (const wxString& key : keys) {
            st.Reset();
            st.Bind(1, key);
            st.ExecuteUpdate();
        }
    });
    return keys;
}

wxString InsertOccurrence(wxSQLite3Database& db, const wxString& pk,
                          const PlanOccurrence& occurrence)
{
    RowValues own;
    own.Set("beginday", DayValue(occurrence.beginDay));
    own.Set("endday", DayValue(occurrence.endDay));
    own.Set("remindingday", DayValue(occurrence.remindingDay));
    own.Set("status", ChoiceValue(occurrence.status));
    own.Set("progress", ChoiceValue(occurrence.progress));
    own.Set("rcounted", ColumnValue::Integer(occurrence.rcounted));

    // The occurrence's own values lead the column list; the rest are read
    // from the plan's row by the same names.
    RowValues plan = Columns(PlanRecord());
    plan.Set("parent", wxString());
    wxString copied;
    for (size_t i = 0; i < plan.Size(); ++i)
        if (!own.Has(plan.Column(i).c_str()))
            copied += "," + wxString::FromUTF8(plan.Column(i));
    wxSQLite3Statement st = db.PrepareStatement("insert into TPlan(" + own.ColumnList() + copied +
                                                ") select " + own.Parameters() + copied +
                                                " from TPlan where pk = ?");
    st.Bind(own.Bind(st), pk);
    return st.ExecuteUpdate() > 0 ? db.GetLastRowId().ToString() : wxString();
}

} // namespace PlanTable

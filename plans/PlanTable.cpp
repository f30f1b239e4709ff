#include "plans/PlanTable.h"

#include <wx/intl.h>

#include "app/Database.h"

namespace PlanTable {

#define PLAN_COLUMNS                                                                          \
    "title,desc,important,urgency,beginday,endday,begintime,endtime,status,progress,"         \
    "reminding,remindingday,remindingtime,category,repeat,repeatetype,rbeginday,rendday,"     \
    "rcount,rscopetype,d_value,w_value,w_w1,m_type,m_value1,m_dayvalue,m_value2,m_seq,"      \
    "m_wvalue,y_type,y_value1,y_dayvalue,y_value2,y_seq,y_wvalue,nofify_popwindow,"          \
    "notify_audio,w_w2,w_w3,w_w4,w_w5,w_w6,w_w7"

#define PLAN_ASSIGNMENTS                                                                      \
    "title=?,desc=?,important=?,urgency=?,beginday=?,endday=?,begintime=?,endtime=?,"         \
    "status=?,progress=?,reminding=?,remindingday=?,remindingtime=?,category=?,repeat=?,"     \
    "repeatetype=?,rbeginday=?,rendday=?,rcount=?,rscopetype=?,d_value=?,w_value=?,w_w1=?,"   \
    "m_type=?,m_value1=?,m_dayvalue=?,m_value2=?,m_seq=?,m_wvalue=?,y_type=?,y_value1=?,"     \
    "y_dayvalue=?,y_value2=?,y_seq=?,y_wvalue=?,nofify_popwindow=?,notify_audio=?,w_w2=?,"    \
    "w_w3=?,w_w4=?,w_w5=?,w_w6=?,w_w7=?"

#define Q10 "?,?,?,?,?,?,?,?,?,?,"
#define PLAN_PLACEHOLDERS Q10 Q10 Q10 Q10 "?,?,?"

const char* const LoadStatement =
    "select " PLAN_COLUMNS ",rcounted,parent from TPlan where pk=?";
const char* const CategoryStatement = "select distinct category from TPlan limit 30";
const char* const InsertStatement =
    "insert into TPlan(" PLAN_COLUMNS ",parent) values(" PLAN_PLACEHOLDERS ",?)";
const char* const UpdateStatement = "update TPlan set " PLAN_ASSIGNMENTS " where pk = ?";
const char* const InsertOccurrenceStatement =
    "insert into TPlan(" PLAN_COLUMNS ",parent,rcounted) values(" PLAN_PLACEHOLDERS ",?,?)";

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

#undef PLAN_COLUMNS
#undef PLAN_ASSIGNMENTS
#undef Q10
#undef PLAN_PLACEHOLDERS

namespace {

// Days and times are bound as their stored texts.  Binding a time through a
// wxDateTime would put it on today's date, where a daylight-saving gap can
// move the hour.
void BindDay(wxSQLite3Statement& st, int index, const wxDateTime& day)
{
    if (day.IsValid())
        st.Bind(index, FormatDay(day));
    else
        st.BindNull(index);
}

void BindTime(wxSQLite3Statement& st, int index, const TimeOfDay& time)
{
    st.Bind(index, FormatTime(time));
}

// Parameters 1-43, in the order of the column list.
void BindValues(wxSQLite3Statement& st, const PlanRecord& p)
{
    int i = 1;
    st.Bind(i++, p.title);
    st.Bind(i++, p.desc);
    st.Bind(i++, p.important);
    st.Bind(i++, p.urgency);
    BindDay(st, i++, p.beginDay);
    BindDay(st, i++, p.endDay);
    BindTime(st, i++, p.beginTime);
    BindTime(st, i++, p.endTime);
    st.Bind(i++, p.status);
    st.Bind(i++, p.progress);
    st.BindBool(i++, p.reminding);
    BindDay(st, i++, p.remindingDay);
    BindTime(st, i++, p.remindingTime);
    st.Bind(i++, p.category);
    st.BindBool(i++, p.repeat);
    st.Bind(i++, p.repeatType);
    BindDay(st, i++, p.rangeBeginDay);
    BindDay(st, i++, p.rangeEndDay);
    st.Bind(i++, p.rangeCount);
    st.Bind(i++, p.rangeScopeType);
    st.Bind(i++, p.dailyEvery);
    st.Bind(i++, p.weeklyEvery);
    st.BindBool(i++, p.weekdays[0]);
    st.Bind(i++, p.monthlyType);
    st.Bind(i++, p.monthlyEvery1);
    st.Bind(i++, p.monthlyDay);
    st.Bind(i++, p.monthlyEvery2);
    st.Bind(i++, p.monthlySeq);
    st.Bind(i++, p.monthlyWeekday);
    st.Bind(i++, p.yearlyType);
    st.Bind(i++, p.yearlyMonth1);
    st.Bind(i++, p.yearlyDay);
    st.Bind(i++, p.yearlyMonth2);
    st.Bind(i++, p.yearlySeq);
    st.Bind(i++, p.yearlyWeekday);
    st.BindBool(i++, p.notifyPopWindow);
    st.BindBool(i++, p.notifyAudio);
    for (int d = 1; d < 7; ++d)
        st.BindBool(i++, p.weekdays[d]);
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

bool Load(wxSQLite3Database& db, const wxString& pk, PlanRecord* plan)
{
    wxSQLite3Statement st = db.PrepareStatement(LoadStatement);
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
    wxSQLite3Statement st = db.PrepareStatement(InsertStatement);
    BindValues(st, plan);
    st.Bind(44, plan.parent);
    st.ExecuteUpdate();
    return db.GetLastRowId().ToString();
}

int Update(wxSQLite3Database& db, const PlanRecord& plan, const wxString& pk)
{
    wxSQLite3Statement st = db.PrepareStatement(UpdateStatement);
    BindValues(st, plan);
    st.Bind(44, pk);
    return st.ExecuteUpdate();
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
    wxSQLite3Transaction transaction(&db);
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
    transaction.Commit();
    return keys;
}

wxString InsertOccurrence(wxSQLite3Database& db, const PlanRecord& plan)
{
    wxSQLite3Statement st = db.PrepareStatement(InsertOccurrenceStatement);
    BindValues(st, plan);
    st.Bind(44, plan.parent);
    st.Bind(45, plan.rcounted);
    st.ExecuteUpdate();
    return db.GetLastRowId().ToString();
}

} // namespace PlanTable

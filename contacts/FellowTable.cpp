#include "contacts/FellowTable.h"

#include "app/Database.h"
#include "app/RowValues.h"
#include "app/StoredValues.h"

namespace FellowTable {

const char* const CategoryStatement = "select distinct category from TFellow limit 30";
const char* const ContactTypeStatement = "select distinct contacttype from TFellowContact limit 30";

// The birthday reminders.  The index on (birthdaytype, remindingday,
// remindingtime, name) holds every column the due birthdays read, and gives
// the passed days' ranges.  The due birthdays are the solar ones of the day
// and the lunar ones of the lunar day, asked as the two parts of a union:
// each part comes out of the index already in time order and the two are
// merged, where a single condition "solar OR lunar" gathers the rows and
// sorts them all again (a third of the statement's time).  Without the
// index (a database that could not take it) the union reads the table
// twice.  Parameters: 1 the day, 2 false, 3 the lunar day, 4 true, 5 the
// time.
const char* const DueBirthdaysStatement =
    "select pk,name,remindingday,remindingtime from TFellow "
    "where remindingday = ?1 AND birthdaytype = ?2 AND (remindingtime ISNULL OR remindingtime <= ?5) "
    "union all "
    "select pk,name,remindingday,remindingtime from TFellow "
    "where remindingday = ?3 AND birthdaytype = ?4 AND (remindingtime ISNULL OR remindingtime <= ?5) "
    "order by remindingtime asc";
const char* const PassedBirthdaysStatement =
    "select pk,birthday,birthdaytype,remindingday from TFellow "
    "where (birthdaytype = ? AND remindingday > '' AND remindingday < ?) "
    "OR (birthdaytype = ? AND remindingday > '' AND remindingday < ?)";
const char* const BirthdayDaysStatement =
    "select pk,birthday,birthdaytype,remindingday from TFellow where pk = ?";
const char* const SetReminderStatement =
    "update TFellow set remindingday=?, remindingtime=? where pk = ?";

namespace {

const char* const kTable = "TFellow";

// The columns the editor writes, each text column with the member holding
// it; the birthday and its kind are the two others.  Load, insert and
// update take their names from here.
struct TextColumn {
    const char* name;
    wxString FellowRecord::*member;
};
const TextColumn kTextColumns[] = {
    {"name", &FellowRecord::name},
    {"nickname", &FellowRecord::nickname},
    {"importance", &FellowRecord::importance},
    {"sex", &FellowRecord::sex},
    {"marriage", &FellowRecord::marriage},
    {"health", &FellowRecord::health},
    {"mobile", &FellowRecord::mobile},
    {"bkphone", &FellowRecord::bkphone},
    {"homephone", &FellowRecord::homephone},
    {"corpphone", &FellowRecord::corpphone},
    {"fax", &FellowRecord::fax},
    {"otherphone", &FellowRecord::otherphone},
    {"homeaddr", &FellowRecord::homeaddr},
    {"corpaddr", &FellowRecord::corpaddr},
    {"corporation", &FellowRecord::corporation},
    {"department", &FellowRecord::department},
    {"headship", &FellowRecord::headship},
    {"email", &FellowRecord::email},
    {"nativeplace", &FellowRecord::nativeplace},
    {"qq", &FellowRecord::qq},
    {"msn", &FellowRecord::msn},
    {"gtalk", &FellowRecord::gtalk},
    {"school", &FellowRecord::school},
    {"speciality", &FellowRecord::speciality},
    {"trainingexp", &FellowRecord::trainingexp},
    {"jobexp", &FellowRecord::jobexp},
    {"hobby", &FellowRecord::hobby},
    {"taboo", &FellowRecord::taboo},
    {"folk", &FellowRecord::folk},
    {"shengxiao", &FellowRecord::shengxiao},
    {"constellation", &FellowRecord::constellation},
    {"boodtype", &FellowRecord::boodtype},
    {"personality", &FellowRecord::personality},
    {"remark", &FellowRecord::remark},
    {"category", &FellowRecord::category},
};
const char* const kBirthday = "birthday";
const char* const kBirthdayType = "birthdaytype";
const char* const kRemindingDay = "remindingday";
const char* const kRemindingTime = "remindingtime";

// The record as the values of its columns: the text columns in the order
// of the table above, then the birthday and its kind.
RowValues Columns(const FellowRecord& f)
{
    RowValues row;
    for (const TextColumn& column : kTextColumns)
        row.Set(column.name, f.*column.member);
    row.Set(kBirthday, f.birthday.IsSet() ? ColumnValue(f.birthday.Text())
                                          : ColumnValue::TextOrNull(f.unreadBirthday));
    row.Set(kBirthdayType, ColumnValue::Integer(f.lunarBirthday ? 1 : 0));
    return row;
}


// The pane's list.  Every search text is a pattern bound as a value; a NULL
// column counts as empty, so such a contact is listed when nothing is
// searched for.
const char* const ListStatement =
    "select pk,name,mobile,email,category,homeaddr from TFellow "
    "where ifnull(name,'') like ? and ifnull(mobile,'') like ? and ifnull(email,'') like ? "
    "and ifnull(corporation,'') like ? and ifnull(headship,'') like ? "
    "and ifnull(homeaddr,'') like ? and (ifnull(category,'') like ?";
const char* const ListCategoryForm = " or ifnull(category,'') like ?";
const char* const ListOrder = ") order by name asc";

const char* const DeleteStatement = "delete from TFellow where pk = ?";
const char* const DeleteLogStatement = "delete from TFellowContact where fellowpk = ?";

const char* const kContactTable = "TFellowContact";
const char* const kContactDay = "contactday";

ColumnValue ContactDay(const wxDateTime& day)
{
    return day.IsValid() ? ColumnValue(stored::FormatDay(day)) : ColumnValue();
}

// The entry's day, type and description by column, in the order the load
// reads them back and the insert writes them.
RowValues ContactColumns(const FellowContactRecord& entry)
{
    RowValues row;
    row.Set(kContactDay, ContactDay(entry.contactDay));
    row.Set("contacttype", entry.contactType);
    row.Set("contactdesc", entry.contactDesc);
    return row;
}

const char* const ListContactsStatement =
    "select pk,contactday,contacttype,contactdesc from TFellowContact "
    "where fellowpk = ? order by contactday asc, pk asc";
const char* const DeleteContactStatement = "delete from TFellowContact where pk = ?";

} // namespace

bool Load(wxSQLite3Database& db, const wxString& pk, FellowRecord* fellow)
{
    // The columns of Columns(), read back in its order.
    static const wxString statement =
        "select " + Columns(FellowRecord()).ColumnList() + " from " + kTable + " where pk = ?";
    wxSQLite3Statement st = db.PrepareStatement(statement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    FellowRecord& f = *fellow;
    int c = 0;
    for (const TextColumn& column : kTextColumns)
        f.*column.member = rs.GetAsString(c++);
    const wxString birthday = rs.GetAsString(c++);
    f.birthday = DayNumbers::FromText(birthday);
    f.unreadBirthday = f.birthday.IsSet() ? wxString() : birthday;
    f.lunarBirthday = rs.GetInt(c++, 0) != 0;
    return true;
}

wxString Insert(wxSQLite3Database& db, const FellowRecord& fellow, const wxDateTime& today)
{
    RowValues row = Columns(fellow);
    row.Set(kRemindingDay, ColumnValue::TextOrNull(
                               NextBirthdayReminder(fellow.birthday, fellow.lunarBirthday, today).Text()));
    return InsertRow(db, kTable, row);
}

int Update(wxSQLite3Database& db, const FellowRecord& before, const FellowRecord& now,
           const wxString& pk, const wxDateTime& today)
{
    RowValues changed = RowValues::Changed(Columns(before), Columns(now));
    const DayNumbers next = NextBirthdayReminder(now.birthday, now.lunarBirthday, today);
    bool startOver = changed.Has(kBirthday) || changed.Has(kBirthdayType);
    if (!startOver && next.IsSet()) {
        BirthdayDays stored;
        startOver = LoadBirthdayDays(db, pk, &stored)
                    && !DayNumbers::FromText(stored.remindingDay).IsSet();
    }
    if (startOver) {
        changed.Set(kRemindingDay, ColumnValue::TextOrNull(next.Text()));
        changed.Set(kRemindingTime, ColumnValue());
    }
    return UpdateRow(db, kTable, changed, pk);
}

void List(wxSQLite3Database& db, const FellowFilter& filter, std::vector<FellowListRow>* rows)
{
    // A default category is stored in the language the contact was saved
    // under; searching for one finds it in either.
    const wxArrayString categories = CategoryDefaults().SearchForms(filter.category);

    wxString sql = ListStatement;
    for (size_t n = 1; n < categories.size(); ++n)
        sql += ListCategoryForm;
    sql += ListOrder;

    wxSQLite3Statement st = db.PrepareStatement(sql);
    int i = 1;
    for (const wxString* text : {&filter.name, &filter.mobile, &filter.email,
                                 &filter.corporation, &filter.headship, &filter.homeaddr})
        st.Bind(i++, "%" + *text + "%");
    for (const wxString& form : categories)
        st.Bind(i++, "%" + form + "%");

    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        FellowListRow row;
        row.pk = rs.GetAsString(0);
        row.name = rs.GetAsString(1);
        row.mobile = rs.GetAsString(2);
        row.email = rs.GetAsString(3);
        row.category = rs.GetAsString(4);
        row.homeaddr = rs.GetAsString(5);
        rows->push_back(row);
    }
}

int DeleteWithLog(wxSQLite3Database& db, const wxString& pk)
{
    int deleted = 0;
    RunInTransaction(db, [&] {
        {
            wxSQLite3Statement st = db.PrepareStatement(DeleteStatement);
            st.Bind(1, pk);
            deleted = st.ExecuteUpdate();
        }
        wxSQLite3Statement st = db.PrepareStatement(DeleteLogStatement);
        st.Bind(1, pk);
        st.ExecuteUpdate();
    });
    return deleted;
}

const ChoiceList& CategoryDefaults()
{
    static const ChoiceList defaults{L"同学", L"同事", L"朋友", L"亲戚", L"客户", L"供应商"};
    return defaults;
}

wxArrayString Categories(wxSQLite3Database& db)
{
    return CategoryChoices(db, CategoryStatement, CategoryDefaults());
}

const ChoiceList& Importances()
{
    // Blanks pad the shorter ratings on the left so the stars line up on the
    // right; they belong to the stored value.
    static const ChoiceList list{L"       ★  ", L"     ★★  ", L"    ★★★", L"   ★★★★",
                                 L"  ★★★★★"};
    return list;
}

const ChoiceList& Sexes()
{
    static const ChoiceList list{L"男", L"女"};
    return list;
}

const ChoiceList& Marriages()
{
    static const ChoiceList list{L"未婚", L"已婚", L"离异", L"再婚"};
    return list;
}

const ChoiceList& Zodiacs()
{
    static const ChoiceList list{L"",   L"鼠", L"牛", L"虎", L"兔", L"龙", L"蛇",
                                 L"马", L"羊", L"猴", L"鸡", L"狗", L"猪"};
    return list;
}

const ChoiceList& StarSigns()
{
    static const ChoiceList list{L" ",    L"水瓶", L"双鱼", L"牡羊", L"金牛", L"双子", L"巨蟹",
                                 L"狮子", L"处女", L"天秤", L"天蝎", L"射手", L"摩羯"};
    return list;
}

void ListContacts(wxSQLite3Database& db, const wxString& fellowPk,
                  std::vector<FellowContactRow>* rows)
{
    wxSQLite3Statement st = db.PrepareStatement(ListContactsStatement);
    st.Bind(1, fellowPk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        FellowContactRow row;
        row.pk = rs.GetAsString(0);
        row.contactDay = rs.GetAsString(1);
        row.contactType = rs.GetAsString(2);
        row.contactDesc = rs.GetAsString(3);
        rows->push_back(row);
    }
}

bool LoadContact(wxSQLite3Database& db, const wxString& pk, FellowContactRecord* entry)
{
    // The columns of ContactColumns(), read back in its order.
    static const wxString statement = "select fellowpk," +
                                      ContactColumns(FellowContactRecord()).ColumnList() +
                                      " from " + kContactTable + " where pk = ?";
    wxSQLite3Statement st = db.PrepareStatement(statement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    entry->fellowPk = rs.GetAsString(0);
    entry->contactDay = stored::ParseDay(rs.GetAsString(1));
    entry->contactType = rs.GetAsString(2);
    entry->contactDesc = rs.GetAsString(3);
    return true;
}

wxString InsertContact(wxSQLite3Database& db, const FellowContactRecord& entry)
{
    // The entry's contact is asked for in the insert itself: nothing can
    // delete it between a separate question and the insert.
    const RowValues columns = ContactColumns(entry);
    wxSQLite3Statement st = db.PrepareStatement(
        wxString("insert into ") + kContactTable + "(fellowpk," + columns.ColumnList() +
        ") select ?," + columns.Parameters() + " where exists (select 1 from TFellow where pk = ?)");
    st.Bind(1, entry.fellowPk);
    st.Bind(columns.Bind(st, 2), entry.fellowPk);
    if (st.ExecuteUpdate() == 0)
        return wxString();
    return db.GetLastRowId().ToString();
}

int UpdateContact(wxSQLite3Database& db, const FellowContactRecord& before,
                  const FellowContactRecord& now, const wxString& pk)
{
    return UpdateRow(db, kContactTable, RowValues::Changed(ContactColumns(before), ContactColumns(now)), pk);
}

int DeleteContact(wxSQLite3Database& db, const wxString& pk)
{
    wxSQLite3Statement st = db.PrepareStatement(DeleteContactStatement);
    st.Bind(1, pk);
    return st.ExecuteUpdate();
}

namespace {

BirthdayDays BirthdayDaysAt(wxSQLite3ResultSet& rs)
{
    BirthdayDays days;
    days.pk = rs.GetAsString(0);
    days.birthday = rs.GetAsString(1);
    days.lunar = !rs.IsNull(2) && rs.GetInt(2) == 1;
    days.remindingDay = rs.GetAsString(3);
    return days;
}

} // namespace

void DueBirthdays(wxSQLite3Database& db, const wxString& day, const wxString& lunarDay,
                  const wxString& time, const std::function<void(const BirthdayReminder&)>& add)
{
    wxSQLite3Statement st = db.PrepareStatement(DueBirthdaysStatement);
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
        add({ColumnText(rs, 0), ColumnText(rs, 1), ColumnText(rs, 2), ColumnText(rs, 3)});
}

std::vector<BirthdayDays> PassedBirthdays(wxSQLite3Database& db, const wxString& day,
                                          const wxString& lunarDay)
{
    std::vector<BirthdayDays> passed;
    wxSQLite3Statement st = db.PrepareStatement(PassedBirthdaysStatement);
    st.BindBool(1, false);
    st.Bind(2, day);
    st.BindBool(3, true);
    st.Bind(4, lunarDay);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        passed.push_back(BirthdayDaysAt(rs));
    return passed;
}

bool LoadBirthdayDays(wxSQLite3Database& db, const wxString& pk, BirthdayDays* days)
{
    wxSQLite3Statement st = db.PrepareStatement(BirthdayDaysStatement);
    st.Bind(1, pk);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return false;
    *days = BirthdayDaysAt(rs);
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

const ChoiceList& ContactTypeDefaults()
{
    static const ChoiceList defaults{L"面谈", L"电话", L"网络"};
    return defaults;
}

wxArrayString ContactTypes(wxSQLite3Database& db)
{
    return CategoryChoices(db, ContactTypeStatement, ContactTypeDefaults());
}

} // namespace FellowTable

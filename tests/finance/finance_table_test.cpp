// TFinance in a real encrypted database: what the editor stores and reads
// back, the pane's search, and the type rule of the totals, under either UI
// language.
#include "tests/finance/FinanceFixture.h"

using namespace financetest;

namespace {

class FinanceTableTest : public FinanceFixture {
protected:
    // The descriptions of the entries that pass `filter`, in list order.
    std::string Listed(const FinanceFilter& filter)
    {
        std::vector<FinanceListRow> rows;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { FinanceTable::List(db, filter, &rows); }));
        std::string text;
        for (const FinanceListRow& row : rows)
            text += (text.empty() ? "" : ",") + std::string(row.desc.utf8_str());
        return text;
    }
};

} // namespace

TEST_F(FinanceTableTest, AnEntryIsStoredAsTypedAndReadBack)
{
    FinanceRecord e;
    e.day = Day("2024-02-29");
    e.type = L"收入";
    e.category = L"工资's";
    e.amount = L"280.50";
    e.desc = L"第一行\n第二行";
    wxString pk;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { pk = FinanceTable::Insert(db, e); }));
    EXPECT_EQ(Keys(), std::vector<wxString>{pk});
    const std::map<std::string, wxString> expected = {
        {"pk", pk},           {"whichday", "2024-02-29"}, {"type", L"收入"},
        {"category", L"工资's"}, {"value", "280.50"},         {"desc", L"第一行\n第二行"}};
    EXPECT_EQ(Row(pk), expected);

    FinanceRecord loaded;
    bool found = false;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { found = FinanceTable::Load(db, pk, &loaded); }));
    ASSERT_TRUE(found);
    EXPECT_EQ(FinanceTable::FormatDay(loaded.day), "2024-02-29");
    EXPECT_EQ(loaded.type, e.type);
    EXPECT_EQ(loaded.category, e.category);
    EXPECT_EQ(loaded.amount, "280.50");
    EXPECT_EQ(loaded.desc, e.desc);

    // An update writes every value over the same row; a key that names no
    // row changes nothing and says so.
    e.day = wxInvalidDateTime;
    e.type = L"支出";
    e.amount = L"";
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        EXPECT_EQ(FinanceTable::Update(db, FinanceTable::Columns(e), pk), 1);
        EXPECT_EQ(FinanceTable::Update(db, FinanceTable::Columns(e), "999"), 0);
        // With nothing to write it still tells a row that is gone.
        EXPECT_EQ(FinanceTable::Update(db, RowValues(), pk), 1);
        EXPECT_EQ(FinanceTable::Update(db, RowValues(), "999"), 0);
    }));
    auto row = Row(pk);
    EXPECT_EQ(row["whichday"], "NULL");
    EXPECT_EQ(row["type"], wxString(L"支出"));
    EXPECT_EQ(row["value"], "");
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { found = FinanceTable::Load(db, pk, &loaded); }));
    EXPECT_FALSE(loaded.day.IsValid());

    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        EXPECT_FALSE(FinanceTable::Load(db, "999", &loaded));
        EXPECT_FALSE(FinanceTable::Load(db, "", &loaded));
        EXPECT_EQ(FinanceTable::Delete(db, pk), 1);
        EXPECT_EQ(FinanceTable::Delete(db, pk), 0);
    }));
    EXPECT_TRUE(Keys().empty());
}

TEST_F(FinanceTableTest, SearchBindsItsFiltersAndMatchesEitherLanguagesType)
{
    AddEntry("2024-03-02", L"支出", L"电费", "1", L"电费");
    AddEntry("2024-03-01", L"收入", L"工资", "2", L"工资");
    AddEntry("2024-03-03", L"Expense", L"O'Brien's", "3", L"英文支出");
    AddEntry("2024-03-04", L"Income", L"50% off", "4", L"英文收入");
    AddEntry("2024-03-05", L"支出", L"a_b", "5", L"下划线");
    AddEntry("2024-03-05", L"支出", L"水费", "6", L"同一天");
    AddEntry("2024-03-06", L"支出", L"AXB", "7", L"AXB");
    // Written by other means: NULL type and category, and a type neither
    // language knows.
    Execute("insert into TFinance(whichday,value,desc) values('2024-03-07','8','空')");
    AddEntry("2024-03-08", L"借出", L"", "9", L"其他类型");

    struct Case {
        const wchar_t* type;
        const wchar_t* category;
        const char* from;
        const char* to;
        const char* listed;
    };
    const Case cases[] = {
        {L"", L"", "", "", "工资,电费,英文支出,英文收入,下划线,同一天,AXB,空,其他类型"},
        {L"收入", L"", "", "", "工资,英文收入"},
        {L"支出", L"", "", "", "电费,英文支出,下划线,同一天,AXB"},
        {L"Income", L"", "", "", "工资,英文收入"},
        {L"借出", L"", "", "", "其他类型"},  // a text outside the list: searched as it is
        {L"", L"费", "", "", "电费,同一天"},
        {L"", L"'", "", "", "英文支出"},
        {L"", L"O'Brien's", "", "", "英文支出"},
        {L"", L"'; drop table TFinance; --", "", "", ""},
        {L"", L"50%", "", "", "英文收入"},   // '%' stays a wildcard
        {L"", L"a_b", "", "", "下划线,AXB"},  // so does '_', without regard to case
        {L"支出", L"'", "", "", "英文支出"},
        {L"", L"", "2024-03-05", "", "下划线,同一天,AXB,空,其他类型"},
        {L"", L"", "", "2024-03-02", "工资,电费"},
        {L"", L"", "2024-03-02", "2024-03-05", "电费,英文支出,英文收入,下划线,同一天"},
        {L"", L"", "2024-03-05", "2024-03-02", ""},
    };
    for (int lang : {kLangChinese, kLangEnglish}) {
        GlobalConfig::SetLanguage(lang);
        for (const Case& c : cases) {
            FinanceFilter filter;
            filter.type = c.type;
            filter.category = c.category;
            filter.fromDay = *c.from ? Day(c.from) : wxInvalidDateTime;
            filter.toDay = *c.to ? Day(c.to) : wxInvalidDateTime;
            EXPECT_EQ(Listed(filter), c.listed)
                << lang << " " << wxString(c.type).utf8_string() << " " << wxString(c.category).utf8_string()
                << " " << c.from << " " << c.to;
        }
        // The type as the English UI shows it finds the Chinese entries too.
        FinanceFilter expense;
        expense.type = FinanceTable::Types().Displayed(FinanceTable::TypeExpense);
        EXPECT_EQ(Listed(expense), "电费,英文支出,下划线,同一天,AXB");
    }
    EXPECT_EQ(Keys().size(), 9u);
    EXPECT_TRUE(testsupport::Dialogs::Seen().empty());
}

TEST_F(FinanceTableTest, IncomeIsTheIncomeTypeInEitherLanguage)
{
    for (int lang : {kLangChinese, kLangEnglish}) {
        GlobalConfig::SetLanguage(lang);
        const FinanceTable::IncomeRule isIncome;
        EXPECT_TRUE(isIncome(L"收入"));
        EXPECT_TRUE(isIncome(L"Income"));
        EXPECT_FALSE(isIncome(L"income"));
        EXPECT_FALSE(isIncome(L"支出"));
        EXPECT_FALSE(isIncome(L"Expense"));
        EXPECT_FALSE(isIncome(L""));
        EXPECT_FALSE(isIncome(L"收入 "));
    }
}

TEST_F(FinanceTableTest, CategoriesAreTheDefaultsThenTheStoredOnes)
{
    for (const wchar_t* category : {L"", L"旅行", L"电费", L"Electricity", L"旅行", L"书"})
        AddEntry("2024-03-01", L"支出", category, "1");
    wxArrayString categories;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { categories = FinanceTable::Categories(db); }));
    ASSERT_EQ(categories.size(), 12u);
    EXPECT_EQ(categories[0], wxString(L"电费"));
    EXPECT_EQ(categories[9], wxString(L"其他"));
    EXPECT_EQ(categories[10], wxString(L"旅行"));
    EXPECT_EQ(categories[11], wxString(L"书"));
}

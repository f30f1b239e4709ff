// Amount texts and sums in fen, and the pane's first date range, without
// windows.
#include <limits>

#include <gtest/gtest.h>

#include "finance/FinanceTable.h"
#include "finance/Money.h"

using money::Fen;

namespace {

std::string S(const wxString& text)
{
    return std::string(text.utf8_str());
}

} // namespace

TEST(Money, TheEditorAcceptsOnlyWholeAmountTexts)
{
    struct Case {
        const wchar_t* text;
        bool valid;
        Fen fen;  // what a valid text is worth
    };
    const Case cases[] = {
        {L"320", true, 32000},
        {L"280.50", true, 28050},
        {L"23.08", true, 2308},
        {L".5", true, 50},
        {L"5.", true, 500},
        {L"0.01", true, 1},
        {L"1234567890", true, 123456789000},        // ten digits
        {L"1234567890.99", true, 123456789099},     // ten digits, two decimals
        {L"0000000000.00", true, 0},
        {L"", true, 0},                             // stored as typed, counts as 0
        {L".", true, 0},
        {L"-5", false, 0},
        {L"+5", false, 0},
        {L"1,000", false, 0},
        {L"1.234", false, 0},
        {L"12345678901", false, 0},                 // eleven digits
        {L" 5", false, 0},
        {L"5 ", false, 0},
        // A line break after the number: a pattern anchored with '$' lets
        // it through, and the amount was stored with it.
        {L"5\n", false, 0},
        {L"\n5", false, 0},
        {L"5.\n", false, 0},
        {L"\uff15", false, 0},                      // full-width 5
        {L"\uff11\uff10.5", false, 0},
        {L"1..2", false, 0},
        {L"1.2.3", false, 0},
        {L"..", false, 0},
        {L"1e3", false, 0},
        {L"abc", false, 0},
    };
    for (const Case& c : cases) {
        const wxString text = c.text;
        SCOPED_TRACE(S(text));
        EXPECT_EQ(money::IsValidAmount(text), c.valid);
        if (c.valid) {
            EXPECT_EQ(money::ToFen(text), c.fen);
        }
    }
    // A NUL inside the text ends nothing early.
    EXPECT_FALSE(money::IsValidAmount(wxString(L"5\0", 2)));
}

TEST(Money, TextsNotWrittenByTheEditorAreReadLikeTheDatabaseReadsThem)
{
    const struct {
        const wchar_t* text;
        Fen fen;
    } cases[] = {
        {L" 12.5 ", 1250},
        {L"12abc", 1200},
        {L"-3.10", -310},
        {L"+7", 700},
        {L"1.234", 123},
        {L"1.235", 124},   // rounded to the nearest fen
        {L"0.29", 29},     // 0.29 * 100 is 28.999...: still 29 fen
        {L"1e3", 100000},
        {L"2E-2", 2},
        {L"1e", 100},      // an exponent without digits is not part of the number
        {L"abc", 0},
        {L"-", 0},
        {L"\uff15", 0},
        {L"1e300", money::kMaxFen},
        {L"-1e300", -money::kMaxFen},
        // Beyond what a double holds, the database reads infinity: capped
        // as every large amount is, not read as 0.
        {L"1e400", money::kMaxFen},
        {L"-1e400", -money::kMaxFen},
        {L"99999999999999999999", money::kMaxFen},
        {L"-99999999999999999999", -money::kMaxFen},
        // Too small for a double: nothing.
        {L"1e-400", 0},
        {L"-1e-400", 0},
        {L"1e-310", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.text));
        EXPECT_EQ(money::ToFen(c.text), c.fen);
    }
}

TEST(Money, AmountsArePrintedRightAlignedInTenCharacters)
{
    const struct {
        Fen fen;
        const char* text;
    } cases[] = {
        {0, "      0.00"},
        {1, "      0.01"},
        {-1, "     -0.01"},
        {28050, "    280.50"},
        {-2308, "    -23.08"},
        {99999999, " 999999.99"},
        {999999999, "9999999.99"},
        {123456789099, "1234567890.99"},  // wider than ten: nothing cut off
        {std::numeric_limits<Fen>::min(), "-92233720368547758.08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(S(money::FormatAmount(c.fen)), c.text) << c.fen;
    }
    EXPECT_EQ(S(money::FormatTotal(0)), "       0.00 ");
    EXPECT_EQ(money::FormatTotal(0).length(), 12u);
}

TEST(Money, TotalsAreExactToTheFen)
{
    // Income 0.30 against expenses 0.10 and 0.20: nothing left, and no
    // "-0.00".
    money::Totals t;
    t.Add(true, money::ToFen("0.30"));
    t.Add(false, money::ToFen("0.10"));
    t.Add(false, money::ToFen("0.20"));
    EXPECT_EQ(t.income, 30);
    EXPECT_EQ(t.expense, 30);
    EXPECT_EQ(t.Difference(), 0);
    EXPECT_EQ(S(money::FormatTotal(t.Difference())), "       0.00 ");

    // A hundred thousand entries of 0.01 and a million of 0.10.
    money::Totals many;
    for (int i = 0; i < 100000; ++i)
        many.Add(true, money::ToFen("0.01"));
    for (int i = 0; i < 1000000; ++i)
        many.Add(false, money::ToFen("0.1"));
    EXPECT_EQ(S(money::FormatAmount(many.income)), "   1000.00");
    EXPECT_EQ(S(money::FormatAmount(many.expense)), " 100000.00");
    EXPECT_EQ(S(money::FormatAmount(many.Difference())), " -99000.00");

    // The largest amounts the editor accepts, many times over, stay exact.
    money::Totals large;
    for (int i = 0; i < 1000; ++i)
        large.Add(false, money::ToFen("9999999999.99"));
    EXPECT_EQ(large.expense, Fen(999999999999) * 1000);
    EXPECT_EQ(S(money::FormatAmount(large.Difference())), "-9999999999990.00");
}

TEST(Money, SumsSaturateInsteadOfWrappingRound)
{
    const Fen max = std::numeric_limits<Fen>::max();
    const Fen min = std::numeric_limits<Fen>::min();
    money::Totals t;
    t.Add(true, max);
    t.Add(true, 1);
    EXPECT_EQ(t.income, max);
    t.Add(false, min);
    t.Add(false, -1);
    EXPECT_EQ(t.expense, min);
    EXPECT_EQ(t.Difference(), max);

    money::Totals negative;
    negative.Add(true, min);
    negative.Add(false, 1);
    EXPECT_EQ(negative.Difference(), min);
}

TEST(FinanceMonth, TheRangeRunsFromTheFirstToTheLastDayOfTheMonth)
{
    const struct {
        const char* day;
        const char* first;
        const char* last;
    } cases[] = {
        {"2024-02-10", "2024-02-01", "2024-02-29"},  // divisible by 4
        {"2023-02-28", "2023-02-01", "2023-02-28"},
        {"2000-02-01", "2000-02-01", "2000-02-29"},  // divisible by 400
        {"2100-02-15", "2100-02-01", "2100-02-28"},  // by 100, not by 400
        {"2024-04-30", "2024-04-01", "2024-04-30"},
        {"2024-12-31", "2024-12-01", "2024-12-31"},
        {"2025-01-01", "2025-01-01", "2025-01-31"},
    };
    for (const auto& c : cases) {
        wxDateTime first, last;
        FinanceTable::MonthOf(FinanceTable::ParseDay(c.day), &first, &last);
        EXPECT_EQ(S(FinanceTable::FormatDay(first)), c.first) << c.day;
        EXPECT_EQ(S(FinanceTable::FormatDay(last)), c.last) << c.day;
    }
}

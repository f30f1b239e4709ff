// A save writes only the columns whose values changed, over the row as it
// stands now.
#include <gtest/gtest.h>

#include "app/Database.h"
#include "app/RowValues.h"
#include "tests/support/ProgramFolder.h"

using testsupport::ProgramFolder;

TEST(RowValues, ChangedKeepsOnlyTheColumnsWhoseValuesDiffer)
{
    RowValues before;
    before.Set("title", wxString("a"));
    before.Set("desc", ColumnValue());
    before.Set("reminding", ColumnValue::Integer(1));
    before.Set("status", wxString(""));

    struct Case {
        const char* column;
        ColumnValue now;
        bool changed;
    };
    const Case cases[] = {
        {"title", wxString("a"), false},
        {"title", wxString("A"), true},
        {"desc", ColumnValue(), false},
        // NULL and the empty text are different values.
        {"desc", wxString(""), true},
        {"status", ColumnValue(), true},
        {"status", ColumnValue::TextOrNull(""), true},
        {"reminding", ColumnValue::Integer(1), false},
        {"reminding", ColumnValue::Integer(0), true},
        {"reminding", wxString("1"), true},
        // A column the record did not have before.
        {"category", ColumnValue(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        RowValues now = before;
        now.Set(c.column, c.now);
        const RowValues changed = RowValues::Changed(before, now);
        ASSERT_EQ(changed.Size(), c.changed ? 1u : 0u);
        if (c.changed) {
            EXPECT_EQ(changed.Column(0), c.column);
            EXPECT_TRUE(changed.Value(0) == c.now);
        }
    }
}

TEST(RowValues, UpdateWritesTheGivenColumnsAndSaysWhetherTheRowIsThere)
{
    ProgramFolder folder;
    wxString pk;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("insert into TFinance(whichday,type,category,value,desc) "
                         "values('2024-03-01',NULL,'书','5','old')");
        pk = db.GetLastRowId().ToString();
    }));
    auto row = [&] {
        wxString text;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3ResultSet rs = db.ExecuteQuery(
                "select ifnull(type,'<null>')||'|'||category||'|'||value||'|'||desc from TFinance");
            if (rs.NextRow())
                text = rs.GetAsString(0);
        }));
        return text;
    };

    RowValues columns;
    columns.Set("desc", wxString("new"));
    columns.Set("value", ColumnValue::Integer(7));
    int matched = -1;
    ASSERT_TRUE(RunDatabaseAction(
        [&](wxSQLite3Database& db) { matched = UpdateRow(db, "TFinance", columns, pk); }));
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(row(), wxString(L"<null>|书|7|new"));

    // Nothing to write: the row is only looked for.
    ASSERT_TRUE(RunDatabaseAction(
        [&](wxSQLite3Database& db) { matched = UpdateRow(db, "TFinance", RowValues(), pk); }));
    EXPECT_EQ(matched, 1);
    EXPECT_EQ(row(), wxString(L"<null>|书|7|new"));

    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("delete from TFinance");
        EXPECT_EQ(UpdateRow(db, "TFinance", RowValues(), pk), 0);
        EXPECT_EQ(UpdateRow(db, "TFinance", columns, pk), 0);
    }));
}

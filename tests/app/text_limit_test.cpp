// The length limits of the editors' text fields against stored texts longer
// than them (a file from elsewhere, an older version): every editor shows
// such a text whole, a save of another field writes it back unchanged, and
// typing into it adds nothing while deleting works; a new record's fields
// still stop at their limits.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowTouchDialog.h"
#include "finance/FinanceDialog.h"
#include "memos/NotebookDialog.h"
#include "plans/PlanDialog.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

using testsupport::Click;
using testsupport::Dialogs;
using testsupport::Flush;

namespace {

// One limited field of an editor: the column it edits and its limit.
struct Field {
    const char* column;
    size_t limit;
    std::function<wxTextCtrl*(wxDialog*)> control;
};

// An editor: opened on a stored record (or a new one for an empty key), an
// edit of a field without a limit (stored in `otherColumn`), its save
// buttons and its limited fields.
struct Editor {
    const char* name;
    const char* table;
    std::function<wxDialog*(const wxString& pk)> open;
    std::function<wxString(wxDialog*)> key;
    const char* otherColumn;
    std::function<void(wxDialog*, const wxString&)> editOther;
    std::function<wxButton*(wxDialog*)> save;
    std::function<wxButton*(wxDialog*)> saveAndNew;
    std::vector<Field> fields;
};

template <class D>
D* As(wxDialog* d)
{
    return static_cast<D*>(d);
}

// A log entry is opened by the contact's log page, and reads its row; a
// new one is saved only for a contact that is there.
wxDialog* OpenLogEntry(const wxString& pk)
{
    const wxString contact = "7";
    if (pk.empty()) {
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            db.ExecuteUpdate("insert or ignore into TFellow(pk) values(" + contact + ")");
        }));
        return new FellowTouchDialog(nullptr, contact, 0, wxString());
    }
    return new FellowTouchDialog(nullptr, contact, 1, pk);
}

#define CONTROL(Dialog, member) [](wxDialog* d) -> wxTextCtrl* { return As<Dialog>(d)->member; }
#define FELLOW(column, limit) {#column, limit, CONTROL(FellowDialog, m_##column##Text)}

const std::vector<Editor>& Editors()
{
    static const std::vector<Editor> editors = {
        {"memo", "TMemo",
         [](const wxString& pk) { return new NotebookDialog(nullptr, !pk.empty(), pk); },
         [](wxDialog* d) { return As<NotebookDialog>(d)->m_pk; }, "category",
         [](wxDialog* d, const wxString& v) {
             As<NotebookDialog>(d)->m_categoryCombo->SetValue(v);
         },
         [](wxDialog* d) { return As<NotebookDialog>(d)->m_saveButton; },
         [](wxDialog* d) { return As<NotebookDialog>(d)->m_saveAndNewButton; },
         {{"title", 200, CONTROL(NotebookDialog, m_titleText)}}},
        {"contact", "TFellow",
         [](const wxString& pk) { return new FellowDialog(nullptr, !pk.empty(), pk); },
         [](wxDialog* d) { return As<FellowDialog>(d)->m_pk; }, "category",
         [](wxDialog* d, const wxString& v) { As<FellowDialog>(d)->m_categoryCombo->SetValue(v); },
         [](wxDialog* d) { return As<FellowDialog>(d)->m_saveButton; },
         [](wxDialog* d) { return As<FellowDialog>(d)->m_saveAndNewButton; },
         {FELLOW(name, 100),        FELLOW(nickname, 100),   FELLOW(health, 100),
          FELLOW(mobile, 100),      FELLOW(bkphone, 100),    FELLOW(homephone, 100),
          FELLOW(corpphone, 100),   FELLOW(fax, 100),        FELLOW(otherphone, 100),
          FELLOW(homeaddr, 100),    FELLOW(corpaddr, 100),   FELLOW(corporation, 100),
          FELLOW(department, 100),  FELLOW(headship, 100),   FELLOW(email, 100),
          FELLOW(nativeplace, 100), FELLOW(qq, 100),         FELLOW(msn, 100),
          FELLOW(gtalk, 100),       FELLOW(school, 100),     FELLOW(speciality, 100),
          FELLOW(trainingexp, 2000), FELLOW(jobexp, 2000),   FELLOW(hobby, 2000),
          FELLOW(taboo, 2000),      FELLOW(folk, 100),       FELLOW(boodtype, 100),
          FELLOW(personality, 2000), FELLOW(remark, 2000)}},
        {"log entry", "TFellowContact", OpenLogEntry,
         [](wxDialog* d) { return As<FellowTouchDialog>(d)->m_pk; }, "contacttype",
         [](wxDialog* d, const wxString& v) {
             As<FellowTouchDialog>(d)->m_contacttypeCombo->SetValue(v);
         },
         [](wxDialog* d) { return As<FellowTouchDialog>(d)->m_saveButton; },
         [](wxDialog* d) { return As<FellowTouchDialog>(d)->m_saveAndNewButton; },
         {{"contactdesc", 4000, CONTROL(FellowTouchDialog, m_contactdescText)}}},
        // The amount, which no amount of 21 characters passes, has a test of
        // its own.
        {"income/expense", "TFinance",
         [](const wxString& pk) { return new FinanceDialog(nullptr, !pk.empty(), pk); },
         [](wxDialog* d) { return As<FinanceDialog>(d)->GetPk(); }, "category",
         [](wxDialog* d, const wxString& v) { As<FinanceDialog>(d)->m_categoryCombo->SetValue(v); },
         [](wxDialog* d) { return As<FinanceDialog>(d)->m_saveButton; },
         [](wxDialog* d) { return As<FinanceDialog>(d)->m_saveAndNewButton; },
         {{"desc", 4000, CONTROL(FinanceDialog, m_descText)}}},
        {"plan", "TPlan",
         [](const wxString& pk) { return new PlanDialog(nullptr, !pk.empty(), pk, wxString()); },
         [](wxDialog* d) { return As<PlanDialog>(d)->GetPk(); }, "category",
         [](wxDialog* d, const wxString& v) { As<PlanDialog>(d)->m_category->SetValue(v); },
         [](wxDialog* d) { return As<PlanDialog>(d)->m_saveButton; },
         [](wxDialog* d) { return As<PlanDialog>(d)->m_saveAndNewButton; },
         {{"title", 200, CONTROL(PlanDialog, m_title)},
          {"desc", 4000, CONTROL(PlanDialog, m_desc)}}},
    };
    return editors;
}

#undef FELLOW
#undef CONTROL

// Half as long again as the limit, Chinese and Latin letters mixed, begun
// with the column's name so that no two fields hold the same text.
wxString LongText(const char* column, size_t limit)
{
    wxString text = wxString(column) + ":";
    while (text.length() < limit * 3 / 2)
        text += L"长文本 long ";
    return text.Left(limit * 3 / 2);
}

// Typed at the end of the field, as the user's keys put it there.
void TypeAtEnd(wxTextCtrl* text, const wxString& typed)
{
    text->SetInsertionPointEnd();
    text->WriteText(typed);
    Flush();
}

class LongTexts : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }

    void TearDown() override
    {
        for (wxDialog* d : m_dialogs)
            d->Destroy();
        GlobalConfig::ReleaseGlobals();
        Flush();
    }

    wxDialog* Open(const Editor& editor, const wxString& pk)
    {
        wxDialog* d = editor.open(pk);
        m_dialogs.push_back(d);
        return d;
    }

    // A record saved by the editor itself, then given its over-long texts
    // from outside.
    wxString StoreWithLongTexts(const Editor& editor)
    {
        wxDialog* d = Open(editor, wxString());
        Click(editor.save(d));
        const wxString pk = editor.key(d);
        EXPECT_FALSE(pk.empty());
        for (const Field& field : editor.fields)
            RunSql([&](wxSQLite3Database& db) {
                wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
                    "update %s set %s = ? where pk = ?", editor.table, field.column));
                st.Bind(1, LongText(field.column, field.limit));
                st.Bind(2, pk);
                EXPECT_EQ(st.ExecuteUpdate(), 1);
            });
        return pk;
    }

    // Every field of `d` stops at its limit.
    static void CheckLimitsHold(const Editor& editor, wxDialog* d)
    {
        for (const Field& field : editor.fields) {
            SCOPED_TRACE(field.column);
            wxTextCtrl* text = field.control(d);
            text->SetValue(wxString('n', field.limit));
            TypeAtEnd(text, "m");
            EXPECT_EQ(text->GetValue(), wxString('n', field.limit));
        }
    }

    std::vector<wxDialog*> m_dialogs;
    testsupport::ProgramFolder m_folder;
};

} // namespace

TEST_F(LongTexts, AreShownWholeAndKeptByTheSaveOfAnotherField)
{
    for (const Editor& editor : Editors()) {
        SCOPED_TRACE(editor.name);
        const wxString pk = StoreWithLongTexts(editor);
        wxDialog* d = Open(editor, pk);
        for (const Field& field : editor.fields) {
            SCOPED_TRACE(field.column);
            EXPECT_EQ(field.control(d)->GetValue(), LongText(field.column, field.limit));
        }
        editor.editOther(d, L"别的");
        Click(editor.save(d));
        const std::map<std::string, wxString> row = StoredRow(editor.table, pk);
        EXPECT_EQ(row.at(editor.otherColumn), wxString(L"别的"));
        for (const Field& field : editor.fields) {
            SCOPED_TRACE(field.column);
            EXPECT_EQ(row.at(field.column), LongText(field.column, field.limit));
        }
        // Save-and-new: the fields that held the long texts are a new
        // record's, and stop at their limits.
        Click(editor.saveAndNew(d));
        CheckLimitsHold(editor, d);
    }
}

TEST_F(LongTexts, TakeNoMoreTypingButCanBeShortened)
{
    for (const Editor& editor : Editors()) {
        SCOPED_TRACE(editor.name);
        wxDialog* d = Open(editor, StoreWithLongTexts(editor));
        for (const Field& field : editor.fields) {
            SCOPED_TRACE(field.column);
            wxTextCtrl* text = field.control(d);
            const wxString stored = LongText(field.column, field.limit);
            TypeAtEnd(text, "x");
            EXPECT_EQ(text->GetValue(), stored);
            text->SetInsertionPoint(5);
            text->WriteText("x");
            Flush();
            EXPECT_EQ(text->GetValue(), stored);

            // Shortened, it still takes nothing until it is within the
            // limit; from there the limit holds.
            text->Remove(0, 1);
            Flush();
            EXPECT_EQ(text->GetValue(), stored.Mid(1));
            TypeAtEnd(text, "x");
            EXPECT_EQ(text->GetValue(), stored.Mid(1));
            text->Remove(0, text->GetLastPosition() - long(field.limit) + 1);
            Flush();
            EXPECT_EQ(size_t(text->GetLastPosition()), field.limit - 1);
            TypeAtEnd(text, "yz");
            EXPECT_LE(size_t(text->GetLastPosition()), field.limit);
            EXPECT_TRUE(text->GetValue().StartsWith(stored.Right(field.limit - 1)));
        }
    }
}

TEST_F(LongTexts, ANewRecordsFieldsStopAtTheirLimits)
{
    for (const Editor& editor : Editors()) {
        SCOPED_TRACE(editor.name);
        wxDialog* d = Open(editor, wxString());
        CheckLimitsHold(editor, d);
        // A paste into an empty multi-line field keeps what fits.
        for (const Field& field : editor.fields) {
            wxTextCtrl* text = field.control(d);
            if (!text->IsMultiLine())
                continue;
            SCOPED_TRACE(field.column);
            text->Clear();
            text->WriteText(LongText(field.column, field.limit));
            Flush();
            EXPECT_EQ(text->GetValue(), LongText(field.column, field.limit).Left(field.limit));
        }
    }
}

// An amount longer than its field takes can never be a valid one.  Left
// alone it is kept whole (not the empty amount the blank field used to
// give) and does not stop a save of the other fields; edited, it is refused
// with the amount message.
TEST_F(LongTexts, AnOverLongAmountIsShownAndKeptOrRefusedNotBlanked)
{
    const Editor& editor = Editors()[3];
    ASSERT_STREQ(editor.table, "TFinance");
    const wxString pk = StoreWithLongTexts(editor);
    const wxString amount = "123456789012345678901234";
    Execute("update TFinance set value='" + amount + "' where pk=" + pk);
    auto* d = As<FinanceDialog>(Open(editor, pk));
    EXPECT_EQ(d->m_amountText->GetValue(), amount);
    d->m_categoryCombo->SetValue(L"别的");
    Click(d->m_saveButton);
    EXPECT_TRUE(Dialogs::Messages().empty());
    EXPECT_EQ(StoredRow("TFinance", pk).at("value"), amount);
    EXPECT_EQ(StoredRow("TFinance", pk).at("category"), wxString(L"别的"));

    d->m_amountText->SetValue(amount.Left(amount.length() - 1));
    Dialogs::Answer(wxID_OK);
    Click(d->m_saveButton);
    EXPECT_EQ(Dialogs::Messages(),
              std::vector<wxString>{L"输入的金额必须为有效的金额，比如：280.50, 320, 23.08等"});
    EXPECT_EQ(StoredRow("TFinance", pk).at("value"), amount);
}

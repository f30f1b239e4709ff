// The income and expense entry editor against a real encrypted database:
// its form, the amount check, loading and saving an entry under either UI
// language, the close question, and saves that fail.
#include <functional>

#include <wx/utils.h>

#include "finance/FinanceDialog.h"
#include "tests/finance/FinanceFixture.h"
#include "tests/support/CalendarProbe.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/EditorCloseChecks.h"

using testsupport::Choose;
using testsupport::Click;
using testsupport::Dialogs;
using testsupport::Pick;
using namespace financetest;

namespace {

const wchar_t* const kAmountMessage = L"输入的金额必须为有效的金额，比如：280.50, 320, 23.08等";
const wchar_t* const kCloseQuestion = L"是否保存更改？";

class FinanceEditor : public FinanceFixture {
protected:
    void TearDown() override
    {
        for (FinanceDialog* d : m_dialogs)
            d->Destroy();
        FinanceFixture::TearDown();
    }

    FinanceDialog* Open(int isEdit = 0, const wxString& pk = wxString())
    {
        auto* dialog = new FinanceDialog(nullptr, isEdit, pk);
        m_dialogs.push_back(dialog);
        return dialog;
    }

    // What the user fills in for a new entry.
    static void Fill(FinanceDialog* d, const wxString& amount, const wxString& desc = L"午饭")
    {
        Pick(d->m_datePicker, Day("2024-02-29"));
        Choose(d->m_typeChoice, FinanceTable::TypeIncome);
        d->m_categoryCombo->SetValue(L"工资");
        d->m_amountText->SetValue(amount);
        d->m_descText->SetValue(desc);
    }

    std::vector<FinanceDialog*> m_dialogs;
};

wxString Today()
{
    return FinanceTable::FormatDay(wxDateTime::Today());
}

} // namespace

TEST_F(FinanceEditor, ANewEntryOpensWithTheDefaultsOfItsForm)
{
    AddEntry("2024-01-01", L"支出", L"旅行", "1");
    AddEntry("2024-01-02", L"支出", L"水费", "1");
    FinanceDialog* d = Open();
    EXPECT_EQ(d->GetName(), "wn_finance");
    EXPECT_EQ(d->GetTitle(), wxString(L"收支"));
    EXPECT_TRUE(d->HasFlag(wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxCLOSE_BOX));
    EXPECT_FALSE(d->m_modified);
    EXPECT_EQ(FinanceTable::FormatDay(d->m_datePicker->GetValue()), Today());
    ASSERT_EQ(d->m_typeChoice->GetCount(), 2u);
    EXPECT_EQ(d->m_typeChoice->GetStringSelection(), wxString(L"支出"));
    EXPECT_EQ(d->m_categoryCombo->GetValue(), "");
    EXPECT_EQ(d->m_amountText->GetValue(), "");
    EXPECT_EQ(d->m_descText->GetValue(), "");
    // The ten defaults, then the stored categories that are not one of them.
    ASSERT_EQ(d->m_categoryCombo->GetCount(), 11u);
    EXPECT_EQ(d->m_categoryCombo->GetString(0), wxString(L"电费"));
    EXPECT_EQ(d->m_categoryCombo->GetString(10), wxString(L"旅行"));

    // The form: never smaller than its minimum, the hidden label keeping
    // the button row's left cell, 保存并关闭 the default button.
    EXPECT_GE(d->GetSize().x, 450);
    EXPECT_GE(d->GetSize().y, 520);
    EXPECT_FALSE(d->m_hiddenLabel->IsShown());
    EXPECT_EQ(d->GetDefaultItem(), d->m_saveAndCloseButton);

    // The amount box takes 20 characters; the description 4000, cut back
    // once the insertion is over.
    d->m_amountText->SetValue(wxString('1', 20));
    d->m_amountText->AppendText("2");
    EXPECT_EQ(d->m_amountText->GetValue(), wxString('1', 20));
    d->m_descText->SetValue(wxString('x', 3999));
    d->m_descText->AppendText("yz");
    testsupport::Flush();
    EXPECT_EQ(d->m_descText->GetValue(), wxString('x', 3999) + "y");
}

TEST_F(FinanceEditor, EveryFieldMarksTheEntryModified)
{
    struct {
        const char* what;
        std::function<void(FinanceDialog*)> act;
    } const cases[] = {
        {"date picked", [](FinanceDialog* d) { Pick(d->m_datePicker, Day("2024-01-02")); }},
        {"type chosen", [](FinanceDialog* d) { Choose(d->m_typeChoice, 0); }},
        {"category typed", [](FinanceDialog* d) { d->m_categoryCombo->SetValue("x"); }},
        {"category chosen", [](FinanceDialog* d) { Choose(d->m_categoryCombo, 2); }},
        {"amount typed", [](FinanceDialog* d) { d->m_amountText->SetValue("5"); }},
        {"description typed", [](FinanceDialog* d) { d->m_descText->SetValue("x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FinanceDialog* d = Open();
        c.act(d);
        EXPECT_TRUE(d->m_modified);
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
}

TEST_F(FinanceEditor, OnlyAWholeValidAmountIsStoredAsTyped)
{
    const struct {
        const wchar_t* amount;
        bool valid;
    } cases[] = {
        {L"320", true},          {L"280.50", true},   {L"23.08", true},
        {L".5", true},           {L"5.", true},       {L"1234567890.99", true},
        {L"", true},             {L".", true},        {L"-5", false},
        {L"1,000", false},       {L"1.234", false},   {L"12345678901", false},
        {L" 5", false},          {L"5 ", false},      {L"\uff15", false},
        {L"5\n", false},
    };
    for (const auto& c : cases) {
        const wxString amount = c.amount;
        SCOPED_TRACE(amount.utf8_string());
        Dialogs::Reset();
        FinanceDialog* d = Open();
        Fill(d, amount);
        if (d->m_amountText->GetValue() != amount) {
            // GTK's one-line entry does not hold a line break; the check
            // itself is tested without a window.
            EXPECT_FALSE(c.valid);
            continue;
        }
        if (!c.valid)
            Dialogs::Answer(wxID_OK);
        EXPECT_EQ(d->Save(), c.valid);
        if (c.valid) {
            EXPECT_TRUE(Dialogs::Messages().empty());
            EXPECT_FALSE(d->m_modified);
            EXPECT_EQ(Row(d->GetPk())["value"], amount);
        } else {
            EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{kAmountMessage});
            EXPECT_EQ(Dialogs::Seen().back().title, wxString(L"禄麦助理提醒您"));
            EXPECT_TRUE(d->m_modified);
            EXPECT_EQ(d->m_isEdit, 0);
            EXPECT_EQ(d->GetPk(), "");
        }
    }
    EXPECT_EQ(Keys().size(), 8u);
}

TEST_F(FinanceEditor, ARefusedAmountTakesTheFocusBack)
{
    FinanceDialog* d = Open();
    wxWindow* focused = nullptr;
    bool stillOpen = false;
    Dialogs::Drive([&](wxDialog&) {
        Fill(d, "1.234");
        d->m_descText->SetFocus();
        testsupport::WaitUntil([&] { return wxWindow::FindFocus() == d->m_descText; });
        ASSERT_EQ(wxWindow::FindFocus(), d->m_descText);
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveAndCloseButton);
        testsupport::WaitUntil([&] { return wxWindow::FindFocus() == d->m_amountText; });
        focused = wxWindow::FindFocus();
        stillOpen = d->IsModal();
        d->EndModal(99);
    });
    d->ShowModal();
    EXPECT_EQ(focused, d->m_amountText);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{kAmountMessage});
    EXPECT_TRUE(Keys().empty());
}

TEST_F(FinanceEditor, AStoredEntryIsShownAndWrittenBackUnderEitherLanguage)
{
    const struct {
        int lang;
        const wchar_t* stored;   // the type column; null: NULL
        const wchar_t* shown;    // the choice's text
    } cases[] = {
        {kLangChinese, L"收入", L"收入"},
        {kLangChinese, L"Income", L"收入"},
        {kLangEnglish, L"收入", L"Income"},
        {kLangEnglish, L"支出", L"Expense"},
        // Neither language knows it, it is empty or NULL: no choice is
        // shown, and the column is kept as it is.
        {kLangChinese, L"借出", L""},
        {kLangChinese, L"", L""},
        {kLangChinese, nullptr, L""},
        {kLangEnglish, nullptr, L""},
    };
    for (const auto& c : cases) {
        const wxString stored = c.stored ? wxString(c.stored) : wxString("NULL");
        SCOPED_TRACE(stored.utf8_string() + " " + std::to_string(c.lang));
        GlobalConfig::SetLanguage(c.lang);
        const wxString pk = AddEntry("2024-02-29", c.stored ? c.stored : L"", L"工资's", "280.50",
                                     L"第一行\n第二行");
        if (!c.stored)
            Execute("update TFinance set type = NULL where pk = " + pk);
        FinanceDialog* d = Open(1, pk);
        EXPECT_TRUE(d->IsLoaded());
        EXPECT_FALSE(d->m_modified);
        EXPECT_EQ(FinanceTable::FormatDay(d->m_datePicker->GetValue()), "2024-02-29");
        EXPECT_EQ(d->m_typeChoice->GetStringSelection(), wxString(c.shown));
        EXPECT_EQ(d->m_typeChoice->GetCount(), 2u);
        EXPECT_EQ(d->m_categoryCombo->GetValue(), wxString(L"工资's"));
        EXPECT_EQ(d->m_amountText->GetValue(), "280.50");
        EXPECT_EQ(d->m_descText->GetValue(), wxString(L"第一行\n第二行"));

        // Another field changed, the type left alone: it keeps its text.
        // Only what the user changed is written, so a column written
        // elsewhere meanwhile stays as that left it.
        Execute("update TFinance set desc = 'elsewhere' where pk = " + pk);
        d->m_amountText->SetValue("12");
        ASSERT_TRUE(d->Save());
        auto row = Row(pk);
        EXPECT_EQ(row["type"], stored);
        EXPECT_EQ(row["value"], "12");
        EXPECT_EQ(row["category"], wxString(L"工资's"));
        EXPECT_EQ(row["whichday"], "2024-02-29");
        EXPECT_EQ(row["desc"], "elsewhere");

        // The other type chosen: written as the UI shows it.
        const int other = d->m_typeChoice->GetSelection() == FinanceTable::TypeIncome
                              ? FinanceTable::TypeExpense
                              : FinanceTable::TypeIncome;
        Choose(d->m_typeChoice, other);
        ASSERT_TRUE(d->Save());
        EXPECT_EQ(Row(pk)["type"], FinanceTable::Types().Displayed(other));
        EXPECT_EQ(Keys().back(), pk);
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
}

// A row from elsewhere: a day the field cannot show keeps the control on
// today, and that column, like the NULL category and description, is
// written back as stored until the user changes it.
TEST_F(FinanceEditor, StoredColumnsTheFormCannotShowAreKeptUntilChanged)
{
    GlobalConfig::SetLanguage(kLangChinese);
    for (const char* day : {"NULL", "''", "'2024-13-45'", "'2024-02-30'"}) {
        SCOPED_TRACE(day);
        Execute(wxString::Format("insert into TFinance(whichday,type,value) values(%s,'支出','1')", day));
        const wxString pk = Keys().back();
        const auto stored = Row(pk);
        FinanceDialog* d = Open(1, pk);
        EXPECT_EQ(FinanceTable::FormatDay(d->m_datePicker->GetValue()), Today());
        EXPECT_EQ(d->m_categoryCombo->GetValue(), "");
        d->m_amountText->SetValue("2");
        ASSERT_TRUE(d->Save());
        auto expected = stored;
        expected["value"] = "2";
        EXPECT_EQ(Row(pk), expected);

        Pick(d->m_datePicker, Day("2024-03-01"));
        ASSERT_TRUE(d->Save());
        EXPECT_EQ(Row(pk)["whichday"], "2024-03-01");
    }
    EXPECT_TRUE(Dialogs::Seen().empty());
}

// An entry with no day stored opens on today.  Today picked in the date
// field's drop-down, as the user picks any day, is the user's choice and
// is stored, though the field showed it already.
TEST_F(FinanceEditor, TheDayShownForNoneIsStoredOncePicked)
{
    Execute("insert into TFinance(whichday,type,value) values(NULL,'支出','1')");
    const wxString pk = Keys().back();
    FinanceDialog* d = Open(1, pk);
    d->Show();
    d->m_amountText->SetValue("2");
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(pk)["whichday"], "NULL");

    const wxDateTime shown = d->m_datePicker->GetValue();
    testsupport::PickFromDropDown(d->m_datePicker, shown);
    EXPECT_TRUE(d->m_modified);
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(pk)["whichday"], FinanceTable::FormatDay(shown));
    EXPECT_TRUE(Dialogs::Seen().empty());
}

TEST_F(FinanceEditor, AStoredAmountTheCheckRefusesIsKeptUntilTheUserTypesOne)
{
    for (const wchar_t* amount : {L"1e400", L"-5", L"12345678901"}) {
        SCOPED_TRACE(wxString(amount).utf8_string());
        Dialogs::Reset();
        const wxString pk = AddEntry("2024-02-29", L"支出", L"", amount, L"");
        FinanceDialog* d = Open(1, pk);
        d->m_descText->SetValue(L"只改说明");
        ASSERT_TRUE(d->Save());
        EXPECT_TRUE(Dialogs::Messages().empty());
        EXPECT_EQ(Row(pk)["value"], wxString(amount));
        EXPECT_EQ(Row(pk)["desc"], wxString(L"只改说明"));

        // Typed by the user, an amount is checked as any other.
        d->m_amountText->SetValue(wxString(amount) + "0");
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(d->Save());
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{kAmountMessage});
        EXPECT_EQ(Row(pk)["value"], wxString(amount));
    }
}

TEST_F(FinanceEditor, SavingTwiceUpdatesTheOneRowItInserted)
{
    FinanceDialog* d = Open();
    Fill(d, "10");
    Click(d->m_saveButton);
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(d->GetPk(), keys[0]);
    EXPECT_EQ(d->m_isEdit, 1);
    EXPECT_FALSE(d->m_modified);

    d->m_amountText->SetValue("20.5");
    Dialogs::Drive([&](wxDialog&) { Click(d->m_saveAndCloseButton); });
    EXPECT_EQ(d->ShowModal(), 0);
    EXPECT_EQ(Keys(), keys);
    const std::map<std::string, wxString> expected = {
        {"pk", keys[0]},      {"whichday", "2024-02-29"}, {"type", L"收入"},
        {"category", L"工资"}, {"value", "20.5"},           {"desc", L"午饭"}};
    EXPECT_EQ(Row(keys[0]), expected);
}

// A date typed into the field is taken when the user leaves it; a button
// pressed by its mnemonic (Alt+S) or the close box leaves the focus where it
// is.  What the field shows is what is stored, never the date it held before.
TEST_F(FinanceEditor, ADateTypedButNotLeftIsTheOneSaved)
{
    for (const wchar_t* typed : {L"2024-03-05", L"2024年3月5日"}) {
        SCOPED_TRACE(wxString(typed).utf8_string());
        // A new entry saved by its button.
        FinanceDialog* d = Open();
        Fill(d, "10");
        d->m_datePicker->GetTextCtrl()->SetValue(typed);
        Click(d->m_saveButton);
        ASSERT_FALSE(d->GetPk().empty());
        EXPECT_EQ(Row(d->GetPk())["whichday"], "2024-03-05");
        EXPECT_EQ(d->m_datePicker->GetTextCtrl()->GetValue(), wxString(L"2024年03月05日"));
        EXPECT_FALSE(d->m_modified);

        // A stored entry whose date alone was typed over, closed by the close
        // box: the change is asked about and saved.
        const wxString pk = AddEntry("2024-01-05", L"支出", L"水费", "1");
        FinanceDialog* e = Open(1, pk);
        e->m_datePicker->GetTextCtrl()->SetValue(typed);
        Dialogs::Answer(wxID_YES);
        e->Close();
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{kCloseQuestion});
        EXPECT_EQ(Row(pk)["whichday"], "2024-03-05");
        Dialogs::Reset();
    }
}

TEST_F(FinanceEditor, SaveAndNewStoresThenStartsANewEntry)
{
    GlobalConfig::SetLanguage(kLangEnglish);
    const wxString first = AddEntry("2024-01-05", L"借出", L"朋友", "100", L"原来的");
    FinanceDialog* d = Open(1, first);
    d->m_descText->SetValue(L"改过的");
    Click(d->m_saveAndNewButton);
    EXPECT_EQ(Row(first)["desc"], wxString(L"改过的"));
    EXPECT_EQ(Row(first)["type"], wxString(L"借出"));

    // An empty form, the type back on the expense item without the stored
    // text's extra item, the category list kept.
    EXPECT_EQ(d->m_isEdit, 0);
    EXPECT_EQ(d->GetPk(), "");
    EXPECT_FALSE(d->m_modified);
    EXPECT_EQ(d->m_amountText->GetValue(), "");
    EXPECT_EQ(d->m_descText->GetValue(), "");
    EXPECT_EQ(d->m_categoryCombo->GetValue(), "");
    EXPECT_EQ(d->m_typeChoice->GetCount(), 2u);
    EXPECT_EQ(d->m_typeChoice->GetStringSelection(), "Expense");
    EXPECT_EQ(FinanceTable::FormatDay(d->m_datePicker->GetValue()), Today());
    EXPECT_EQ(d->m_categoryCombo->GetCount(), 11u);

    // The next saves insert one new row, then update it; the first entry
    // is not touched again.
    d->m_amountText->SetValue("3");
    Click(d->m_saveButton);
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(d->GetPk(), keys[1]);
    d->m_amountText->SetValue("4");
    Click(d->m_saveButton);
    EXPECT_EQ(Keys(), keys);
    const std::map<std::string, wxString> expected = {
        {"pk", keys[1]},   {"whichday", Today()}, {"type", "Expense"},
        {"category", ""},  {"value", "4"},        {"desc", ""}};
    EXPECT_EQ(Row(keys[1]), expected);
    EXPECT_EQ(Row(first)["value"], "100");
    EXPECT_EQ(Row(first)["desc"], wxString(L"改过的"));

    // A refused amount: nothing stored and the form keeps what was typed.
    d->m_amountText->SetValue("-1");
    Dialogs::Answer(wxID_OK);
    Click(d->m_saveAndNewButton);
    EXPECT_EQ(d->m_amountText->GetValue(), "-1");
    EXPECT_EQ(d->GetPk(), keys[1]);
    EXPECT_EQ(Keys(), keys);
}

TEST_F(FinanceEditor, CloseRequestFollowsTheEditorProtocol)
{
    testsupport::CheckEditorCloseProtocol<FinanceDialog>(
        [](wxWindow* parent) { return new FinanceDialog(parent, 0, ""); }, "wn_finance",
        wxString(L"收支"));
}

// Escape acts as 关闭 does, typed in a one-line field or in the
// description.
TEST_F(FinanceEditor, EscapeClosesAsTheCloseButtonDoes)
{
    using Field = std::function<wxWindow*(FinanceDialog&)>;
    for (const Field& field : {Field([](FinanceDialog& d) { return d.m_amountText; }),
                               Field([](FinanceDialog& d) { return d.m_descText; })})
        testsupport::CheckEditorCloseProtocol<FinanceDialog>(
            [](wxWindow* parent) { return new FinanceDialog(parent, 0, ""); }, "wn_finance",
            wxString(L"收支"), testsupport::EscapeIn(field));
}

TEST_F(FinanceEditor, ClosingAChangedEntryAsks)
{
    struct {
        const char* what;
        const char* amount;
        int answer;
        int code;  // -1: still open
        size_t rows;
        size_t messages;
    } const cases[] = {
        {"yes saves and closes", "5", wxID_YES, 0, 1, 1},
        {"no closes without saving", "5", wxID_NO, 1, 0, 1},
        {"cancel keeps it open", "5", wxID_CANCEL, -1, 0, 1},
        // The amount refused: its message, and the editor stays open.
        {"yes with a refused amount", "1.234", wxID_YES, -1, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        const size_t before = Keys().size();
        FinanceDialog* d = Open();
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog&) {
            Fill(d, c.amount);
            Dialogs::Answer(c.answer);
            if (c.messages == 2)
                Dialogs::Answer(wxID_OK);
            Click(d->m_closeButton);
            stillOpen = d->IsModal();
            if (stillOpen) {
                EXPECT_EQ(d->m_amountText->GetValue(), c.amount);
                EXPECT_TRUE(d->m_modified);
                d->EndModal(99);
            }
        });
        const int code = d->ShowModal();
        const std::vector<wxString> messages = Dialogs::Messages();
        ASSERT_EQ(messages.size(), c.messages);
        EXPECT_EQ(messages[0], kCloseQuestion);
        if (c.messages == 2) {
            EXPECT_EQ(messages[1], kAmountMessage);
        }
        EXPECT_EQ(stillOpen, c.code == -1);
        EXPECT_EQ(code, c.code == -1 ? 99 : c.code);
        EXPECT_EQ(Keys().size() - before, c.rows);
    }
}

TEST_F(FinanceEditor, AFailedSaveKeepsTheEditorOpenWithItsEdits)
{
    FinanceDialog* d = Open();
    bool openAfterSaveAndClose = false;
    bool openAfterQuestion = false;
    Dialogs::Drive([&](wxDialog&) {
        Fill(d, "66.6");
        BreakDatabase();
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveAndCloseButton);
        openAfterSaveAndClose = d->IsModal();

        // Save and new must not empty the form of an entry it did not store.
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveAndNewButton);
        EXPECT_EQ(d->m_amountText->GetValue(), "66.6");
        EXPECT_EQ(d->m_descText->GetValue(), wxString(L"午饭"));
        EXPECT_EQ(d->m_isEdit, 0);

        // Yes at the close question: the save fails, the editor stays.
        Dialogs::Answer(wxID_YES);
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(d->Close());
        openAfterQuestion = d->IsModal();
        MendDatabase();

        // Once the database is back, the same edits are stored.
        Click(d->m_saveAndCloseButton);
    });
    EXPECT_EQ(d->ShowModal(), 0);
    EXPECT_TRUE(openAfterSaveAndClose);
    EXPECT_TRUE(openAfterQuestion);
    EXPECT_EQ(Dialogs::Messages().size(), 4u);
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Row(keys[0])["value"], "66.6");
}

TEST_F(FinanceEditor, AnEntryThatCannotBeReadIsNeverSavedOver)
{
    const wxString pk = AddEntry("2024-03-01", L"收入", L"工资", "5000", L"keep");

    // A key that names no row: the new entry's defaults, and no save.
    FinanceDialog* gone = Open(1, "999");
    EXPECT_FALSE(gone->IsLoaded());
    EXPECT_TRUE(gone->RecordGone());
    EXPECT_EQ(gone->m_amountText->GetValue(), "");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(gone->Save());
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"这条收支记录没有从数据库中读出，不能保存。"});

    // The database failing while the entry loads: reported, the defaults
    // stand in the form, and they are never written over the row.
    Dialogs::Reset();
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    FinanceDialog* d = Open(1, pk);
    MendDatabase();
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_FALSE(d->RecordGone());
    EXPECT_FALSE(d->m_modified);
    EXPECT_EQ(d->m_categoryCombo->GetCount(), 10u);
    d->m_amountText->SetValue("1");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(d->Save());
    EXPECT_EQ(Dialogs::Messages().size(), 2u);
    EXPECT_EQ(Row(pk)["desc"], "keep");
    EXPECT_EQ(Row(pk)["value"], "5000");
    EXPECT_EQ(Keys(), std::vector<wxString>{pk});
}

TEST_F(FinanceEditor, AnEntryDeletedWhileOpenIsNotSavedUnseen)
{
    const wxString pk = AddEntry("2024-03-01", L"收入", L"工资", "5000");
    FinanceDialog* d = Open(1, pk);
    Execute("delete from TFinance");
    d->m_amountText->SetValue("1");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(d->Save());
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"这条收支记录已不在数据库中，没有保存。"});
    EXPECT_TRUE(d->m_modified);
    EXPECT_TRUE(Keys().empty());
}

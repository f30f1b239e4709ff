// The contact editor, driven through its controls, against a real encrypted
// database: every field stored and shown again, the birthday and its
// reminder day, choices stored under the other UI language, the close
// question, save-and-new, and saves and loads that fail.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowTouchDialog.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/EditorCloseChecks.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"

using testsupport::Choose;
using testsupport::Click;
using testsupport::Dialogs;
using testsupport::Pick;
using testsupport::Tick;

namespace {

wxDateTime Day(int y, int m, int d)
{
    return wxDateTime(wxDateTime::wxDateTime_t(d), wxDateTime::Month(m - 1), y);
}

wxString Text(const DayNumbers& day)
{
    return day.IsSet() ? day.Text() : wxString("NULL");
}

// Typing into a field: the control takes the text and reports the change.
void Type(wxTextCtrl* text, const wxString& value)
{
    text->SetValue(value);
}

class ContactEditor : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override { ASSERT_TRUE(GlobalConfig::LoadConfig()); }

    void TearDown() override
    {
        for (FellowDialog* d : m_dialogs)
            d->Destroy();
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

    FellowDialog* Open(int isEdit = 0, const wxString& pk = wxString())
    {
        auto* d = new FellowDialog(nullptr, isEdit, pk);
        m_dialogs.push_back(d);
        return d;
    }

    wxString Insert(const FellowRecord& f)
    {
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction(
            [&](wxSQLite3Database& db) { pk = FellowTable::Insert(db, f, wxDateTime::Today()); }));
        return pk;
    }

    // One TFellow row: column name to its text, "NULL" for NULL.
    std::map<std::string, wxString> Row(const wxString& pk)
    {
        return StoredRow("TFellow", pk);
    }

    std::vector<wxString> Keys() { return StoredKeys("TFellow"); }

    testsupport::ProgramFolder m_folder;
    std::vector<FellowDialog*> m_dialogs;
};

// The text fields with their columns.
struct TextField {
    const char* column;
    wxTextCtrl* UI_FellowDialog::*control;
};
const TextField kTextFields[] = {
    {"name", &UI_FellowDialog::m_nameText},
    {"nickname", &UI_FellowDialog::m_nicknameText},
    {"health", &UI_FellowDialog::m_healthText},
    {"mobile", &UI_FellowDialog::m_mobileText},
    {"bkphone", &UI_FellowDialog::m_bkphoneText},
    {"homephone", &UI_FellowDialog::m_homephoneText},
    {"corpphone", &UI_FellowDialog::m_corpphoneText},
    {"fax", &UI_FellowDialog::m_faxText},
    {"otherphone", &UI_FellowDialog::m_otherphoneText},
    {"homeaddr", &UI_FellowDialog::m_homeaddrText},
    {"corpaddr", &UI_FellowDialog::m_corpaddrText},
    {"corporation", &UI_FellowDialog::m_corporationText},
    {"department", &UI_FellowDialog::m_departmentText},
    {"headship", &UI_FellowDialog::m_headshipText},
    {"email", &UI_FellowDialog::m_emailText},
    {"nativeplace", &UI_FellowDialog::m_nativeplaceText},
    {"qq", &UI_FellowDialog::m_qqText},
    {"msn", &UI_FellowDialog::m_msnText},
    {"gtalk", &UI_FellowDialog::m_gtalkText},
    {"school", &UI_FellowDialog::m_schoolText},
    {"speciality", &UI_FellowDialog::m_specialityText},
    {"trainingexp", &UI_FellowDialog::m_trainingexpText},
    {"jobexp", &UI_FellowDialog::m_jobexpText},
    {"hobby", &UI_FellowDialog::m_hobbyText},
    {"taboo", &UI_FellowDialog::m_tabooText},
    {"folk", &UI_FellowDialog::m_folkText},
    {"boodtype", &UI_FellowDialog::m_boodtypeText},
    {"personality", &UI_FellowDialog::m_personalityText},
    {"remark", &UI_FellowDialog::m_remarkText},
};

struct ChoiceField {
    const char* column;
    wxChoice* UI_FellowDialog::*control;
};
const ChoiceField kChoiceFields[] = {
    {"importance", &UI_FellowDialog::m_importanceChoice},
    {"sex", &UI_FellowDialog::m_sexChoice},
    {"marriage", &UI_FellowDialog::m_marriageChoice},
    {"shengxiao", &UI_FellowDialog::m_shengxiaoChoice},
    {"constellation", &UI_FellowDialog::m_constellationChoice},
};

wxString ValueFor(const char* column)
{
    // Multi-line fields keep their line breaks.
    return wxString(L"值 ") + column + "\n'第二行'";
}

} // namespace

TEST_F(ContactEditor, EveryFieldIsStoredAndShownAgain)
{
    struct Pass {
        const char* what;
        int choice;  // the item chosen in every choice
    };
    // The last items, then the first: the blank-padded single star, the
    // empty zodiac item and the blank star sign are values too.
    for (const Pass pass : {Pass{"last items", -1}, Pass{"first items", 0}}) {
        SCOPED_TRACE(pass.what);
        FellowDialog* d = Open();
        for (const TextField& f : kTextFields) {
            wxTextCtrl* text = d->*f.control;
            const bool multiLine = text->IsMultiLine();
            Type(text, multiLine ? ValueFor(f.column) : ValueFor(f.column).BeforeFirst('\n'));
        }
        std::map<std::string, wxString> chosen;
        for (const ChoiceField& f : kChoiceFields) {
            wxChoice* choice = d->*f.control;
            const int n = pass.choice < 0 ? int(choice->GetCount()) - 1 : pass.choice;
            Choose(choice, n);
            chosen[f.column] = choice->GetString(n);
        }
        d->m_categoryCombo->SetValue(L"球友");
        Pick(d->m_birthdayDate, Day(1985, 8, 15));
        Tick(d->m_birthdaytypeCheck, pass.choice == 0);
        EXPECT_TRUE(d->m_modified);
        Click(d->m_saveButton);
        EXPECT_FALSE(d->m_modified);
        ASSERT_EQ(d->m_isEdit, 1);
        const wxString pk = d->m_pk;

        auto row = Row(pk);
        for (const TextField& f : kTextFields) {
            SCOPED_TRACE(f.column);
            EXPECT_EQ(row.at(f.column), (d->*f.control)->GetValue());
            EXPECT_TRUE(row.at(f.column).StartsWith(ValueFor(f.column).BeforeFirst('\n')));
        }
        for (const ChoiceField& f : kChoiceFields) {
            SCOPED_TRACE(f.column);
            EXPECT_EQ(row.at(f.column), chosen[f.column]);
        }
        EXPECT_EQ(row.at("category"), wxString(L"球友"));
        EXPECT_EQ(row.at("birthday"), "1985-08-15");
        EXPECT_EQ(row.at("birthdaytype"), pass.choice == 0 ? "1" : "0");
        EXPECT_EQ(row.at("remindingday"),
                  Text(NextBirthdayReminder({1985, 8, 15}, pass.choice == 0, wxDateTime::Today())));
        EXPECT_EQ(row.at("remindingtime"), "NULL");
        if (pass.choice == 0) {
            EXPECT_EQ(row.at("importance"), wxString(L"       ★  "));
            EXPECT_EQ(row.at("shengxiao"), "");
            EXPECT_EQ(row.at("constellation"), " ");
        }

        FellowDialog* again = Open(1, pk);
        EXPECT_FALSE(again->m_modified);
        for (const TextField& f : kTextFields) {
            SCOPED_TRACE(f.column);
            EXPECT_EQ((again->*f.control)->GetValue(), row.at(f.column));
        }
        for (const ChoiceField& f : kChoiceFields) {
            SCOPED_TRACE(f.column);
            EXPECT_EQ((again->*f.control)->GetStringSelection(), chosen[f.column]);
        }
        EXPECT_EQ(again->m_categoryCombo->GetValue(), wxString(L"球友"));
        EXPECT_TRUE(again->m_birthdayDate->GetValue().IsSameDate(Day(1985, 8, 15)));
        EXPECT_EQ(again->m_birthdaytypeCheck->GetValue(), pass.choice == 0);

        // Saved unchanged, the row stays as it was.
        Click(again->m_saveButton);
        EXPECT_EQ(Row(pk), row);
    }
}

TEST_F(ContactEditor, NoBirthdayStoresNullAndAStoredOneIsKeptOrCleared)
{
    // A new contact saved without touching the picker: no birthday, no
    // reminder, whatever the lunar box says.
    FellowDialog* d = Open();
    EXPECT_FALSE(d->m_birthdayDate->GetValue().IsValid());
    Type(d->m_nameText, L"无生日");
    Tick(d->m_birthdaytypeCheck, true);
    Click(d->m_saveButton);
    auto row = Row(d->m_pk);
    EXPECT_EQ(row.at("birthday"), "NULL");
    EXPECT_EQ(row.at("remindingday"), "NULL");
    EXPECT_EQ(row.at("birthdaytype"), "1");

    // A stored birthday whose reminder was postponed: a save that leaves
    // the birthday alone leaves the reminder where it was put.
    FellowRecord f;
    f.name = L"有生日";
    f.birthday = {1980, 5, 20};
    const wxString pk = Insert(f);
    Execute("update TFellow set remindingday='2001-01-01', remindingtime='09:30:00' where pk=" + pk);
    d = Open(1, pk);
    Type(d->m_remarkText, L"改了");
    Click(d->m_saveButton);
    row = Row(pk);
    EXPECT_EQ(row.at("birthday"), "1980-05-20");
    EXPECT_EQ(row.at("remindingday"), "2001-01-01");
    EXPECT_EQ(row.at("remindingtime"), "09:30:00");

    // Cleared in the picker: NULL again.
    Pick(d->m_birthdayDate, wxInvalidDateTime);
    Click(d->m_saveButton);
    row = Row(pk);
    EXPECT_EQ(row.at("birthday"), "NULL");
    EXPECT_EQ(row.at("remindingday"), "NULL");

    // A lunar day no Gregorian date has cannot be shown; left alone it is
    // not lost, and gets the reminder day it was stored without.
    Execute("update TFellow set birthday='1984-02-30', birthdaytype=1 where pk=" + pk);
    d = Open(1, pk);
    EXPECT_FALSE(d->m_birthdayDate->GetValue().IsValid());
    Type(d->m_remarkText, L"又改了");
    Click(d->m_saveButton);
    row = Row(pk);
    EXPECT_EQ(row.at("birthday"), "1984-02-30");
    EXPECT_EQ(row.at("remindingday"),
              Text(NextBirthdayReminder({1984, 2, 30}, true, wxDateTime::Today())));
}

// Birthdays stored by other programs or under other rules: a date with a
// time of day after it is read by its date, a lunar day that is no
// Gregorian date and a text that is no day at all stay in the field as
// text.  Left alone, each is written back as stored, kind and reminder
// included (a lunar 31st too, which cannot be entered); cleared or
// replaced, it goes, and the reminder starts over.
TEST_F(ContactEditor, StoredBirthdaysThePickerCannotHoldAreKeptOrCleared)
{
    struct Case {
        const char* what;
        const char* stored;
        bool lunar;
        const wchar_t* shown;                    // as text; nullptr: the picker holds it
        std::function<void(FellowDialog*)> act;  // what the user does
        const char* birthday;                    // then stored: NULL for none
        bool lunarAfter;
    };
    const auto untick = [](FellowDialog* d) { Tick(d->m_birthdaytypeCheck, false); };
    const auto clear = [](FellowDialog* d) {
        d->m_birthdayDate->GetTextCtrl()->SetValue("");
        Tick(d->m_birthdaytypeCheck, false);
    };
    const auto replace = [](FellowDialog* d) {
        d->m_birthdayDate->GetTextCtrl()->SetValue("1985-3-1");
        TakeTypedDates(d);
    };
    // Leaving the field as the user does keeps the text.
    const auto leave = [](FellowDialog* d) { TakeTypedDates(d); };
    const Case cases[] = {
        {"a time of day after the date", "1980-05-20 00:00:00", false, nullptr, nullptr,
         "1980-05-20 00:00:00", false},
        {"a time of day after the date, cleared", "1980-05-20 00:00:00", false, nullptr,
         [](FellowDialog* d) { Pick(d->m_birthdayDate, wxInvalidDateTime); }, "NULL", false},
        {"lunar 2-30 left alone", "1985-02-30", true, L"1985年02月30日", leave, "1985-02-30", true},
        // The box alone cannot make a solar 2-30 of it.
        {"lunar 2-30, the box unticked", "1985-02-30", true, L"1985年02月30日", untick,
         "1985-02-30", true},
        {"lunar 2-30 cleared", "1985-02-30", true, L"1985年02月30日", clear, "NULL", false},
        {"lunar 2-30 replaced", "1985-02-30", true, L"1985年02月30日", replace, "1985-03-01", true},
        {"solar 2-30 left alone", "2000-02-30", false, L"2000年02月30日", leave, "2000-02-30",
         false},
        {"no month 13", "1990-13-45", false, L"1990-13-45", leave, "1990-13-45", false},
        {"no month 13, lunar", "1990-13-45", true, L"1990-13-45", untick, "1990-13-45", true},
        {"no month 13, cleared", "1990-13-45", false, L"1990-13-45", clear, "NULL", false},
        {"no month 13, replaced", "1990-13-45", false, L"1990-13-45", replace, "1985-03-01",
         false},
        {"no day at all", " abc ", false, L"abc", leave, " abc ", false},
        {"no day at all, replaced", "abc", false, L"abc", replace, "1985-03-01", false},
        {"no day at all, cleared", "abc", false, L"abc", clear, "NULL", false},
        // Refused when entered, but one stored does not stop the save.
        {"lunar 1-31 left alone", "1985-01-31", true, nullptr, nullptr, "1985-01-31", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FellowRecord f;
        f.name = L"生日";
        const wxString pk = Insert(f);
        Execute(wxString::Format("update TFellow set birthday='%s', birthdaytype=%d, "
                                 "remindingday='2001-01-01', remindingtime='08:00:00' where pk=%s",
                                 c.stored, int(c.lunar), pk));
        FellowDialog* d = Open(1, pk);
        if (!c.shown) {
            EXPECT_EQ(DayNumbers::FromDate(d->m_birthdayDate->GetValue()),
                      DayNumbers::FromText(c.stored));
        } else {
            EXPECT_TRUE(d->m_birthdayDate->ShowsUnheldDay());
            EXPECT_FALSE(d->m_birthdayDate->GetValue().IsValid());
            EXPECT_EQ(d->m_birthdayDate->GetTextCtrl()->GetValue(), wxString(c.shown));
        }
        EXPECT_EQ(d->m_birthdaytypeCheck->GetValue(), c.lunar);
        EXPECT_FALSE(d->m_modified);
        if (c.act)
            c.act(d);
        Type(d->m_mobileText, "13800000000");
        Click(d->m_saveButton);
        const auto row = Row(pk);
        EXPECT_EQ(row.at("mobile"), "13800000000");
        EXPECT_EQ(row.at("birthday"), c.birthday);
        EXPECT_EQ(row.at("birthdaytype"), c.lunarAfter ? "1" : "0");
        const bool kept = c.birthday == std::string(c.stored);
        if (kept) {
            EXPECT_EQ(row.at("remindingday") + " " + row.at("remindingtime"), "2001-01-01 08:00:00");
        } else {
            EXPECT_EQ(row.at("remindingday"),
                      Text(NextBirthdayReminder(DayNumbers::FromText(c.birthday), c.lunarAfter,
                                                wxDateTime::Today())));
            EXPECT_EQ(row.at("remindingtime"), "NULL");
        }
        EXPECT_EQ(d->m_birthdaytypeCheck->GetValue(), c.lunarAfter);
        // A text kept is still there for the next save.
        EXPECT_EQ(d->m_birthdayDate->ShowsUnheldDay(), kept && c.shown);
    }
}

// A birthday typed into its field is taken when the user leaves the field;
// a button pressed by its mnemonic (Alt+S) or the close box leaves the focus
// there.  The save stores the day typed, and the close asks about it.
TEST_F(ContactEditor, ABirthdayStillBeingTypedIsSavedAndAskedAbout)
{
    FellowRecord f;
    f.name = L"打字";
    const wxString pk = Insert(f);
    FellowDialog* d = Open(1, pk);
    d->m_birthdayDate->GetTextCtrl()->SetValue("1980-5-20");
    Click(d->m_saveButton);
    EXPECT_EQ(Row(pk).at("birthday"), "1980-05-20");
    EXPECT_FALSE(d->m_modified);

    FellowDialog* e = Open(1, pk);
    e->m_birthdayDate->GetTextCtrl()->SetValue("1981-6-21");
    Dialogs::Answer(wxID_YES);
    e->Close();
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
    EXPECT_EQ(Row(pk).at("birthday"), "1981-06-21");
}

// The birthday field offers Gregorian days: a lunar birthday on a 31st, which
// no lunar month has, would be stored and never come due.  It is refused
// with a message, and the editor keeps what was entered.
TEST_F(ContactEditor, ALunarBirthdayOnAThirtyFirstIsRefused)
{
    FellowDialog* d = Open();
    Type(d->m_nameText, L"三十一");
    Pick(d->m_birthdayDate, Day(1980, 1, 31));
    Tick(d->m_birthdaytypeCheck, true);
    Dialogs::Answer(wxID_OK);
    Click(d->m_saveButton);
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"农历的月份没有三十一日，请重新选择生日。"});
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(d->m_modified);

    // The same day as a solar birthday is saved.
    Tick(d->m_birthdaytypeCheck, false);
    Click(d->m_saveButton);
    ASSERT_EQ(Keys().size(), 1u);
    EXPECT_EQ(Row(d->m_pk).at("birthday"), "1980-01-31");
}

TEST_F(ContactEditor, ChoicesStoredUnderTheOtherLanguageAreKept)
{
    FellowRecord f;
    f.name = L"双语";
    f.importance = L"★";       // in neither language's list
    f.sex = "Female";          // saved under English
    f.marriage = L"离异";
    f.shengxiao = "Dragon";
    f.constellation = L"天秤";
    const wxString pk = Insert(f);

    FellowDialog* d = Open(1, pk);
    EXPECT_EQ(d->m_sexChoice->GetStringSelection(), wxString(L"女"));
    EXPECT_EQ(d->m_shengxiaoChoice->GetStringSelection(), wxString(L"龙"));
    // A text neither list knows shows no choice.
    EXPECT_EQ(d->m_importanceChoice->GetStringSelection(), wxString());
    EXPECT_EQ(d->m_importanceChoice->GetCount(), 5u);
    Type(d->m_remarkText, L"只改备注");
    Click(d->m_saveButton);
    auto row = Row(pk);
    EXPECT_EQ(row.at("importance"), wxString(L"★"));
    EXPECT_EQ(row.at("sex"), "Female");
    EXPECT_EQ(row.at("shengxiao"), "Dragon");
    EXPECT_EQ(row.at("marriage"), wxString(L"离异"));

    // A choice the user changes is written as shown.
    Choose(d->m_sexChoice, 0);
    Click(d->m_saveButton);
    EXPECT_EQ(Row(pk).at("sex"), wxString(L"男"));

    // Under English the Chinese texts show as their English items, and the
    // empty zodiac item stays empty.
    GlobalConfig::SetLanguage(kLangEnglish);
    d = Open(1, pk);
    EXPECT_EQ(d->m_sexChoice->GetStringSelection(), "Male");
    EXPECT_EQ(d->m_marriageChoice->GetStringSelection(), "Divorced");
    EXPECT_EQ(d->m_constellationChoice->GetStringSelection(), "Libra");
    EXPECT_EQ(d->m_shengxiaoChoice->GetString(0), "");
    Type(d->m_remarkText, "English");
    Click(d->m_saveButton);
    row = Row(pk);
    EXPECT_EQ(row.at("sex"), wxString(L"男"));
    EXPECT_EQ(row.at("constellation"), wxString(L"天秤"));
    GlobalConfig::SetLanguage(kLangChinese);
}

TEST_F(ContactEditor, FollowsTheEditorCloseProtocol)
{
    testsupport::CheckEditorCloseProtocol<FellowDialog>(
        [](wxWindow* parent) { return new FellowDialog(parent, 0, ""); }, "wn_fellow",
        wxString(L"人脉"));
    // Yes saved a new contact each time it was asked.
    EXPECT_EQ(Keys().size(), 1u);
}

TEST_F(ContactEditor, NewAndStoredContactsAndTheirPages)
{
    FellowRecord f;
    f.category = L"球友";
    const wxString pk = Insert(f);
    f.category = "Colleague";  // a default, saved under English
    Insert(f);

    FellowDialog* fresh = Open();
    EXPECT_EQ(fresh->m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(fresh->m_notebook->GetSelection(), 0);
    EXPECT_EQ(fresh->m_categoryCombo->GetValue(), "");
    const wxArrayString categories = fresh->m_categoryCombo->GetStrings();
    ASSERT_EQ(categories.size(), 7u);
    EXPECT_EQ(categories[0], wxString(L"同学"));
    EXPECT_EQ(categories[5], wxString(L"供应商"));
    EXPECT_EQ(categories[6], wxString(L"球友"));
    EXPECT_EQ(fresh->m_importanceChoice->GetStringSelection(), wxString(L"    ★★★"));
    EXPECT_EQ(fresh->m_sexChoice->GetStringSelection(), wxString(L"男"));
    EXPECT_EQ(fresh->m_marriageChoice->GetStringSelection(), wxString(L"已婚"));
    EXPECT_FALSE(fresh->m_modified);

    FellowDialog* stored = Open(1, pk);
    EXPECT_EQ(stored->m_notebook->GetPageCount(), 3u);
    EXPECT_EQ(stored->m_notebook->GetSelection(), 0);
    EXPECT_EQ(stored->m_notebook->GetPage(2), stored->m_contactLogPanel);
    EXPECT_EQ(stored->GetMinSize(), wxSize(790, 530));

    // Single-line fields take 100 characters (性格 2000); the multi-line ones
    // 2000, a paste into the middle keeping what fits.
    Type(stored->m_nameText, wxString('x', 100));
    stored->m_nameText->AppendText("y");
    EXPECT_EQ(stored->m_nameText->GetValue(), wxString('x', 100));
    Type(stored->m_personalityText, wxString('p', 2000));
    stored->m_personalityText->AppendText("q");
    EXPECT_EQ(stored->m_personalityText->GetValue().length(), 2000u);
    for (wxTextCtrl* text : {stored->m_trainingexpText, stored->m_jobexpText, stored->m_hobbyText,
                             stored->m_tabooText, stored->m_remarkText}) {
        Type(text, wxString('a', 1990) + "END");
        text->SetInsertionPoint(10);
        text->WriteText(wxString('b', 50));
        testsupport::Flush();
        EXPECT_EQ(text->GetValue().length(), 2000u);
        EXPECT_TRUE(text->GetValue().EndsWith("END"));
    }

    // Every field's change is a change to ask about.
    struct Change {
        const char* what;
        std::function<void(FellowDialog*)> make;
    };
    const Change changes[] = {
        {"text", [](FellowDialog* d) { Type(d->m_qqText, "1"); }},
        {"category typed", [](FellowDialog* d) { d->m_categoryCombo->SetValue("x"); }},
        {"category chosen", [](FellowDialog* d) { Choose(d->m_categoryCombo, 1); }},
        {"choice", [](FellowDialog* d) { Choose(d->m_constellationChoice, 3); }},
        {"birthday", [](FellowDialog* d) { Pick(d->m_birthdayDate, Day(2000, 1, 2)); }},
        {"lunar", [](FellowDialog* d) { Tick(d->m_birthdaytypeCheck, true); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        stored->m_modified = false;
        c.make(stored);
        EXPECT_TRUE(stored->m_modified);
    }
}

// GTK sizes a combo box to its items, three characters here: a category
// the user types needs the room the memo editor gives its category box.
TEST_F(ContactEditor, TheCategoryBoxHasRoomForATypedCategory)
{
    FellowDialog* d = Open();
    d->Show();
    testsupport::Flush();
    EXPECT_GE(d->m_categoryCombo->GetSize().x, 150);
    const wxString typed = L"大学同学和老乡";
    EXPECT_GE(d->m_categoryCombo->GetSize().x,
              d->m_categoryCombo->GetTextExtent(typed).x + 40);
}

TEST_F(ContactEditor, SavingTwiceKeepsOneRowAndSaveAndNewStartsAFreshContact)
{
    FellowDialog* d = Open();
    Type(d->m_nameText, L"第一次");
    Click(d->m_saveButton);
    Type(d->m_nameText, L"第二次");
    Choose(d->m_importanceChoice, 4);
    Pick(d->m_birthdayDate, Day(1990, 1, 2));
    Click(d->m_saveButton);
    std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Row(keys[0]).at("name"), wxString(L"第二次"));

    // Save-and-new from a stored contact: saved, then every field as for a
    // new contact, the birthday with no date, and no log page.
    FellowRecord f;
    f.name = L"旧的";
    f.importance = "weird";
    f.marriage = L"再婚";
    f.birthday = {1970, 3, 4};
    const wxString pk = Insert(f);
    d = Open(1, pk);
    Type(d->m_nameText, L"旧的改了");
    Tick(d->m_birthdaytypeCheck, true);
    Click(d->m_saveAndNewButton);
    EXPECT_EQ(Row(pk).at("name"), wxString(L"旧的改了"));
    EXPECT_EQ(Row(pk).at("importance"), "weird");
    EXPECT_EQ(d->m_isEdit, 0);
    EXPECT_FALSE(d->m_modified);
    EXPECT_EQ(d->m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(d->m_nameText->GetValue(), "");
    EXPECT_EQ(d->m_categoryCombo->GetValue(), "");
    EXPECT_EQ(d->m_importanceChoice->GetStringSelection(), wxString(L"    ★★★"));
    EXPECT_EQ(d->m_importanceChoice->GetCount(), 5u);
    EXPECT_EQ(d->m_marriageChoice->GetStringSelection(), wxString(L"未婚"));
    EXPECT_FALSE(d->m_birthdayDate->GetValue().IsValid());
    EXPECT_FALSE(d->m_birthdaytypeCheck->GetValue());

    Type(d->m_nameText, L"新的");
    Click(d->m_saveButton);
    keys = Keys();
    ASSERT_EQ(keys.size(), 3u);
    const auto fresh = Row(keys[2]);
    EXPECT_EQ(fresh.at("name"), wxString(L"新的"));
    EXPECT_EQ(fresh.at("importance"), wxString(L"    ★★★"));
    EXPECT_EQ(fresh.at("birthday"), "NULL");
    EXPECT_EQ(fresh.at("remindingday"), "NULL");
    EXPECT_EQ(Row(pk).at("name"), wxString(L"旧的改了"));
}

TEST_F(ContactEditor, AFailedSaveKeepsTheEditorOpenWithItsEdits)
{
    FellowDialog* d = Open();
    Dialogs::Drive([&](wxDialog&) {
        Type(d->m_nameText, L"存不进去");
        BreakDatabase();
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveAndCloseButton);
        EXPECT_TRUE(d->IsModal());
        EXPECT_TRUE(d->m_modified);

        // Yes at the question with the save failing again: still open.
        Dialogs::Answer(wxID_YES);
        Dialogs::Answer(wxID_OK);
        Click(d->m_closeButton);
        EXPECT_TRUE(d->IsModal());
        EXPECT_EQ(d->m_nameText->GetValue(), wxString(L"存不进去"));

        // Save-and-new keeps the fields too.
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveAndNewButton);
        EXPECT_EQ(d->m_nameText->GetValue(), wxString(L"存不进去"));

        MendDatabase();
        Click(d->m_saveAndCloseButton);
    });
    EXPECT_EQ(d->ShowModal(), 0);
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Row(keys[0]).at("name"), wxString(L"存不进去"));
}

TEST_F(ContactEditor, AContactNotReadOrGoneIsNeverWritten)
{
    FellowRecord f;
    f.name = L"保留";
    f.mobile = "123";
    const wxString pk = Insert(f);

    // The load fails: reported, and a save refuses rather than blank the row.
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    FellowDialog* d = Open(1, pk);
    MendDatabase();
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_FALSE(d->RecordGone());
    Type(d->m_nameText, L"覆盖");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(d->Save());
    EXPECT_TRUE(d->m_modified);
    EXPECT_EQ(Row(pk).at("name"), wxString(L"保留"));
    EXPECT_EQ(Row(pk).at("mobile"), "123");
    EXPECT_EQ(Dialogs::Messages().size(), 2u);

    // Deleted while the editor had it open: the save says so and inserts
    // nothing.
    d = Open(1, pk);
    EXPECT_TRUE(d->IsLoaded());
    Execute("delete from TFellow where pk=" + pk);
    Type(d->m_nameText, L"改了");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(d->Save());
    EXPECT_TRUE(d->m_modified);
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(Dialogs::Messages().back(), wxString(L"这个联系人已从数据库中删除，更改没有保存。"));

    // Gone before it was opened: the editor knows it at once, and leaves
    // saying so to the window that opens it.
    d = Open(1, pk);
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_TRUE(d->RecordGone());
    EXPECT_EQ(Dialogs::Messages().size(), 3u);
}

TEST_F(ContactEditor, ContactLogEditorFollowsTheEditorProtocol)
{
    // Yes saves an entry: of a contact that is there.
    const wxString contact = Insert(FellowRecord());
    testsupport::CheckEditorCloseProtocol<FellowTouchDialog>(
        [contact](wxWindow* parent) { return new FellowTouchDialog(parent, contact, 0, ""); },
        "wn_fellowtouch", wxString(L"联系记录"));
}

// Escape is a close request, as the close box and 关闭 are: an unchanged
// editor closes, a changed one asks first, and Cancel keeps it open.
TEST_F(ContactEditor, EscapeClosesBothEditorsAsTheCloseButtonDoes)
{
    const wxString contact = Insert(FellowRecord());
    testsupport::CheckEditorCloseProtocol<FellowDialog>(
        [](wxWindow* parent) { return new FellowDialog(parent, 0, ""); }, "wn_fellow",
        wxString(L"人脉"),
        testsupport::EscapeIn<FellowDialog>([](FellowDialog& d) { return d.m_mobileText; }));
    testsupport::CheckEditorCloseProtocol<FellowTouchDialog>(
        [contact](wxWindow* parent) { return new FellowTouchDialog(parent, contact, 0, ""); },
        "wn_fellowtouch", wxString(L"联系记录"),
        testsupport::EscapeIn<FellowTouchDialog>(
            [](FellowTouchDialog& d) { return d.m_contactdescText; }));
}

// Two editors of one contact (the reminders window opens a second one over
// the first): each save writes only what its own user changed.
TEST_F(ContactEditor, TwoEditorsOfOneContactEachKeepTheOthersChange)
{
    FellowRecord f;
    f.name = L"两个编辑器";
    f.mobile = "13000000000";
    f.nickname = L"旧昵称";
    const wxString pk = Insert(f);
    FellowDialog* a = Open(1, pk);
    FellowDialog* b = Open(1, pk);
    Type(b->m_mobileText, "13911112222");
    Click(b->m_saveAndCloseButton);
    Type(a->m_nicknameText, L"新昵称");
    Click(a->m_saveButton);
    auto row = Row(pk);
    EXPECT_EQ(row.at("mobile"), "13911112222");
    EXPECT_EQ(row.at("nickname"), wxString(L"新昵称"));

    // A second save of the first editor still leaves the mobile alone; a
    // field it changes again is its own.
    Type(a->m_remarkText, L"再存");
    Click(a->m_saveButton);
    EXPECT_EQ(Row(pk).at("mobile"), "13911112222");
    Type(a->m_mobileText, "13800000000");
    Click(a->m_saveButton);
    EXPECT_EQ(Row(pk).at("mobile"), "13800000000");
}

// The reminders put off (后再次提醒我) or clear (清除) a birthday reminder
// while an editor of the contact is open, or before one is opened: a save
// that leaves the birthday alone keeps the reminder's day and time as the
// reminders stored them.  A changed birthday starts it over.
TEST_F(ContactEditor, ABirthdayReminderPutOffOrClearedIsKeptBySaves)
{
    const wxDateTime today = wxDateTime::Today();
    // Born in a leap year, so that any day, 29 February included, is a
    // birthday; due today.
    const DayNumbers birthday{1992, today.GetMonth() + 1, today.GetDay()};
    const wxString todayText = today.Format("%Y-%m-%d");
    const wxString nextYear = (today + wxDateSpan::Year()).Format("%Y-%m-%d");
    struct Case {
        const char* what;
        bool openedBefore;  // the editor was open when the reminders wrote
        wxString day;
        const char* time;   // "": NULL
    };
    const Case cases[] = {
        {"put off to later today, editor opened after", false, todayText, "23:50:00"},
        {"put off to later today, editor open beneath", true, todayText, "23:50:00"},
        {"cleared, editor opened after", false, nextYear, ""},
        {"cleared, editor open beneath", true, nextYear, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FellowRecord f;
        f.name = L"生日今天";
        f.birthday = birthday;
        const wxString pk = Insert(f);
        ASSERT_EQ(Row(pk).at("remindingday"), todayText);
        FellowDialog* d = c.openedBefore ? Open(1, pk) : nullptr;
        ASSERT_TRUE(RunDatabaseAction(
            [&](wxSQLite3Database& db) { FellowTable::SetReminder(db, pk, c.day, c.time); }));
        if (!d)
            d = Open(1, pk);
        const wxString stored = c.day + " " + (*c.time ? wxString(c.time) : wxString("NULL"));
        Type(d->m_remarkText, L"改了备注");
        Click(d->m_saveButton);
        auto row = Row(pk);
        EXPECT_EQ(row.at("remark"), wxString(L"改了备注"));
        EXPECT_EQ(row.at("remindingday") + " " + row.at("remindingtime"), stored);
        // The kind ticked and back is no change to the birthday.
        Tick(d->m_birthdaytypeCheck, true);
        Tick(d->m_birthdaytypeCheck, false);
        Click(d->m_saveButton);
        row = Row(pk);
        EXPECT_EQ(row.at("remindingday") + " " + row.at("remindingtime"), stored);

        // Another birthday: its own next day, no time.
        Pick(d->m_birthdayDate, Day(1990, 1, 1));
        Click(d->m_saveButton);
        row = Row(pk);
        EXPECT_EQ(row.at("remindingday"),
                  Text(NextBirthdayReminder({1990, 1, 1}, false, wxDateTime::Today())));
        EXPECT_EQ(row.at("remindingtime"), "NULL");
    }
}

// A choice stored as NULL or as a text neither language's list has (a file
// from elsewhere) shows no choice, and a save of another field leaves it as
// stored.  New contacts keep their defaults.
TEST_F(ContactEditor, ChoicesStoredAsNullOrAsUnknownTextAreKeptBySaves)
{
    for (const char* stored : {"NULL", "'unbekannt'"}) {
        SCOPED_TRACE(stored);
        Execute(wxString::Format("insert into TFellow(name,importance,sex,marriage,shengxiao,"
                                 "constellation,birthday) values('x',%s,%s,%s,%s,%s,NULL)",
                                 stored, stored, stored, stored, stored));
        const wxString pk = Keys().back();
        const auto before = Row(pk);
        FellowDialog* d = Open(1, pk);
        for (const ChoiceField& f : kChoiceFields) {
            SCOPED_TRACE(f.column);
            EXPECT_EQ((d->*f.control)->GetStringSelection(), "");
        }
        Type(d->m_mobileText, "13800000000");
        Type(d->m_nameText, L"改名");
        Click(d->m_saveButton);
        const auto row = Row(pk);
        EXPECT_EQ(row.at("mobile"), "13800000000");
        EXPECT_EQ(row.at("name"), wxString(L"改名"));
        for (const ChoiceField& f : kChoiceFields) {
            SCOPED_TRACE(f.column);
            EXPECT_EQ(row.at(f.column), before.at(f.column));
        }
        // The columns the editor shows and the user did not touch, all of
        // them NULL here, stay NULL.
        for (const char* column : {"nickname", "birthday", "category", "remindingday"}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(row.at(column), "NULL");
        }
        // One the user picks is written as shown.
        Choose(d->m_sexChoice, 1);
        Click(d->m_saveButton);
        EXPECT_EQ(Row(pk).at("sex"), wxString(L"女"));
        EXPECT_EQ(Row(pk).at("marriage"), before.at("marriage"));

        // The first item too, in a fresh editor of the row as stored: it is
        // a pick like any other.  (The zodiac's first item is the empty
        // text, which a NULL zodiac shows already: picked again, it changes
        // nothing.)
        Execute("update TFellow set sex = " + wxString(stored) + " where pk = " + pk);
        d = Open(1, pk);
        for (const ChoiceField& f : kChoiceFields) {
            SCOPED_TRACE(f.column);
            d->m_modified = false;
            Choose(d->*f.control, 0);
            EXPECT_TRUE(d->m_modified);
        }
        Click(d->m_saveButton);
        const auto picked = Row(pk);
        for (const ChoiceField& f : kChoiceFields) {
            SCOPED_TRACE(f.column);
            const bool shownAlready =
                std::string(f.column) == "shengxiao" && before.at(f.column) == "NULL";
            EXPECT_EQ(picked.at(f.column),
                      shownAlready ? wxString("NULL") : (d->*f.control)->GetString(0));
        }
    }
}

// Fixed choices stored as displayed text, read back under either UI language.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include "app/ChoiceText.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

namespace {

const ChoiceList kStatuses{L"未开始", L"进行中", L"已完成"};

class ChoiceText : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        frame = new wxFrame(nullptr, wxID_ANY, "choices");
    }
    void TearDown() override
    {
        frame->Destroy();
        GlobalConfig::ReleaseGlobals();
        testsupport::Flush();
    }

    testsupport::ProgramFolder folder;
    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(ChoiceText, StoredTextIsMatchedInEitherLanguageAndKeptWhenUntouched)
{
    struct Case {
        int lang;
        const wchar_t* stored;
        const wchar_t* shown;      // the control's text after loading
        const wchar_t* untouched;  // stored again when the user changes nothing
    };
    const Case cases[] = {
        {kLangChinese, L"已完成", L"已完成", L"已完成"},
        // Saved under English, read under Chinese: the same item, and left
        // alone it is written back as it was, not as today's language says.
        {kLangChinese, L"Completed", L"已完成", L"Completed"},
        {kLangEnglish, L"已完成", L"Completed", L"已完成"},
        {kLangEnglish, L"Not started", L"Not started", L"Not started"},
        // Neither language knows it, or nothing is stored (a NULL column):
        // no choice is shown, and left alone the text goes back as stored,
        // not as the item the control happened to show before.
        {kLangEnglish, L"随便", L"", L"随便"},
        {kLangChinese, L"completed", L"", L"completed"},
        {kLangChinese, L"", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.stored) + " " + wxString::Format("%d", c.lang));
        GlobalConfig::SetLanguage(c.lang);
        for (bool combo : {false, true}) {
            wxItemContainer* control;
            if (combo)
                control = new wxComboBox(frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, kStatuses.Displayed(), wxCB_READONLY);
            else
                control = new wxChoice(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       kStatuses.Displayed());
            control->SetSelection(1);
            StoredChoice choice(control, kStatuses);
            choice.Show(c.stored);
            EXPECT_EQ(control->GetStringSelection(), wxString(c.shown));
            if (combo) {
                EXPECT_EQ(static_cast<wxComboBox*>(control)->GetValue(), wxString(c.shown));
            }
            EXPECT_EQ(control->GetCount(), 3u);
            EXPECT_EQ(choice.Value(), wxString(c.untouched));

            // Changed by the user: written as the UI shows it.
            control->SetSelection(0);
            EXPECT_EQ(choice.Value(), kStatuses.Displayed(0));

            // A new record: nothing stored is kept.
            choice.Forget();
            EXPECT_EQ(control->GetCount(), 3u);
            EXPECT_EQ(choice.Value(), kStatuses.Displayed(0));
            dynamic_cast<wxWindow*>(control)->Destroy();
        }
    }
}

TEST_F(ChoiceText, ListKnowsEveryFormOfItsItems)
{
    for (int lang : {kLangChinese, kLangEnglish}) {
        GlobalConfig::SetLanguage(lang);
        EXPECT_EQ(kStatuses.Find(L"已完成"), 2);
        EXPECT_EQ(kStatuses.Find(L"Completed"), 2);
        EXPECT_EQ(kStatuses.Find(L"completed"), wxNOT_FOUND);
        EXPECT_EQ(kStatuses.Find(L""), wxNOT_FOUND);
        wxArrayString forms = kStatuses.Forms(2);
        EXPECT_EQ(forms.size(), 2u);
        EXPECT_EQ(forms[0], kStatuses.Displayed(2));
        EXPECT_NE(forms.Index(L"已完成"), wxNOT_FOUND);
        EXPECT_NE(forms.Index(L"Completed"), wxNOT_FOUND);
        EXPECT_EQ(kStatuses.SearchForms(L"Completed"), forms);
        EXPECT_EQ(kStatuses.SearchForms(L"completed"), wxArrayString(1, L"completed"));
        EXPECT_EQ(kStatuses.SearchForms(L""), wxArrayString(1, L""));
    }
}

TEST_F(ChoiceText, CategoryListTakesDefaultsThenStoredValuesOnce)
{
    const ChoiceList defaults{L"未开始", L"已完成"};
    ASSERT_TRUE(RunDatabaseAction([](wxSQLite3Database& db) {
        for (const wchar_t* category : {L"", L"旅行", L"未开始", L"Completed", L"Books", L"books"}) {
            wxSQLite3Statement st = db.PrepareStatement("insert into TPlan (title, category) values ('', ?)");
            st.Bind(1, wxString(category));
            st.ExecuteUpdate();
        }
    }));
    for (int lang : {kLangChinese, kLangEnglish}) {
        GlobalConfig::SetLanguage(lang);
        wxArrayString list;
        ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            list = CategoryChoices(db, "select distinct category from TPlan limit 30", defaults);
        }));
        // Defaults in the UI language; "Completed" is a default's English
        // form and is not doubled; case matters.
        wxArrayString expected = defaults.Displayed();
        for (const wchar_t* v : {L"旅行", L"Books", L"books"})
            expected.Add(v);
        EXPECT_EQ(list, expected);
    }
}

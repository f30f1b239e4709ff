// The program's date field: its drop-down and date text follow the UI
// language after a switch at run time, the week begins on Monday, the
// field may hold no date, and what the user types or picks is announced
// while what the program sets is not.
#include <gtest/gtest.h>

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/frame.h>
#include <wx/generic/calctrlg.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"
#include "app/GlobalConfig.h"
#include "tests/support/CalendarProbe.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PaneWindows.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Flush;

namespace {

wxDateTime Day(int year, int month, int day)
{
    return wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year);
}

std::string Iso(const wxDateTime& day)
{
    return day.IsValid() ? day.FormatISODate().utf8_string() : "none";
}

class DateField : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlobalConfig::LoadConfig());
        frame = new wxFrame(nullptr, wxID_ANY, "dates", wxDefaultPosition, wxSize(400, 300));
        panel = new wxPanel(frame);
        testsupport::ShowAtSize(frame, wxSize(400, 300));
    }
    void TearDown() override
    {
        frame->Destroy();
        GlobalConfig::ReleaseGlobals();
        Flush();
    }

    // A picker whose announced dates are collected in `announced`.
    DatePicker* Make(const wxDateTime& date, long style)
    {
        auto* picker = new DatePicker(panel, wxID_ANY, date, wxPoint(10, 10), wxDefaultSize, style);
        picker->Bind(wxEVT_DATE_CHANGED, [this, picker](wxDateEvent& event) {
            EXPECT_EQ(event.GetEventObject(), picker);
            EXPECT_EQ(event.GetId(), picker->GetId());
            announced.push_back(Iso(event.GetDate()));
        });
        return picker;
    }

    static void DropDown(DatePicker* picker)
    {
        picker->GetComboCtrl()->ShowPopup();
        Flush();
    }

    // The user types `text` over the field's text; `done`: then leaves it.
    static void Type(DatePicker* picker, const wxString& text, bool done)
    {
        picker->GetTextCtrl()->SetValue(text);
        if (done) {
            wxFocusEvent left(wxEVT_KILL_FOCUS, picker->GetTextCtrl()->GetId());
            left.SetEventObject(picker->GetTextCtrl());
            picker->GetTextCtrl()->GetEventHandler()->ProcessEvent(left);
        }
    }

    testsupport::ProgramFolder folder;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    std::vector<std::string> announced;
};

} // namespace

// Chinese, then English, then Chinese again, switched while the program
// runs: the toolkit's picker dropped down GTK's calendar, which kept the
// first language's names and began the week on Sunday under English.
TEST_F(DateField, FollowsTheUiLanguageSwitchedAtRunTime)
{
    const struct {
        int lang;
        const wchar_t* text;
    } cases[] = {
        {kLangChinese, L"2024年03月15日"},
        {kLangEnglish, L"03/15/2024"},
        {kLangChinese, L"2024年03月15日"},
    };
    for (const auto& c : cases) {
        GlobalConfig::SetLanguage(c.lang);
        DatePicker* picker = Make(Day(2024, 3, 15), wxDP_DROPDOWN | wxDP_SHOWCENTURY);
        EXPECT_EQ(picker->GetTextCtrl()->GetValue(), wxString(c.text)) << c.lang;
        DropDown(picker);
        wxCalendarCtrlBase* calendar = picker->GetCalendar();
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(picker->GetComboCtrl()->IsPopupShown());
        // The toolkit's own calendar, which names months and weekdays from
        // the UI language whenever it paints.
        EXPECT_NE(dynamic_cast<wxGenericCalendarCtrl*>(calendar), nullptr);
        EXPECT_EQ(testsupport::WeekdayHeads(calendar), testsupport::MondayFirst()) << c.lang;
        EXPECT_TRUE(calendar->GetDate().IsSameDate(Day(2024, 3, 15)));
        picker->GetComboCtrl()->HidePopup();
        picker->Destroy();
        Flush();
    }
    EXPECT_TRUE(announced.empty());
}

TEST_F(DateField, HoldsADayOrWithAllowNoneNothing)
{
    GlobalConfig::SetLanguage(kLangEnglish);
    DatePicker* always = Make(wxDefaultDateTime, wxDP_DROPDOWN);
    EXPECT_TRUE(always->GetValue().IsSameDate(wxDateTime::Today()));
    always->SetValue(Day(2024, 2, 29));
    always->SetValue(wxInvalidDateTime);  // no day to be had: it keeps its own
    EXPECT_EQ(Iso(always->GetValue()), "2024-02-29");
    EXPECT_EQ(always->GetTextCtrl()->GetValue(), "02/29/2024");

    DatePicker* optional = Make(wxDefaultDateTime, wxDP_DROPDOWN | wxDP_SHOWCENTURY | wxDP_ALLOWNONE);
    EXPECT_FALSE(optional->GetValue().IsValid());
    EXPECT_EQ(optional->GetTextCtrl()->GetValue(), "");
    optional->SetValue(Day(2024, 3, 1) + wxTimeSpan::Hours(15));
    EXPECT_EQ(optional->GetValue(), Day(2024, 3, 1));  // the day alone
    optional->SetValue(wxInvalidDateTime);
    EXPECT_FALSE(optional->GetValue().IsValid());
    EXPECT_EQ(optional->GetTextCtrl()->GetValue(), "");

    // The program's own settings are never announced.
    EXPECT_TRUE(announced.empty());
}

// While the user types, only a date written out in full counts, so that a
// day half typed ("03/1" on the way to "03/15") is not announced as another
// day; once the user leaves the field any whole date counts and the text
// shows what the field holds.
TEST_F(DateField, TypedDatesAreTakenWhenWhole)
{
    const struct {
        int lang;
        long style;
        const wchar_t* typed;
        bool done;
        const char* value;      // held afterwards (from 2024-03-10)
        const wchar_t* text;    // shown afterwards
    } cases[] = {
        {kLangEnglish, 0, L"03/15/2024", false, "2024-03-15", L"03/15/2024"},
        {kLangEnglish, 0, L"03/1/2024", false, "2024-03-10", L"03/1/2024"},
        {kLangEnglish, 0, L"03/1/2024", true, "2024-03-01", L"03/01/2024"},
        {kLangEnglish, 0, L"3/5/24", true, "2024-03-05", L"03/05/2024"},
        {kLangEnglish, 0, L"03/15/202", false, "2024-03-10", L"03/15/202"},
        {kLangEnglish, 0, L"03/15/202", true, "2024-03-10", L"03/10/2024"},
        {kLangEnglish, 0, L"02/30/2024", true, "2024-03-10", L"03/10/2024"},
        {kLangEnglish, 0, L"2024年03月15日", true, "2024-03-10", L"03/10/2024"},
        {kLangEnglish, 0, L"", true, "2024-03-10", L"03/10/2024"},
        {kLangEnglish, wxDP_ALLOWNONE, L"", false, "none", L""},
        {kLangEnglish, wxDP_ALLOWNONE, L"  ", true, "none", L""},
        {kLangChinese, 0, L"2024年03月15日", false, "2024-03-15", L"2024年03月15日"},
        {kLangChinese, 0, L"2024年3月5日", false, "2024-03-10", L"2024年3月5日"},
        {kLangChinese, 0, L"2024年3月5日", true, "2024-03-05", L"2024年03月05日"},
        {kLangChinese, 0, L"03/15/2024", true, "2024-03-10", L"2024年03月10日"},
        // The form the records keep is understood under either language.
        {kLangChinese, 0, L"2023-12-25", true, "2023-12-25", L"2023年12月25日"},
        {kLangEnglish, 0, L"2023-12-25", true, "2023-12-25", L"12/25/2023"},
    };
    for (const auto& c : cases) {
        GlobalConfig::SetLanguage(c.lang);
        announced.clear();
        DatePicker* picker = Make(Day(2024, 3, 10), wxDP_DROPDOWN | c.style);
        Type(picker, c.typed, c.done);
        const std::string what = wxString(c.typed).utf8_string() + (c.done ? " done" : " typing");
        EXPECT_EQ(Iso(picker->GetValue()), c.value) << what;
        EXPECT_EQ(picker->GetTextCtrl()->GetValue(), wxString(c.text)) << what;
        const std::vector<std::string> expected =
            c.value == std::string("2024-03-10") ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.value};
        EXPECT_EQ(announced, expected) << what;
        picker->Destroy();
    }
}

// A click on a day, or Enter on the day reached with the arrow keys, takes
// it and closes the drop-down; Escape closes it and takes nothing.
TEST_F(DateField, DaysArePickedFromTheDropDown)
{
    GlobalConfig::SetLanguage(kLangEnglish);
    DatePicker* picker = Make(wxDefaultDateTime, wxDP_DROPDOWN | wxDP_ALLOWNONE);

    // No date held: the calendar opens on today.
    DropDown(picker);
    wxGenericCalendarCtrl* calendar = picker->GetCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->GetDate().IsSameDate(wxDateTime::Today()));
    picker->GetComboCtrl()->HidePopup();

    const auto click = [&](const wxDateTime& day) { testsupport::ClickDay(calendar, day); };
    const auto key = [&](wxEventType type, int code) {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.SetEventObject(calendar);
        calendar->GetEventHandler()->ProcessEvent(event);
        Flush();
    };

    picker->SetValue(Day(2024, 3, 10));
    DropDown(picker);
    EXPECT_TRUE(calendar->GetDate().IsSameDate(Day(2024, 3, 10)));
    click(Day(2024, 3, 20));
    EXPECT_FALSE(picker->GetComboCtrl()->IsPopupShown());
    EXPECT_EQ(Iso(picker->GetValue()), "2024-03-20");
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "03/20/2024");

    // A day of the next month shown in the last week.
    DropDown(picker);
    click(Day(2024, 4, 1));
    EXPECT_FALSE(picker->GetComboCtrl()->IsPopupShown());
    EXPECT_EQ(Iso(picker->GetValue()), "2024-04-01");

    DropDown(picker);
    key(wxEVT_CHAR, WXK_RIGHT);
    key(wxEVT_CHAR, WXK_RIGHT);
    key(wxEVT_KEY_DOWN, WXK_ESCAPE);
    EXPECT_FALSE(picker->GetComboCtrl()->IsPopupShown());
    EXPECT_EQ(Iso(picker->GetValue()), "2024-04-01");

    DropDown(picker);
    EXPECT_TRUE(calendar->GetDate().IsSameDate(Day(2024, 4, 1)));
    key(wxEVT_CHAR, WXK_RIGHT);
    key(wxEVT_KEY_DOWN, WXK_RETURN);
    EXPECT_FALSE(picker->GetComboCtrl()->IsPopupShown());
    EXPECT_EQ(Iso(picker->GetValue()), "2024-04-02");

    // The day held, picked again, is no change.
    DropDown(picker);
    click(Day(2024, 4, 2));
    EXPECT_FALSE(picker->GetComboCtrl()->IsPopupShown());

    EXPECT_EQ(announced, (std::vector<std::string>{"2024-03-20", "2024-04-01", "2024-04-02"}));
}

// A record with no day opens on today, which stands in for it: only a day
// the user chooses, today included, is announced; leaving the field, the
// drop-down closed without a choice, and the program's SetValue are not.
TEST_F(DateField, AStandInDayCountsOnceTheUserChoosesIt)
{
    GlobalConfig::SetLanguage(kLangEnglish);
    const wxDateTime standIn = Day(2024, 3, 10);
    DatePicker* picker = Make(wxDefaultDateTime, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    picker->ShowStandInDay(standIn);
    EXPECT_TRUE(picker->ShowsStandInDay());
    EXPECT_EQ(Iso(picker->GetValue()), "2024-03-10");
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "03/10/2024");

    Type(picker, "03/10/2024", true);
    TakeTypedDates(panel);
    DropDown(picker);
    EXPECT_TRUE(picker->GetCalendar()->GetDate().IsSameDate(standIn));
    picker->GetComboCtrl()->HidePopup();
    Flush();
    EXPECT_TRUE(picker->ShowsStandInDay());
    EXPECT_TRUE(announced.empty());

    // Chosen in the drop-down, the day shown is the user's.
    testsupport::PickFromDropDown(picker, standIn);
    EXPECT_FALSE(picker->ShowsStandInDay());
    EXPECT_EQ(announced, std::vector<std::string>{"2024-03-10"});
    // Held now, it is no change when chosen again.
    testsupport::PickFromDropDown(picker, standIn);
    EXPECT_EQ(announced, std::vector<std::string>{"2024-03-10"});

    // Typed over and typed back, it is chosen as well.
    announced.clear();
    picker->ShowStandInDay(standIn);
    Type(picker, "03/1", false);
    Type(picker, "03/10/2024", true);
    EXPECT_FALSE(picker->ShowsStandInDay());
    EXPECT_EQ(announced, std::vector<std::string>{"2024-03-10"});

    // Set by the program, a day is simply held.
    announced.clear();
    picker->ShowStandInDay(standIn);
    picker->SetValue(standIn);
    EXPECT_FALSE(picker->ShowsStandInDay());
    testsupport::PickFromDropDown(picker, standIn);
    EXPECT_TRUE(announced.empty());
}

// A day the picker cannot hold (a lunar birthday on the 30th of the second
// month) shows as text in the UI language's form and holds no date, a
// stored text that is no day as it is.  The
// user leaving the field or opening and closing the drop-down keeps it;
// clearing it or choosing a day is announced; the program's SetValue ends
// it unannounced.
TEST_F(DateField, ShowsADayItCannotHoldUntilTheUserChangesIt)
{
    const long style = wxDP_DROPDOWN | wxDP_ALLOWNONE;
    for (const auto& shown : {std::make_pair(kLangEnglish, L"02/30/1985"),
                              std::make_pair(kLangChinese, L"1985年02月30日")}) {
        GlobalConfig::SetLanguage(shown.first);
        DatePicker* picker = Make(wxDefaultDateTime, style);
        picker->ShowUnheldDay(1985, 2, 30);
        EXPECT_EQ(picker->GetTextCtrl()->GetValue(), wxString(shown.second));
        EXPECT_TRUE(picker->ShowsUnheldDay());
        EXPECT_FALSE(picker->GetValue().IsValid());
        picker->Destroy();
    }

    GlobalConfig::SetLanguage(kLangEnglish);
    DatePicker* picker = Make(wxDefaultDateTime, style);
    picker->ShowUnheldDay(1985, 2, 30);
    Type(picker, "02/30/1985", true);
    DropDown(picker);
    EXPECT_TRUE(picker->GetCalendar()->GetDate().IsSameDate(wxDateTime::Today()));
    picker->GetComboCtrl()->HidePopup();
    Flush();
    // Something else typed, and no date in it, is dropped.
    Type(picker, "02/31/1985", true);
    EXPECT_TRUE(picker->ShowsUnheldDay());
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "02/30/1985");
    EXPECT_TRUE(announced.empty());

    Type(picker, "", false);
    EXPECT_FALSE(picker->ShowsUnheldDay());
    EXPECT_EQ(announced, std::vector<std::string>{"none"});

    picker->ShowUnheldDay(1985, 2, 30);
    Type(picker, "03/01/1985", false);
    EXPECT_FALSE(picker->ShowsUnheldDay());
    EXPECT_EQ(Iso(picker->GetValue()), "1985-03-01");

    picker->ShowUnheldDay(1985, 2, 30);
    picker->SetValue(wxInvalidDateTime);
    EXPECT_FALSE(picker->ShowsUnheldDay());
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "");
    EXPECT_EQ(announced, (std::vector<std::string>{"none", "1985-03-01"}));
    announced.clear();

    // A stored text that is no day at all is shown as it is, and kept in
    // the same way; a blank one is no date.
    picker->ShowUnheldText(" 1990-13-45 ");
    EXPECT_TRUE(picker->ShowsUnheldDay());
    EXPECT_FALSE(picker->GetValue().IsValid());
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "1990-13-45");
    Type(picker, "1990-13-45", true);
    DropDown(picker);
    picker->GetComboCtrl()->HidePopup();
    Flush();
    EXPECT_TRUE(picker->ShowsUnheldDay());
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "1990-13-45");
    EXPECT_TRUE(announced.empty());
    Type(picker, "", false);
    EXPECT_FALSE(picker->ShowsUnheldDay());
    EXPECT_EQ(announced, std::vector<std::string>{"none"});
    picker->ShowUnheldText(" ");
    EXPECT_FALSE(picker->ShowsUnheldDay());
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "");
}

TEST_F(DateField, SkinColourReachesTheTextAndTheDropDown)
{
    DatePicker* picker = Make(wxDefaultDateTime, wxDP_DROPDOWN);
    const wxColour white(255, 255, 244);
    picker->SetBackgroundColour(white);
    EXPECT_EQ(picker->GetBackgroundColour(), white);
    EXPECT_EQ(picker->GetTextCtrl()->GetBackgroundColour(), white);
    DropDown(picker);
    ASSERT_NE(picker->GetCalendar(), nullptr);
    EXPECT_EQ(picker->GetCalendar()->GetBackgroundColour(), white);
    picker->GetComboCtrl()->HidePopup();
}

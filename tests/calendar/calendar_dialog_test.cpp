// The calendar conversion tool, built for real and driven through its
// controls.
#include <gtest/gtest.h>

#include <wx/translation.h>
#include <wx/utils.h>

#include "app/GlobalConfig.h"
#include "calendar/CalendarUtilDialog.h"
#include "calendar/LunarCalendar.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SkinScope.h"

using testsupport::Dialogs;

namespace {

// The dialog with its controls in reach of the tests.
class Probe : public CalendarUtilDialog {
public:
    using CalendarUtilDialog::CalendarUtilDialog;
    using UI_CalendarDialog::m_buttonPanel;
    using UI_CalendarDialog::m_closeButton;
    using UI_CalendarDialog::m_datePanel;
    using UI_CalendarDialog::m_day;
    using UI_CalendarDialog::m_leapMonth;
    using UI_CalendarDialog::m_month;
    using UI_CalendarDialog::m_result;
    using UI_CalendarDialog::m_resultCaption;
    using UI_CalendarDialog::m_resultPanel;
    using UI_CalendarDialog::m_toLunarButton;
    using UI_CalendarDialog::m_toSolarButton;
    using UI_CalendarDialog::m_year;

    void Choose(int year, int month, int day, bool leap)
    {
        ASSERT_TRUE(m_year->SetStringSelection(wxString::Format("%d", year))) << year;
        ASSERT_TRUE(m_month->SetStringSelection(wxString::Format("%d", month))) << month;
        ASSERT_TRUE(m_day->SetStringSelection(wxString::Format("%d", day))) << day;
        m_leapMonth->SetValue(leap);
    }
};

class LayoutProbe : public UI_CalendarDialog {
public:
    using UI_CalendarDialog::UI_CalendarDialog;
    using UI_CalendarDialog::m_day;
    using UI_CalendarDialog::m_month;
    using UI_CalendarDialog::m_year;
};

void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Every control lies whole inside its panel, and every panel inside the
// dialog's client area.
void ExpectNothingClipped(Probe& dialog)
{
    const wxRect client(dialog.GetClientSize());
    for (wxPanel* panel : {dialog.m_datePanel, dialog.m_resultPanel, dialog.m_buttonPanel}) {
        EXPECT_TRUE(client.Contains(panel->GetRect()))
            << "panel " << panel->GetRect().x << "," << panel->GetRect().y << " "
            << panel->GetRect().width << "x" << panel->GetRect().height << " in "
            << client.width << "x" << client.height;
        const wxRect inner(panel->GetClientSize());
        for (wxWindow* child : panel->GetChildren())
            EXPECT_TRUE(inner.Contains(child->GetRect()))
                << child->GetLabel() << ": " << child->GetRect().x << "," << child->GetRect().y
                << " " << child->GetRect().width << "x" << child->GetRect().height << " in "
                << inner.width << "x" << inner.height;
    }
}

// Shows the dialog and waits until the window manager is done with it: its
// decorations arrive late and can take room from the client area.
void ShowAndSettle(wxDialog& dialog)
{
    dialog.Show();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return testsupport::WindowSettled(&dialog); }))
        << "the dialog never settled";
}

bool HasChinese(const wxString& text)
{
    for (wxUniChar c : text) {
        const auto v = c.GetValue();
        if ((v >= 0x3000 && v <= 0x303F) || (v >= 0x4E00 && v <= 0x9FFF) ||
            (v >= 0xFF00 && v <= 0xFFEF))
            return true;
    }
    return false;
}

class CalendarDialogTest : public testing::Test {
protected:
    testsupport::SkinScope m_skin;
};

} // namespace

TEST_F(CalendarDialogTest, LayoutPresetsAndLists)
{
    LayoutProbe layout(nullptr);
    EXPECT_EQ(layout.m_year->GetCount(), 150u);
    EXPECT_EQ(layout.m_year->GetString(0), "1901");
    EXPECT_EQ(layout.m_year->GetString(149), "2050");
    EXPECT_EQ(layout.m_year->GetStringSelection(), "2008");
    EXPECT_EQ(layout.m_month->GetCount(), 12u);
    EXPECT_EQ(layout.m_month->GetStringSelection(), "7");
    EXPECT_EQ(layout.m_day->GetCount(), 31u);
    EXPECT_EQ(layout.m_day->GetStringSelection(), "16");
}

TEST_F(CalendarDialogTest, OpensOnTodayWithTitleNameAndSkin)
{
    const wxDateTime today = wxDateTime::Today();
    Probe dialog(nullptr);
    EXPECT_EQ(dialog.m_year->GetStringSelection(), wxString::Format("%d", today.GetYear()));
    EXPECT_EQ(dialog.m_month->GetStringSelection(), wxString::Format("%d", today.GetMonth() + 1));
    EXPECT_EQ(dialog.m_day->GetStringSelection(), wxString::Format("%d", today.GetDay()));
    EXPECT_FALSE(dialog.m_leapMonth->GetValue());
    EXPECT_EQ(dialog.m_result->GetLabel(), wxString(L"年月日"));
    EXPECT_EQ(dialog.GetTitle(), wxString(L"日历转换"));
    EXPECT_EQ(dialog.GetName(), "wn_calendar");
    EXPECT_EQ(dialog.GetBackgroundColour(), wxColour(218, 231, 184));
    EXPECT_EQ(dialog.GetDefaultItem(), dialog.m_closeButton);
    EXPECT_EQ(dialog.m_closeButton->GetLabel(), wxString(L"关闭(&C)"));
    EXPECT_EQ(dialog.m_toLunarButton->GetLabel(), wxString(L"转阴历(&L)"));
    EXPECT_EQ(dialog.m_toSolarButton->GetLabel(), wxString(L"转阳历(&G)"));
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.m_result->GetFont().GetUnderlined());
    EXPECT_EQ(dialog.m_result->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(dialog.m_resultCaption->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(dialog.m_resultCaption->GetFont().GetUnderlined());

    ShowAndSettle(dialog);
    ExpectNothingClipped(dialog);
}

TEST_F(CalendarDialogTest, SelectsAnyDayOfTheRange)
{
    Probe dialog(nullptr);
    struct Case {
        wxDateTime day;
        const char *year, *month, *dayOfMonth;
    };
    const Case cases[] = {
        {wxDateTime(1, wxDateTime::Jan, 1901), "1901", "1", "1"},
        {wxDateTime(31, wxDateTime::Dec, 2050), "2050", "12", "31"},
        {wxDateTime(29, wxDateTime::Feb, 2024), "2024", "2", "29"},
        {wxDateTime(3, wxDateTime::May, 2100), "2024", "5", "3"}, // no such year: kept
    };
    for (const Case& c : cases) {
        dialog.SelectDate(c.day);
        EXPECT_EQ(dialog.m_year->GetStringSelection(), c.year) << c.day.FormatISODate();
        EXPECT_EQ(dialog.m_month->GetStringSelection(), c.month) << c.day.FormatISODate();
        EXPECT_EQ(dialog.m_day->GetStringSelection(), c.dayOfMonth) << c.day.FormatISODate();
    }
}

TEST_F(CalendarDialogTest, ConvertsBothWays)
{
    enum Direction { ToLunar, ToSolar };
    struct Case {
        Direction direction;
        int y, m, d;
        bool leapBox;
        const wchar_t* result;
    };
    const wchar_t* invalid = L"输入的日期无效，请确认是否为闰月";
    const Case cases[] = {
        {ToLunar, 2008, 2, 7, false, L"阴历2008年 正月 初一"},
        {ToLunar, 2009, 7, 1, false, L"阴历2009年 闰五月 初九"},
        {ToLunar, 2009, 7, 1, true, L"阴历2009年 闰五月 初九"}, // the box is not read
        {ToLunar, 2023, 4, 11, false, L"阴历2023年 闰二月 廿一"},
        {ToLunar, 2009, 2, 30, false, L"阴历2009年 二月 初六"},
        {ToLunar, 1901, 1, 1, false, L"阴历1900年 十一月 十一"},
        {ToLunar, 2050, 12, 31, false, L"阴历2050年 十一月 十八"},
        {ToLunar, 2013, 6, 8, false, L"阴历2013年 五月 初一"},
        {ToLunar, 2025, 4, 27, false, L"阴历2025年 三月 三十"},
        {ToLunar, 2025, 5, 17, false, L"阴历2025年 四月 廿十"},
        {ToSolar, 2009, 5, 9, true, L"阳历2009年7月1日"},
        {ToSolar, 2009, 5, 9, false, L"阳历2009年6月1日"},
        {ToSolar, 2008, 5, 1, true, invalid},   // 2008 has no leap month
        {ToSolar, 2009, 4, 1, true, invalid},   // 2009's follows the fifth
        {ToSolar, 2017, 6, 30, true, L"阳历2017年8月21日"},
        {ToSolar, 2023, 2, 30, true, invalid},
        {ToSolar, 2023, 2, 30, false, L"阳历2023年3月21日"},
        {ToSolar, 1901, 1, 1, false, L"阳历1901年2月19日"},
        {ToSolar, 1901, 11, 15, false, L"阳历1901年12月25日"},
        {ToSolar, 2050, 12, 29, false, L"阳历2051年2月10日"},
        {ToSolar, 2050, 12, 30, false, invalid},
        {ToSolar, 2009, 5, 31, false, invalid},
        {ToSolar, 2009, 5, 31, true, invalid},
        {ToSolar, 2017, 6, 31, true, invalid},
    };
    Probe dialog(nullptr);
    ShowAndSettle(dialog);
    for (const Case& c : cases) {
        dialog.Choose(c.y, c.m, c.d, c.leapBox);
        Click(c.direction == ToLunar ? dialog.m_toLunarButton : dialog.m_toSolarButton);
        EXPECT_EQ(dialog.m_result->GetLabel(), wxString(c.result))
            << (c.direction == ToLunar ? "to lunar " : "to solar ") << c.y << "-" << c.m << "-"
            << c.d << (c.leapBox ? " leap" : "");
        ExpectNothingClipped(dialog);
    }
}

TEST_F(CalendarDialogTest, CloseButtonEndsTheRunWithZero)
{
    Probe dialog(nullptr);
    Dialogs::Drive([&](wxDialog&) { Click(dialog.m_closeButton); });
    EXPECT_EQ(dialog.ShowModal(), 0);
}

// The main window's shut-down finds the tool by its window name and asks it
// to close; the tool has nothing to save and always agrees.
TEST_F(CalendarDialogTest, CloseRequestByNameEndsTheRun)
{
    Probe dialog(nullptr);
    Dialogs::Drive([&](wxDialog&) {
        wxWindow* found = wxWindow::FindWindowByName(wxGetTranslation(wxS("wn_calendar")));
        ASSERT_EQ(found, &dialog);
        EXPECT_TRUE(found->Close());
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(dialog.IsModal());
}

// The tool has no Cancel button, to which GTK's dialogs give Escape.
TEST_F(CalendarDialogTest, EscapeEndsTheRunAsTheCloseBoxDoes)
{
    Probe dialog(nullptr);
    Dialogs::Drive([&](wxDialog& d) {
        testsupport::PressEscape(d);
        if (d.IsModal()) {
            ADD_FAILURE() << "still open after Escape";
            d.EndModal(99);
        }
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

// Under the English catalog no Chinese text is left in the tool.
TEST_F(CalendarDialogTest, EnglishCatalogCoversEveryText)
{
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(testsupport::SeedFolder() + "/lang");
    auto* english = new wxTranslations;
    english->SetLanguage(wxS("en"));
    wxTranslations::Set(english);
    ASSERT_TRUE(english->AddCatalog(wxS("messages"), wxLANGUAGE_CHINESE_SIMPLIFIED));

    {
        Probe dialog(nullptr);
        EXPECT_EQ(dialog.GetName(), "wn_calendar");
        std::vector<wxString> texts = {dialog.GetTitle()};
        for (wxPanel* panel : {dialog.m_datePanel, dialog.m_resultPanel, dialog.m_buttonPanel})
            for (wxWindow* child : panel->GetChildren())
                texts.push_back(child->GetLabel());

        dialog.Choose(2009, 7, 1, false);
        Click(dialog.m_toLunarButton);
        EXPECT_EQ(dialog.m_result->GetLabel(), "Lunar 2009, Leap Fifth Month Chujiu");
        dialog.Choose(2009, 5, 9, true);
        Click(dialog.m_toSolarButton);
        EXPECT_EQ(dialog.m_result->GetLabel(), "Gregorian 2009-7-1");
        dialog.Choose(2009, 5, 31, true);
        Click(dialog.m_toSolarButton);
        texts.push_back(dialog.m_result->GetLabel());

        for (uint16_t m = 0; m <= 13; ++m)
            for (int leap : {0, 1})
                texts.push_back(FormatLunarMonth(m, leap));
        for (uint16_t d = 0; d <= 31; ++d)
            texts.push_back(FormatLunarDay(d));
        EXPECT_EQ(FormatLunarDay(20), " Nianshi");

        for (const wxString& text : texts)
            EXPECT_FALSE(HasChinese(text)) << text;
    }
    wxTranslations::Set(nullptr);
}

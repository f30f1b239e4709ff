// The main window's rules that need no window.
#include <gtest/gtest.h>

#include <wx/toolbar.h>

#include "app/GlobalConfig.h"
#include "app/MainFrameIds.h"
#include "app/MainFrameRules.h"
#include "tests/support/ProgramFolder.h"

namespace {

wxDateTime Day(int year, int month, int day)
{
    return wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year);
}

} // namespace

TEST(HomePane, StoredLabelsChooseTheirPane)
{
    const struct {
        const wchar_t* homePage;
        int id;
    } cases[] = {
        {L"计划", ID_GOTO_PLAN},
        {L"人脉", ID_GOTO_FELLOW},
        {L"收支", ID_GOTO_FINANCE},
        {L"记事本", ID_GOTO_NOTEBOOK},
        // What the settings dialog stores for the memo pane matches no label
        // and still gives the memo pane.
        {L"记事", ID_GOTO_NOTEBOOK},
        {L"", ID_GOTO_NOTEBOOK},
        {L"Plans", ID_GOTO_NOTEBOOK},
        {L"计划 ", ID_GOTO_NOTEBOOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomePaneId(c.homePage), c.id) << wxString(c.homePage).utf8_str();
}

TEST(HomePane, LabelStoredUnderTheOtherLanguageChoosesItsPane)
{
    // The English catalog lies in the program folder; the UI is Chinese.
    testsupport::ProgramFolder folder;
    const struct {
        const char* homePage;
        int id;
    } cases[] = {
        {"Plan", ID_GOTO_PLAN},
        {"Contacts", ID_GOTO_FELLOW},
        {"Income and Expenses", ID_GOTO_FINANCE},
        {"Memo", ID_GOTO_NOTEBOOK},
        {"plan", ID_GOTO_NOTEBOOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomePaneId(c.homePage), c.id) << c.homePage;
}

TEST(StatusBar, TextsOfADay)
{
    const struct {
        wxDateTime day;
        const wchar_t* solar;
        const wchar_t* lunar;
        const wchar_t* weekday;
    } cases[] = {
        {Day(2024, 3, 5), L"阳历2024年3月5日", L"阴历2024年 正月 廿五", L"星期二"},
        {Day(2024, 3, 4), L"阳历2024年3月4日", L"阴历2024年 正月 廿四", L"星期一"},
        {Day(2024, 3, 10), L"阳历2024年3月10日", L"阴历2024年 二月 初一", L"星期日"},
        // A day of a leap month, and the first day of a lunar year that began
        // in the Gregorian year before.
        {Day(2023, 4, 1), L"阳历2023年4月1日", L"阴历2023年 闰二月 十一", L"星期六"},
        {Day(2024, 2, 9), L"阳历2024年2月9日", L"阴历2023年 十二月 三十", L"星期五"},
    };
    for (const auto& c : cases) {
        const StatusBarTexts texts = MakeStatusBarTexts(c.day);
        EXPECT_EQ(texts.solar, wxString(c.solar));
        EXPECT_EQ(texts.lunar, wxString(c.lunar));
        EXPECT_EQ(texts.weekday, wxString(c.weekday));
    }
}

// The program's name and its version, each language spacing them its way.
TEST(StatusBar, WelcomeInEachLanguage)
{
    testsupport::ProgramFolder folder;
    const struct {
        int lang;
        const wchar_t* welcome;
    } cases[] = {
        {kLangChineseSimplified, L"  欢迎使用禄麦助理2.0.216.15!"},
        {kLangEnglish, L"  Welcome to Razuzaza 2.0.216.15!"},
    };
    for (const auto& c : cases) {
        GlobalConfig::SetLanguage(c.lang);
        EXPECT_EQ(MakeStatusBarTexts(Day(2024, 3, 5)).welcome, wxString(c.welcome)) << c.lang;
    }
    GlobalConfig::ReleaseGlobals();
}

TEST(Toolbar, StyleOfEachSetting)
{
    const struct {
        int setting;
        ToolbarStyle::Visibility visibility;
        long style;
    } cases[] = {
        {ID_TOOLBAR_TEXT_AND_ICONS, ToolbarStyle::Show, 0x924},
        {ID_TOOLBAR_TEXT, ToolbarStyle::Show, 0x1A4},
        {ID_TOOLBAR_ICONS, ToolbarStyle::Show, 0x24},
        {ID_TOOLBAR_NONE, ToolbarStyle::Hide, 0},
        {0, ToolbarStyle::Unchanged, 0},
        {1015, ToolbarStyle::Unchanged, 0},
    };
    for (const auto& c : cases) {
        const ToolbarStyle style = ToolbarStyleFor(c.setting);
        EXPECT_EQ(style.visibility, c.visibility) << c.setting;
        EXPECT_EQ(style.windowStyle, c.style) << c.setting;
    }
}

// The plan editor's form and its behaviour: defaults, skin, coupling of
// status and progress, the date and time checks, the boxes that follow their
// check boxes, what marks the plan modified, and closing.
#include <functional>

#include <wx/bookctrl.h>
#include <wx/sizer.h>

#include "tests/plans/PlanFixture.h"

using testsupport::Dialogs;
using namespace plantest;

namespace {

class PlanForm : public PlanFixture {};

wxString DayText(const DatePicker* picker)
{
    const wxDateTime day = picker->GetValue();
    return day.IsValid() ? PlanTable::FormatDay(day) : wxString("none");
}

wxString TimeText(const wxChoice* hour, const wxChoice* minute)
{
    return hour->GetStringSelection() + ":" + minute->GetStringSelection();
}

} // namespace

TEST_F(PlanForm, NewPlanOpensWithTheDefaults)
{
    PlanDialog* d = Open();
    EXPECT_EQ(d->GetTitle(), wxString(L"计划"));
    EXPECT_EQ(d->GetName(), "wn_plan");
    EXPECT_TRUE(d->HasFlag(wxRESIZE_BORDER) && d->HasFlag(wxMAXIMIZE_BOX));

    EXPECT_EQ(d->m_notebook->GetSelection(), 0);
    EXPECT_EQ(d->m_title->GetValue(), "");
    EXPECT_EQ(d->m_desc->GetValue(), "");
    EXPECT_EQ(DayText(d->m_beginDay), Today());
    EXPECT_EQ(DayText(d->m_endDay), Today());
    EXPECT_EQ(TimeText(d->m_beginHour, d->m_beginMinute), "8:0");
    EXPECT_EQ(TimeText(d->m_endHour, d->m_endMinute), "9:0");
    EXPECT_EQ(d->m_important->GetValue(), wxString(L"重要"));
    EXPECT_EQ(d->m_urgency->GetValue(), wxString(L"紧急"));
    EXPECT_EQ(d->m_status->GetValue(), wxString(L"进行中"));
    EXPECT_EQ(d->m_progress->GetValue(), "0%");
    EXPECT_EQ(d->m_category->GetValue(), "");
    EXPECT_EQ(d->m_category->GetCount(), 0u);

    EXPECT_FALSE(d->m_reminding->GetValue());
    EXPECT_FALSE(d->m_remindDetailPanel->IsShown());
    EXPECT_EQ(DayText(d->m_remindingDay), Today());
    EXPECT_EQ(TimeText(d->m_remindHour, d->m_remindMinute), "8:0");
    EXPECT_TRUE(d->m_notifyList->IsSelected(0) && d->m_notifyList->IsSelected(1));

    EXPECT_FALSE(d->m_repeat->GetValue());
    EXPECT_FALSE(d->m_patternPanel->IsShown());
    EXPECT_FALSE(d->m_rangePanel->IsShown());
    EXPECT_EQ(d->m_patternBook->GetSelection(), 1);
    EXPECT_EQ(d->m_weeklyEvery->GetValue(), 1);
    EXPECT_EQ(d->m_dailyEvery->GetValue(), 1);
    const bool week[] = {d->m_monday->GetValue(), d->m_tuesday->GetValue(),
                         d->m_wednesday->GetValue(), d->m_thursday->GetValue(),
                         d->m_friday->GetValue(), d->m_saturday->GetValue(),
                         d->m_sunday->GetValue()};
    EXPECT_EQ(std::vector<bool>(week, week + 7),
              (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_TRUE(d->m_monthlyByDay->GetValue());
    EXPECT_TRUE(d->m_yearlyByDay->GetValue());
    EXPECT_EQ(DayText(d->m_rangeBeginDay), Today());
    EXPECT_EQ(DayText(d->m_rangeEndDay), Today());
    EXPECT_EQ(d->m_rangeCount->GetValue(), 10);
    EXPECT_TRUE(d->m_endAfterCount->GetValue());
    EXPECT_FALSE(d->m_noEnd->GetValue());
    EXPECT_FALSE(d->m_endByDate->GetValue());
    EXPECT_FALSE(d->IsModified());

    // Closing at once asks nothing.
    int code = -1;
    Dialogs::Drive([&](wxDialog&) { Click(d->m_closeButton); });
    code = d->ShowModal();
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(Dialogs::Messages().empty());
}

TEST_F(PlanForm, ListsAndLimitsOfTheControls)
{
    PlanDialog* d = Open();
    for (wxChoice* hour : {d->m_beginHour, d->m_endHour, d->m_remindHour}) {
        ASSERT_EQ(hour->GetCount(), 24u);
        EXPECT_EQ(hour->GetString(23), "23");
    }
    for (wxChoice* minute : {d->m_beginMinute, d->m_endMinute, d->m_remindMinute}) {
        ASSERT_EQ(minute->GetCount(), 12u);
        EXPECT_EQ(minute->GetString(11), "55");
    }
    EXPECT_EQ(d->m_status->GetCount(), 6u);
    EXPECT_EQ(d->m_progress->GetString(10), "100%");

    struct {
        wxSpinCtrl* spin;
        int min, max;
    } const spins[] = {
        {d->m_dailyEvery, 1, 100},   {d->m_weeklyEvery, 1, 100}, {d->m_rangeCount, 1, 100},
        {d->m_monthlyEvery1, 1, 11}, {d->m_monthlyEvery2, 1, 11}, {d->m_monthlyDay, 1, 28},
        {d->m_yearlyDay, 1, 28},
    };
    for (const auto& s : spins) {
        EXPECT_EQ(s.spin->GetMin(), s.min);
        EXPECT_EQ(s.spin->GetMax(), s.max);
    }

    // The subject stops at 200 characters, the description at 4000: a paste
    // into the middle keeps what fits and the text around it.
    d->m_title->SetValue(wxString('x', 200));
    d->m_title->AppendText("y");
    EXPECT_EQ(d->m_title->GetValue(), wxString('x', 200));
    d->m_desc->SetValue(wxString('a', 3990) + "END");
    d->m_desc->SetInsertionPoint(10);
    d->m_desc->WriteText(wxString('b', 50));
    testsupport::Flush();
    const wxString desc = d->m_desc->GetValue();
    EXPECT_EQ(desc.length(), 4000u);
    EXPECT_TRUE(desc.EndsWith("END"));
    EXPECT_EQ(desc.Mid(10, 7), "bbbbbbb");

    // Shown, the two hidden controls stay hidden.
    d->Show();
    testsupport::Flush();
    EXPECT_FALSE(d->m_notifyList->IsShown());
    EXPECT_FALSE(d->m_weekdayIndent1->IsShown());
    d->Hide();
}

TEST_F(PlanForm, SkinColours)
{
    PlanDialog* d = Open();
    const wxColour green(218, 231, 184), white(255, 255, 244);
    for (wxWindow* w : {(wxWindow*)d, (wxWindow*)d->m_notebook, (wxWindow*)d->m_basicPage,
                        (wxWindow*)d->m_repeatPage})
        EXPECT_EQ(w->GetBackgroundColour(), green) << w->GetClassInfo()->GetClassName();
    for (wxWindow* w : {(wxWindow*)d->m_title, (wxWindow*)d->m_desc, (wxWindow*)d->m_status,
                        (wxWindow*)d->m_beginDay, (wxWindow*)d->m_rangeCount,
                        (wxWindow*)d->m_yearlyWeekday, (wxWindow*)d->m_notifyList})
        EXPECT_EQ(w->GetBackgroundColour(), white) << w->GetClassInfo()->GetClassName();
}

TEST_F(PlanForm, StatusAndProgressFollowEachOther)
{
    const int kDone = 5, kInProgress = 1, kWaiting = 2, kFull = 10, kZero = 0, kHalf = 5;
    struct {
        const char* what;
        int status, progress;            // before
        bool chooseStatus;               // else the progress is chosen
        int chosen;
        int statusAfter, progressAfter;
    } const cases[] = {
        {"done sets 100%", kInProgress, kHalf, true, kDone, kDone, kFull},
        {"100% sets done", kInProgress, kHalf, false, kFull, kDone, kFull},
        {"another status drops 100%", kDone, kFull, true, kWaiting, kWaiting, kZero},
        {"another progress undoes done", kDone, kFull, false, kHalf, kInProgress, kHalf},
        {"other changes leave the other alone", kWaiting, kHalf, true, kInProgress, kInProgress, kHalf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanDialog* d = Open();
        d->m_status->SetSelection(c.status);
        d->m_progress->SetSelection(c.progress);
        if (c.chooseStatus)
            Choose(d->m_status, c.chosen);
        else
            Choose(d->m_progress, c.chosen);
        EXPECT_EQ(d->m_status->GetSelection(), c.statusAfter);
        EXPECT_EQ(d->m_progress->GetSelection(), c.progressAfter);
        // A status chosen alone does not count as a change; the progress
        // list's own choice does.
        EXPECT_EQ(d->IsModified(), !c.chooseStatus);
    }
}

TEST_F(PlanForm, EndDateBeforeBeginDateIsCorrected)
{
    // The end moved before the begin: begin and range start follow it.
    PlanDialog* d = Open();
    Pick(d->m_beginDay, Day("2024-03-10"));
    EXPECT_EQ(DayText(d->m_rangeBeginDay), "2024-03-10");
    Pick(d->m_endDay, Day("2024-03-12"));
    Dialogs::Answer(wxID_OK);
    Pick(d->m_endDay, Day("2024-03-08"));
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{wxString(L"结束日期不应该早于开始日期")});
    EXPECT_EQ(DayText(d->m_beginDay), "2024-03-08");
    EXPECT_EQ(DayText(d->m_rangeBeginDay), "2024-03-08");
    EXPECT_EQ(DayText(d->m_endDay), "2024-03-08");
    EXPECT_TRUE(d->IsModified());

    // The begin moved past the end: the end follows it.
    Dialogs::Reset();
    Dialogs::Answer(wxID_OK);
    Pick(d->m_beginDay, Day("2024-03-20"));
    EXPECT_EQ(Dialogs::Messages().size(), 1u);
    EXPECT_EQ(DayText(d->m_endDay), "2024-03-20");
    EXPECT_EQ(DayText(d->m_rangeBeginDay), "2024-03-20");

    // Without an end date nothing is checked.
    Dialogs::Reset();
    Pick(d->m_endDay, wxInvalidDateTime);
    Pick(d->m_beginDay, Day("2024-04-01"));
    Choose(d->m_endHour, 0);
    EXPECT_TRUE(Dialogs::Messages().empty());
    EXPECT_EQ(DayText(d->m_endDay), "none");
}

TEST_F(PlanForm, EndTimeBeforeBeginTimeOnOneDay)
{
    struct {
        const char* what;
        int beginHour, beginMinute, endHour, endMinute;  // end chosen last
        bool message;
        const char* end;
    } const cases[] = {
        {"10:30 to 9:00", 10, 30, 9, 0, true, "11:0"},
        {"10:30 to 10:30", 10, 30, 10, 30, false, "10:30"},
        {"10:30 to 10:25", 10, 30, 10, 25, true, "11:25"},
        // No hour follows 23: the end stops at the day's last choice.
        {"23:30 to 23:10", 23, 30, 23, 10, true, "23:55"},
        {"23:00 to 22:00", 23, 0, 22, 0, true, "23:55"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        PlanDialog* d = Open();
        d->m_beginHour->SetSelection(c.beginHour);
        d->m_beginMinute->SetSelection(c.beginMinute / 5);
        d->m_endHour->SetSelection(c.endHour);
        if (c.message)
            Dialogs::Answer(wxID_OK);
        Choose(d->m_endMinute, c.endMinute / 5);
        EXPECT_EQ(Dialogs::Messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(Dialogs::Messages()[0], wxString(L"结束时间应该大于等于开始时间"));
        }
        EXPECT_EQ(TimeText(d->m_endHour, d->m_endMinute), c.end);
        EXPECT_EQ(TimeText(d->m_beginHour, d->m_beginMinute),
                  wxString::Format("%d:%d", c.beginHour, c.beginMinute));
    }
}

TEST_F(PlanForm, RangeStartMovesThePlanAndKeepsItsLength)
{
    PlanDialog* d = Open();
    d->m_beginDay->SetValue(Day("2024-03-03"));
    d->m_endDay->SetValue(Day("2024-03-05"));
    Pick(d->m_rangeBeginDay, Day("2024-03-10"));
    EXPECT_EQ(DayText(d->m_beginDay), "2024-03-10");
    EXPECT_EQ(DayText(d->m_endDay), "2024-03-12");

    d->m_endDay->SetValue(wxInvalidDateTime);
    Pick(d->m_rangeBeginDay, Day("2024-04-01"));
    EXPECT_EQ(DayText(d->m_beginDay), "2024-04-01");
    EXPECT_EQ(DayText(d->m_endDay), "none");
    EXPECT_TRUE(Dialogs::Messages().empty());
    EXPECT_FALSE(d->IsModified());
}

TEST_F(PlanForm, BoxesFollowTheirCheckBoxes)
{
    PlanDialog* d = Open();
    Tick(d->m_reminding, true);
    EXPECT_TRUE(d->m_remindDetailPanel->IsShown());
    EXPECT_TRUE(d->IsModified());
    Tick(d->m_reminding, false);
    EXPECT_FALSE(d->m_remindDetailPanel->IsShown());

    Tick(d->m_repeat, true);
    EXPECT_TRUE(d->m_patternPanel->IsShown());
    EXPECT_TRUE(d->m_rangePanel->IsShown());
    Tick(d->m_repeat, false);
    EXPECT_FALSE(d->m_patternPanel->IsShown());
    EXPECT_FALSE(d->m_rangePanel->IsShown());
}

TEST_F(PlanForm, WhatMarksThePlanModified)
{
    struct {
        const char* what;
        std::function<void(PlanDialog*)> act;
        bool marks;
    } const cases[] = {
        {"subject typed", [](PlanDialog* d) { d->m_title->SetValue("x"); }, true},
        {"description typed", [](PlanDialog* d) { d->m_desc->SetValue("x"); }, true},
        {"category typed", [](PlanDialog* d) { d->m_category->SetValue("x"); }, true},
        {"importance chosen", [](PlanDialog* d) { Choose(d->m_important, 1); }, true},
        {"urgency chosen", [](PlanDialog* d) { Choose(d->m_urgency, 1); }, true},
        {"reminder hour chosen", [](PlanDialog* d) { Choose(d->m_remindHour, 3); }, true},
        {"reminder date picked", [](PlanDialog* d) { Pick(d->m_remindingDay, Day("2024-01-02")); }, true},
        {"range end picked", [](PlanDialog* d) { Pick(d->m_rangeEndDay, Day("2030-01-02")); }, true},
        {"weekday ticked", [](PlanDialog* d) { Tick(d->m_friday, true); }, true},
        {"spin moved", [](PlanDialog* d) { SpinTo(d->m_monthlyDay, 9); }, true},
        {"ordinal chosen", [](PlanDialog* d) { Choose(d->m_yearlySeq, 2); }, true},
        {"begin date picked", [](PlanDialog* d) { Pick(d->m_beginDay, wxDateTime::Today()); }, true},
        {"status chosen", [](PlanDialog* d) { Choose(d->m_status, 2); }, false},
        {"range kind chosen", [](PlanDialog* d) { Select(d->m_noEnd); }, false},
        {"monthly kind chosen", [](PlanDialog* d) { Select(d->m_monthlyByWeekday); }, false},
        {"recurrence page chosen", [](PlanDialog* d) { d->m_patternBook->SetSelection(3); }, false},
        {"range start picked", [](PlanDialog* d) { Pick(d->m_rangeBeginDay, wxDateTime::Today()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanDialog* d = Open();
        c.act(d);
        EXPECT_EQ(d->IsModified(), c.marks);
        EXPECT_TRUE(Dialogs::Messages().empty());
    }
}

// 关闭 and Escape, typed as the display delivers it, are close requests:
// an unchanged plan closes at once, a changed one asks first.
TEST_F(PlanForm, ClosingAModifiedPlanAsks)
{
    struct {
        const char* what;
        bool change;
        int answer;         // to the question; 0: none expected
        int code;           // -1: still open
        size_t rows;
    } const cases[] = {
        {"unchanged closes at once", false, 0, 1, 0},
        {"yes saves and closes", true, wxID_YES, 0, 1},
        {"no closes without saving", true, wxID_NO, 1, 0},
        {"cancel keeps it open", true, wxID_CANCEL, -1, 0},
    };
    const std::pair<const char*, std::function<void(PlanDialog*)>> requests[] = {
        {"close button", [](PlanDialog* d) { Click(d->m_closeButton); }},
        {"Escape",
         [](PlanDialog* d) {
             d->m_title->SetFocus();
             testsupport::TypeEscape(d);
         }},
    };
    for (const auto& [how, request] : requests) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(how) + ": " + c.what);
            Dialogs::Reset();
            const size_t before = Keys().size();
            PlanDialog* d = Open();
            bool stillOpen = false;
            Dialogs::Drive([&](wxDialog&) {
                if (c.change)
                    d->m_title->SetValue(L"买菜");
                request(d);
                stillOpen = d->IsModal();
                if (stillOpen) {
                    EXPECT_EQ(d->m_title->GetValue(), wxString(L"买菜"));
                    d->EndModal(99);
                }
            });
            if (c.answer)
                Dialogs::Answer(c.answer);
            const int code = d->ShowModal();
            EXPECT_EQ(Dialogs::Messages(), c.answer ? std::vector<wxString>{wxString(L"是否保存更改？")}
                                                    : std::vector<wxString>{});
            EXPECT_EQ(stillOpen, c.code == -1);
            if (c.code != -1) {
                EXPECT_EQ(code, c.code);
            }
            EXPECT_EQ(Keys().size() - before, c.rows);
        }
    }
}

TEST_F(PlanForm, CancelAtTheQuestionRefusesACloseRequest)
{
    PlanDialog* d = Open();
    d->m_title->SetValue("x");
    Dialogs::Answer(wxID_CANCEL);
    EXPECT_FALSE(d->Close());
    EXPECT_TRUE(d->IsModified());

    // Unchanged, a close request ends the dialog without a question.
    PlanDialog* unchanged = Open();
    Dialogs::Reset();
    Dialogs::Drive([&](wxDialog&) { EXPECT_TRUE(unchanged->Close()); });
    EXPECT_EQ(unchanged->ShowModal(), 1);
    EXPECT_TRUE(Dialogs::Messages().empty());
}

namespace {

// The words and values of one line of the form, as the user reads it.
wxString Line(std::initializer_list<wxString> parts)
{
    wxString line;
    for (wxString part : parts) {
        part.Trim().Trim(false);
        if (!part.empty())
            line += (line.empty() ? "" : " ") + part;
    }
    return line;
}

wxString Number(const wxSpinCtrl* spin)
{
    return wxString::Format("%d", spin->GetValue());
}

} // namespace

// The monthly and yearly lines by day read as a sentence in either language.
// English once read "month(s) on day 1 Day": the calendar's "Day" came in
// through the one merged catalog.
TEST_F(PlanForm, TheRecurrenceLinesByDayReadInEitherLanguage)
{
    struct {
        int language;
        const wchar_t* monthly;
        const wchar_t* yearly;
    } const cases[] = {
        {kLangChinese, L"每 1 个月的第 1 日", L"每年 一月 1 日"},
        {kLangEnglish, L"Every 1 month(s) on day 1", L"Every year January 1"},
    };
    for (const auto& c : cases) {
        GlobalConfig::SetLanguage(c.language);
        PlanDialog* d = Open();
        EXPECT_EQ(Line({d->m_monthlyByDay->GetLabel(), Number(d->m_monthlyEvery1),
                        d->m_monthlyDayLabel->GetLabel(), Number(d->m_monthlyDay),
                        d->m_monthlyDayUnitLabel->GetLabel()}),
                  wxString(c.monthly));
        EXPECT_EQ(Line({d->m_yearlyByDay->GetLabel(), d->m_yearlyMonth1->GetStringSelection(),
                        d->m_yearlyDayLabel->GetLabel(), Number(d->m_yearlyDay),
                        d->m_yearlyDayUnitLabel->GetLabel()}),
                  wxString(c.yearly));
    }
    GlobalConfig::SetLanguage(kLangChinese);
}

namespace {

// The least client size the editor's layout asks for as it stands.  The
// sizes the toolkit remembers of the windows that lay out others (pages,
// panels, books) are dropped first: they may have been taken while parts
// of the form were hidden.  The controls' own are kept; GTK asks a text
// field for more height once it is shown than it needs to show its text.
wxSize LeastClientSize(PlanDialog* d)
{
    const std::function<void(wxWindow*)> forget = [&](wxWindow* window) {
        if (window->GetSizer() || dynamic_cast<wxBookCtrlBase*>(window))
            window->InvalidateBestSize();
        for (wxWindow* child : window->GetChildren())
            forget(child);
    };
    forget(d);
    return d->GetSizer()->GetMinSize();
}

} // namespace

// Ticking 此计划会重复发生 shows the recurrence in a window that holds it
// whole, every pattern of it, in either language, whatever plan the editor
// opened on.  One opened on a stored plan that does not repeat was made to
// the measure of the form without it: the range lost "次后结束" and the
// end date's drop button, English its "occurrences".
TEST_F(PlanForm, TheRecurrenceShowsWholeWhenTicked)
{
    PlanRecord p = StoredPlan();
    const wxString plain = Insert(p);
    p.repeat = true;
    const wxString repeating = Insert(p);
    const struct {
        const char* what;
        int isEdit;
        wxString pk;
    } plans[] = {
        {"new plan", 0, wxString()},
        {"stored plan", 1, plain},
        {"stored repeating plan", 1, repeating},
    };
    for (int language : {kLangChinese, kLangEnglish}) {
        GlobalConfig::SetLanguage(language);
        for (const auto& plan : plans) {
            SCOPED_TRACE(std::string(plan.what) + (language == kLangEnglish ? ", English" : ""));
            PlanDialog* d = Open(plan.isEdit, plan.pk);
            d->Show();
            EXPECT_TRUE(testsupport::WaitUntil([&] { return testsupport::WindowSettled(d); }));
            d->m_notebook->SetSelection(1);
            if (!d->m_repeat->GetValue())
                Tick(d->m_repeat, true);
            for (size_t page = 0; page < d->m_patternBook->GetPageCount(); ++page) {
                SCOPED_TRACE(d->m_patternBook->GetPageText(page).utf8_string());
                d->m_patternBook->SetSelection(page);
                EXPECT_TRUE(testsupport::WaitUntil([&] { return testsupport::WindowSettled(d); }));
                const wxSize least = LeastClientSize(d);
                const wxSize shown = d->GetClientSize();
                EXPECT_GE(shown.x, least.x);
                EXPECT_GE(shown.y, least.y);
            }
            d->Hide();
        }
    }
    GlobalConfig::SetLanguage(kLangChinese);
}

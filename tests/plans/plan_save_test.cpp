// The plan editor against a real encrypted database: the 44 values of a
// plan, loading them back, the next occurrence of a completed repeating
// plan, and saves that fail.
#include <wx/filefn.h>

#include "tests/plans/PlanFixture.h"

using testsupport::Dialogs;
using namespace plantest;

namespace {

class PlanSave : public PlanFixture {
protected:
    // What the plan pane's complete command does with an editor it never
    // shows.
    bool Complete(const wxString& pk)
    {
        return Open(1, pk)->Complete();
    }

    static PlanRecord RepeatingPlan()
    {
        PlanRecord p = StoredPlan();
        p.repeat = true;
        p.repeatType = 0;  // daily
        p.dailyEvery = 3;
        p.beginDay = Day("2024-03-06");
        p.endDay = Day("2024-03-08");
        p.reminding = true;
        p.remindingDay = Day("2024-03-05");
        p.remindingTime = {7, 30};
        p.parent = "42";
        return p;
    }
};

// Every column of a row as text, in the table's order (pk left out).
std::vector<std::pair<std::string, wxString>> Columns(const std::map<std::string, wxString>& row)
{
    static const char* const order[] = {
        "title", "desc", "important", "urgency", "beginday", "endday", "begintime", "endtime",
        "status", "progress", "reminding", "remindingday", "remindingtime", "category", "repeat",
        "repeatetype", "rbeginday", "rendday", "rcount", "rscopetype", "d_value", "w_value",
        "w_w1", "m_type", "m_value1", "m_dayvalue", "m_value2", "m_seq", "m_wvalue", "y_type",
        "y_value1", "y_dayvalue", "y_value2", "y_seq", "y_wvalue", "nofify_popwindow",
        "notify_audio", "w_w2", "w_w3", "w_w4", "w_w5", "w_w6", "w_w7", "parent", "rcounted"};
    std::vector<std::pair<std::string, wxString>> columns;
    for (const char* name : order) {
        auto it = row.find(name);
        columns.emplace_back(name, it == row.end() ? wxString("(missing)") : it->second);
    }
    return columns;
}

} // namespace

TEST_F(PlanSave, ANewPlanIsStoredWithItsDefaultsAndThenUpdated)
{
    PlanDialog* d = Open();
    Click(d->m_saveButton);
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(d->GetPk(), keys[0]);
    EXPECT_FALSE(d->IsModified());

    const wxString t = Today();
    const std::vector<std::pair<std::string, wxString>> expected = {
        {"title", ""}, {"desc", ""}, {"important", L"重要"}, {"urgency", L"紧急"},
        {"beginday", t}, {"endday", t}, {"begintime", "08:00:00"}, {"endtime", "09:00:00"},
        {"status", L"进行中"}, {"progress", "0%"}, {"reminding", "0"}, {"remindingday", t},
        {"remindingtime", "08:00:00"}, {"category", ""}, {"repeat", "0"}, {"repeatetype", "1"},
        {"rbeginday", t}, {"rendday", t}, {"rcount", "10"}, {"rscopetype", "2"},
        {"d_value", "1"}, {"w_value", "1"}, {"w_w1", "1"}, {"m_type", "1"}, {"m_value1", "1"},
        {"m_dayvalue", "1"}, {"m_value2", "1"}, {"m_seq", L"第一个"}, {"m_wvalue", L"日子"},
        {"y_type", "1"}, {"y_value1", L"一月"}, {"y_dayvalue", "1"}, {"y_value2", L"一月"},
        {"y_seq", L"第一个"}, {"y_wvalue", L"日子"}, {"nofify_popwindow", "1"},
        {"notify_audio", "1"}, {"w_w2", "0"}, {"w_w3", "0"}, {"w_w4", "0"}, {"w_w5", "0"},
        {"w_w6", "0"}, {"w_w7", "0"}, {"parent", ""}, {"rcounted", "NULL"}};
    EXPECT_EQ(Columns(Row(keys[0])), expected);

    // The second save updates the same row.
    d->m_title->SetValue(L"复查");
    Click(d->m_saveButton);
    EXPECT_EQ(Keys(), keys);
    EXPECT_EQ(Row(keys[0])["title"], wxString(L"复查"));
}

TEST_F(PlanSave, TheTableKeepsEveryValueInItsColumn)
{
    // Distinct values everywhere, so a value bound to the wrong position
    // shows up.
    PlanRecord p;
    p.title = "t";
    p.desc = "d";
    p.important = "imp";
    p.urgency = "urg";
    p.beginDay = Day("2024-01-02");
    p.endDay = Day("2024-01-03");
    p.beginTime = {1, 5};
    p.endTime = {2, 10};
    p.status = "st";
    p.progress = "pr";
    p.reminding = true;
    p.remindingDay = Day("2024-01-04");
    p.remindingTime = {3, 15};
    p.category = "cat";
    p.repeat = true;
    p.repeatType = 2;
    p.rangeBeginDay = Day("2024-01-05");
    p.rangeEndDay = Day("2024-01-06");
    p.rangeCount = 11;
    p.rangeScopeType = 3;
    p.dailyEvery = 12;
    p.weeklyEvery = 13;
    const bool days[] = {true, false, true, true, false, true, false};
    std::copy(days, days + 7, p.weekdays);
    p.monthlyType = 2;
    p.monthlyEvery1 = 4;
    p.monthlyDay = 14;
    p.monthlyEvery2 = 5;
    p.monthlySeq = "ms";
    p.monthlyWeekday = "mw";
    p.yearlyType = 2;
    p.yearlyMonth1 = "ym1";
    p.yearlyDay = 15;
    p.yearlyMonth2 = "ym2";
    p.yearlySeq = "ys";
    p.yearlyWeekday = "yw";
    p.notifyPopWindow = true;
    p.notifyAudio = false;
    p.parent = "9";
    p.rcounted = 6;

    const wxString pk = Insert(p, true);
    const std::vector<std::pair<std::string, wxString>> expected = {
        {"title", "t"}, {"desc", "d"}, {"important", "imp"}, {"urgency", "urg"},
        {"beginday", "2024-01-02"}, {"endday", "2024-01-03"}, {"begintime", "01:05:00"},
        {"endtime", "02:10:00"}, {"status", "st"}, {"progress", "pr"}, {"reminding", "1"},
        {"remindingday", "2024-01-04"}, {"remindingtime", "03:15:00"}, {"category", "cat"},
        {"repeat", "1"}, {"repeatetype", "2"}, {"rbeginday", "2024-01-05"},
        {"rendday", "2024-01-06"}, {"rcount", "11"}, {"rscopetype", "3"}, {"d_value", "12"},
        {"w_value", "13"}, {"w_w1", "1"}, {"m_type", "2"}, {"m_value1", "4"},
        {"m_dayvalue", "14"}, {"m_value2", "5"}, {"m_seq", "ms"}, {"m_wvalue", "mw"},
        {"y_type", "2"}, {"y_value1", "ym1"}, {"y_dayvalue", "15"}, {"y_value2", "ym2"},
        {"y_seq", "ys"}, {"y_wvalue", "yw"}, {"nofify_popwindow", "1"}, {"notify_audio", "0"},
        {"w_w2", "0"}, {"w_w3", "1"}, {"w_w4", "1"}, {"w_w5", "0"}, {"w_w6", "1"},
        {"w_w7", "0"}, {"parent", "9"}, {"rcounted", "6"}};
    EXPECT_EQ(Columns(Row(pk)), expected);

    PlanRecord loaded;
    bool found = false;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        found = PlanTable::Load(db, pk, &loaded);
    }));
    ASSERT_TRUE(found);
    EXPECT_EQ(loaded.yearlyWeekday, "yw");
    EXPECT_EQ(loaded.weekdays[5], true);
    EXPECT_EQ(loaded.weekdays[6], false);
    EXPECT_EQ(loaded.rcounted, 6);
    EXPECT_EQ(loaded.parent, "9");
    EXPECT_EQ(PlanTable::FormatTime(loaded.remindingTime), "03:15:00");

    // An update writes the 43 values and leaves parent and rcounted alone.
    PlanRecord other = StoredPlan();
    other.endDay = wxInvalidDateTime;
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        EXPECT_EQ(PlanTable::Update(db, PlanTable::Columns(other), pk), 1);
    }));
    auto row = Row(pk);
    EXPECT_EQ(row["title"], wxString(L"周会"));
    EXPECT_EQ(row["endday"], "NULL");
    EXPECT_EQ(row["parent"], "9");
    EXPECT_EQ(row["rcounted"], "6");

    // Columns left NULL read as empty, 0 and no date.
    ASSERT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
        db.ExecuteUpdate("insert into TPlan(title) values('bare')");
        found = PlanTable::Load(db, db.GetLastRowId().ToString(), &loaded);
    }));
    ASSERT_TRUE(found);
    EXPECT_EQ(loaded.title, "bare");
    EXPECT_FALSE(loaded.endDay.IsValid());
    EXPECT_FALSE(loaded.beginTime.IsValid());
    EXPECT_EQ(loaded.rcounted, 0);
    EXPECT_EQ(loaded.repeatType, 0);
    EXPECT_EQ(loaded.parent, "");
}

TEST_F(PlanSave, EveryControlReloadsWhatWasSaved)
{
    PlanRecord stored = StoredPlan();
    stored.parent = "7";
    stored.rcounted = 2;
    const wxString pk = Insert(stored, true);

    PlanDialog* d = Open(1, pk);
    EXPECT_EQ(d->m_title->GetValue(), wxString(L"周会"));
    d->m_title->SetValue(L"季度总结");
    d->m_desc->SetValue(L"第一行\n第二行");
    d->m_important->SetSelection(1);
    d->m_urgency->SetSelection(1);
    d->m_beginDay->SetValue(Day("2024-03-06"));
    d->m_endDay->SetValue(wxInvalidDateTime);
    d->m_beginHour->SetSelection(10);
    d->m_beginMinute->SetSelection(6);
    d->m_endHour->SetSelection(11);
    d->m_endMinute->SetSelection(9);
    d->m_status->SetSelection(2);
    d->m_progress->SetSelection(3);
    d->m_reminding->SetValue(true);
    d->m_remindingDay->SetValue(Day("2024-03-05"));
    d->m_remindHour->SetSelection(7);
    d->m_remindMinute->SetSelection(3);
    d->m_category->SetValue(L"工作");
    d->m_repeat->SetValue(true);
    d->m_patternBook->SetSelection(2);
    d->m_rangeBeginDay->SetValue(Day("2024-03-01"));
    d->m_rangeEndDay->SetValue(Day("2024-12-31"));
    d->m_rangeCount->SetValue(7);
    d->m_endByDate->SetValue(true);
    d->m_dailyEvery->SetValue(4);
    d->m_weeklyEvery->SetValue(3);
    d->m_monday->SetValue(false);
    d->m_tuesday->SetValue(true);
    d->m_saturday->SetValue(true);
    d->m_monthlyByWeekday->SetValue(true);
    d->m_monthlyEvery1->SetValue(5);
    d->m_monthlyDay->SetValue(20);
    d->m_monthlyEvery2->SetValue(6);
    d->m_monthlySeq->SetSelection(4);
    d->m_monthlyWeekday->SetSelection(5);
    d->m_yearlyByWeekday->SetValue(true);
    d->m_yearlyMonth1->SetSelection(3);
    d->m_yearlyDay->SetValue(9);
    d->m_yearlyMonth2->SetSelection(10);
    d->m_yearlySeq->SetSelection(2);
    d->m_yearlyWeekday->SetSelection(7);
    ASSERT_TRUE(d->Save());

    PlanDialog* r = Open(1, pk);
    EXPECT_TRUE(r->IsLoaded());
    EXPECT_FALSE(r->IsModified());
    EXPECT_EQ(r->m_title->GetValue(), wxString(L"季度总结"));
    EXPECT_EQ(r->m_desc->GetValue(), wxString(L"第一行\n第二行"));
    EXPECT_EQ(r->m_important->GetSelection(), 1);
    EXPECT_EQ(r->m_urgency->GetSelection(), 1);
    EXPECT_EQ(PlanTable::FormatDay(r->m_beginDay->GetValue()), "2024-03-06");
    EXPECT_FALSE(r->m_endDay->GetValue().IsValid());
    EXPECT_EQ(r->m_beginHour->GetSelection(), 10);
    EXPECT_EQ(r->m_beginMinute->GetSelection(), 6);
    EXPECT_EQ(r->m_endHour->GetSelection(), 11);
    EXPECT_EQ(r->m_endMinute->GetSelection(), 9);
    EXPECT_EQ(r->m_status->GetSelection(), 2);
    EXPECT_EQ(r->m_progress->GetSelection(), 3);
    EXPECT_TRUE(r->m_reminding->GetValue());
    EXPECT_TRUE(r->m_remindDetailPanel->IsShown());
    EXPECT_EQ(PlanTable::FormatDay(r->m_remindingDay->GetValue()), "2024-03-05");
    EXPECT_EQ(r->m_remindHour->GetSelection(), 7);
    EXPECT_EQ(r->m_remindMinute->GetSelection(), 3);
    EXPECT_EQ(r->m_category->GetValue(), wxString(L"工作"));
    EXPECT_TRUE(r->m_repeat->GetValue());
    EXPECT_TRUE(r->m_patternPanel->IsShown());
    EXPECT_TRUE(r->m_rangePanel->IsShown());
    EXPECT_EQ(r->m_patternBook->GetSelection(), 2);
    EXPECT_EQ(PlanTable::FormatDay(r->m_rangeBeginDay->GetValue()), "2024-03-01");
    EXPECT_EQ(PlanTable::FormatDay(r->m_rangeEndDay->GetValue()), "2024-12-31");
    EXPECT_EQ(r->m_rangeCount->GetValue(), 7);
    EXPECT_TRUE(r->m_endByDate->GetValue());
    EXPECT_FALSE(r->m_endAfterCount->GetValue());
    EXPECT_EQ(r->m_dailyEvery->GetValue(), 4);
    EXPECT_EQ(r->m_weeklyEvery->GetValue(), 3);
    EXPECT_FALSE(r->m_monday->GetValue());
    EXPECT_TRUE(r->m_tuesday->GetValue());
    EXPECT_FALSE(r->m_wednesday->GetValue());
    EXPECT_TRUE(r->m_saturday->GetValue());
    EXPECT_FALSE(r->m_sunday->GetValue());
    EXPECT_TRUE(r->m_monthlyByWeekday->GetValue());
    EXPECT_EQ(r->m_monthlyEvery1->GetValue(), 5);
    EXPECT_EQ(r->m_monthlyDay->GetValue(), 20);
    EXPECT_EQ(r->m_monthlyEvery2->GetValue(), 6);
    EXPECT_EQ(r->m_monthlySeq->GetSelection(), 4);
    EXPECT_EQ(r->m_monthlyWeekday->GetSelection(), 5);
    EXPECT_TRUE(r->m_yearlyByWeekday->GetValue());
    EXPECT_EQ(r->m_yearlyMonth1->GetSelection(), 3);
    EXPECT_EQ(r->m_yearlyDay->GetValue(), 9);
    EXPECT_EQ(r->m_yearlyMonth2->GetSelection(), 10);
    EXPECT_EQ(r->m_yearlySeq->GetSelection(), 2);
    EXPECT_EQ(r->m_yearlyWeekday->GetSelection(), 7);

    const auto row = Row(pk);
    EXPECT_EQ(row.at("parent"), "7");
    EXPECT_EQ(row.at("rcounted"), "2");
    EXPECT_EQ(row.at("endday"), "NULL");
}

// "Remind me later" moves a reminder to any minute, which the minute list
// (steps of five) lacks: the plan opened from the reminders window, or from
// the pane for another change, must not move the reminder back to the hour's
// start (due again at once, the snooze lost) when saved.
TEST_F(PlanSave, AReminderMovedToAnyMinuteKeepsItUnlessChanged)
{
    PlanRecord snoozed = StoredPlan();
    snoozed.reminding = true;
    snoozed.remindingTime = {14, 37};
    const wxString pk = Insert(snoozed);

    PlanDialog* d = Open(1, pk);
    EXPECT_EQ(d->m_remindHour->GetStringSelection(), "14");
    EXPECT_EQ(d->m_remindMinute->GetStringSelection(), "37");
    // In its place among the others.
    EXPECT_EQ(d->m_remindMinute->GetString(7), "35");
    EXPECT_EQ(d->m_remindMinute->GetString(8), "37");
    EXPECT_EQ(d->m_remindMinute->GetString(9), "40");
    d->m_title->SetValue(L"改了标题");
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(pk)["remindingtime"], "14:37:00");

    // A minute the user chooses is written as chosen.
    Choose(d->m_remindMinute, d->m_remindMinute->FindString("10"));
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(pk)["remindingtime"], "14:10:00");

    // A new plan offers the twelve minutes again.
    Click(d->m_saveAndNewButton);
    EXPECT_EQ(d->m_remindMinute->GetCount(), 12u);
    EXPECT_EQ(d->m_remindMinute->FindString("37"), wxNOT_FOUND);
    EXPECT_EQ(d->m_remindMinute->GetStringSelection(), "0");
}

// A day typed into a date field is taken when the user leaves the field; a
// button pressed by its mnemonic (Alt+S) or the close box leaves the focus
// where it is.  The save stores the day typed, and the close asks about it.
TEST_F(PlanSave, ADayStillBeingTypedIsSavedAndAskedAbout)
{
    const wxString pk = Insert(StoredPlan());
    PlanDialog* d = Open(1, pk);
    d->m_beginDay->GetTextCtrl()->SetValue("2024-3-1");
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(pk)["beginday"], "2024-03-01");

    PlanDialog* e = Open(1, pk);
    e->m_endDay->GetTextCtrl()->SetValue("2024-3-9");
    Dialogs::Answer(wxID_YES);
    e->Close();
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{L"是否保存更改？"});
    EXPECT_EQ(Row(pk)["endday"], "2024-03-09");
}

TEST_F(PlanSave, LoadingOddRowsAndTheCategoryList)
{
    PlanRecord odd = StoredPlan();
    odd.category = L"家务";
    const wxString pk = Insert(odd);
    for (int i = 0; i < 35; ++i) {
        PlanRecord p = StoredPlan();
        p.category = i < 3 ? wxString() : wxString::Format("c%02d", i);
        Insert(p);
    }

    PlanDialog* d = Open(1, pk);
    EXPECT_EQ(d->m_category->GetValue(), wxString(L"家务"));
    const unsigned categories = d->m_category->GetCount();
    EXPECT_GE(categories, 29u);
    EXPECT_LE(categories, 30u);
    for (unsigned i = 0; i < categories; ++i)
        EXPECT_FALSE(d->m_category->GetString(i).empty());
}

TEST_F(PlanSave, APlanThatCannotBeReadIsNeverSavedOver)
{
    PlanRecord kept = StoredPlan();
    kept.title = "keep";
    const wxString pk = Insert(kept);

    // A key that no longer exists: the defaults, and no save.
    PlanDialog* gone = Open(1, "999");
    EXPECT_FALSE(gone->IsLoaded());
    EXPECT_TRUE(gone->RecordGone());
    EXPECT_EQ(gone->m_title->GetValue(), "");
    EXPECT_EQ(gone->m_category->GetValue(), "");
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(gone->Save());
    EXPECT_EQ(Keys(), std::vector<wxString>{pk});

    // The database failing while the plan loads: completing it afterwards,
    // as the plan pane does, must not write the defaults over the row.
    BreakDatabase();
    Dialogs::Answer(wxID_OK);
    PlanDialog* d = Open(1, pk);
    MendDatabase();
    EXPECT_FALSE(d->IsLoaded());
    // Nothing is known of the row: it is not reported gone.
    EXPECT_FALSE(d->RecordGone());
    EXPECT_FALSE(Open(1, pk)->RecordGone());
    d->m_status->SetSelection(5);
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(d->Save());
    EXPECT_EQ(Dialogs::Messages().size(), 3u);
    EXPECT_EQ(Row(pk)["title"], "keep");
    EXPECT_EQ(Row(pk)["status"], wxString(L"进行中"));
}

TEST_F(PlanSave, CompletingARepeatingPlanInsertsItsNextOccurrenceOnce)
{
    const wxString pk = Insert(RepeatingPlan());
    ASSERT_TRUE(Complete(pk));
    std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(Row(pk)["status"], wxString(L"已完成"));
    EXPECT_EQ(Row(pk)["progress"], "100%");

    auto next = Row(keys[1]);
    EXPECT_EQ(next["beginday"], "2024-03-09");
    EXPECT_EQ(next["endday"], "2024-03-11");
    EXPECT_EQ(next["status"], wxString(L"未开始"));
    EXPECT_EQ(next["progress"], "0%");
    EXPECT_EQ(next["parent"], "42");
    EXPECT_EQ(next["title"], wxString(L"周会"));
    EXPECT_EQ(next["repeat"], "1");
    // The reminder moves with the plan, its time of day kept.
    EXPECT_EQ(next["reminding"], "1");
    EXPECT_EQ(next["remindingday"], "2024-03-08");
    EXPECT_EQ(next["remindingtime"], "07:30:00");

    // The completed plan, opened again, saved again: nothing more.
    ASSERT_TRUE(Complete(pk));
    EXPECT_EQ(Keys().size(), 2u);

    // 保存 then 保存并关闭 in one editor: one occurrence, not two.
    const wxString other = Insert(RepeatingPlan());
    PlanDialog* d = Open(1, other);
    Choose(d->m_status, 5);
    Dialogs::Drive([&](wxDialog&) {
        Click(d->m_saveButton);
        Click(d->m_saveAndCloseButton);
    });
    EXPECT_EQ(d->ShowModal(), 0);
    EXPECT_EQ(Keys().size(), 4u);
}

// Choices are stored as the text the user saw: a plan saved under one UI
// language keeps its meaning under the other, and a field left alone is
// written back as it was stored.
TEST_F(PlanSave, ChoicesSavedUnderTheOtherLanguageKeepTheirMeaning)
{
    PlanRecord chinese = RepeatingPlan();
    chinese.status = L"未开始";
    chinese.progress = "0%";
    chinese.important = L"不重要";
    chinese.urgency = L"不紧急";
    chinese.monthlySeq = L"第二个";
    chinese.monthlyWeekday = L"星期二";
    chinese.yearlyMonth1 = L"三月";
    chinese.yearlyMonth2 = L"五月";
    chinese.yearlySeq = L"最后一个";
    chinese.yearlyWeekday = L"星期日";
    const wxString pk = Insert(chinese);
    PlanRecord completed = RepeatingPlan();
    completed.status = L"已完成";
    completed.progress = "100%";
    const wxString done = Insert(completed);
    PlanRecord odd = StoredPlan();
    odd.status = "Blocked";  // in neither list
    const wxString oddPk = Insert(odd);

    GlobalConfig::SetLanguage(kLangEnglish);
    PlanDialog* d = Open(1, pk);
    EXPECT_EQ(d->m_status->GetValue(), "Not started");
    EXPECT_EQ(d->m_important->GetValue(), "Not important");
    EXPECT_EQ(d->m_urgency->GetValue(), "Not urgent");
    EXPECT_EQ(d->m_monthlySeq->GetStringSelection(), "second");
    EXPECT_EQ(d->m_monthlyWeekday->GetStringSelection(), "Tuesday");
    EXPECT_EQ(d->m_yearlySeq->GetStringSelection(), "last");
    EXPECT_EQ(d->m_yearlyWeekday->GetStringSelection(), "Sunday");
    EXPECT_EQ(d->m_yearlyMonth1->GetSelection(), 2);
    EXPECT_EQ(d->m_yearlyMonth2->GetSelection(), 4);
    d->m_title->SetValue(L"周会 (English)");
    ASSERT_TRUE(d->Save());
    auto row = Row(pk);
    EXPECT_EQ(row.at("status"), wxString(L"未开始"));
    EXPECT_EQ(row.at("important"), wxString(L"不重要"));
    EXPECT_EQ(row.at("urgency"), wxString(L"不紧急"));
    EXPECT_EQ(row.at("m_seq"), wxString(L"第二个"));
    EXPECT_EQ(row.at("m_wvalue"), wxString(L"星期二"));
    EXPECT_EQ(row.at("y_value1"), wxString(L"三月"));
    EXPECT_EQ(row.at("y_value2"), wxString(L"五月"));
    EXPECT_EQ(row.at("y_seq"), wxString(L"最后一个"));
    EXPECT_EQ(row.at("y_wvalue"), wxString(L"星期日"));
    // A choice the user changes is written as shown.
    Choose(d->m_status, 2);
    Choose(d->m_monthlySeq, 0);
    ASSERT_TRUE(d->Save());
    row = Row(pk);
    EXPECT_EQ(row.at("status"), "Waiting");
    EXPECT_EQ(row.at("m_seq"), "first");
    EXPECT_EQ(row.at("important"), wxString(L"不重要"));

    // Completed under Chinese is completed under English: completing it
    // again adds no second occurrence.
    const size_t plans = Keys().size();
    ASSERT_TRUE(Complete(done));
    EXPECT_EQ(Keys().size(), plans);
    EXPECT_EQ(Row(done).at("status"), wxString(L"已完成"));

    // A text in neither list shows no choice and is kept.
    d = Open(1, oddPk);
    EXPECT_EQ(d->m_status->GetValue(), "");
    EXPECT_EQ(d->m_status->GetCount(), 6u);
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(oddPk).at("status"), "Blocked");

    // And the other way round: completed under English, read under Chinese.
    GlobalConfig::SetLanguage(kLangChinese);
    PlanRecord english = RepeatingPlan();
    english.status = "Completed";
    english.progress = "100%";
    const wxString englishDone = Insert(english);
    ASSERT_TRUE(Complete(englishDone));
    EXPECT_EQ(Keys().size(), plans + 1);
    d = Open(1, englishDone);
    EXPECT_EQ(d->m_status->GetValue(), wxString(L"已完成"));
}

TEST_F(PlanSave, ACountedChainEndsAfterItsCount)
{
    PlanRecord first = RepeatingPlan();
    first.dailyEvery = 1;
    first.endDay = wxInvalidDateTime;
    first.rangeScopeType = 2;
    first.rangeCount = 3;
    wxString pk = Insert(first);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Complete(pk));
        pk = Keys().back();
    }
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 4u);
    const char* const counted[] = {"NULL", "1", "2", "3"};
    const char* const begins[] = {"2024-03-06", "2024-03-07", "2024-03-08", "2024-03-09"};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Row(keys[i])["rcounted"], counted[i]);
        EXPECT_EQ(Row(keys[i])["beginday"], begins[i]);
        EXPECT_EQ(Row(keys[i])["endday"], "NULL");
    }
}

TEST_F(PlanSave, AFailedSaveKeepsTheDialogOpenWithItsEdits)
{
    PlanDialog* d = Open();
    Dialogs::Drive([&](wxDialog&) {
        d->m_title->SetValue(L"交房租");
        BreakDatabase();
        Dialogs::Answer(wxID_OK);
        Click(d->m_saveAndCloseButton);
        EXPECT_TRUE(d->IsModal());
        EXPECT_TRUE(d->IsModified());

        // Yes at the question with the save failing again: still open.
        Dialogs::Answer(wxID_YES);
        Dialogs::Answer(wxID_OK);
        Click(d->m_closeButton);
        EXPECT_TRUE(d->IsModal());
        EXPECT_EQ(d->m_title->GetValue(), wxString(L"交房租"));

        MendDatabase();
        Click(d->m_saveAndCloseButton);
    });
    EXPECT_EQ(d->ShowModal(), 0);
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Row(keys[0])["title"], wxString(L"交房租"));
}

// A repeating plan completed in the editor is written with its next
// occurrence, both rows or neither: when the occurrence cannot be stored (a
// full disk; here a trigger refusing it) the plan's row stays as it was, and
// the editor still knows it so.  The title set back to the stored one is no
// change then; every other change is written by the next save, the
// occurrence with it, and only once.  A new repeating plan saved completed
// and its first occurrence are the same case.
TEST_F(PlanSave, APlanAndItsNextOccurrenceAreStoredTogetherOrNotAtAll)
{
    // Refuses the occurrence (not started), not the plan (completed).
    const wxString refuse = wxString(L"create trigger refuse before insert on TPlan "
                                     L"when new.status = '未开始' "
                                     L"begin select raise(abort, 'disk full'); end");
    {
        SCOPED_TRACE("stored plan");
        // The last occurrence a counted range allows.
        PlanRecord plan = RepeatingPlan();
        plan.rangeScopeType = 2;
        plan.rangeCount = 1;
        const wxString pk = Insert(plan);
        const auto stored = Row(pk);
        Execute(refuse);
        PlanDialog* d = Open(1, pk);
        d->m_title->SetValue(L"改过的标题");
        d->m_desc->SetValue(L"新的描述");
        Choose(d->m_status, 5);
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(d->Save());
        ASSERT_EQ(Dialogs::Messages().size(), 1u);
        EXPECT_TRUE(Dialogs::Messages()[0].Contains("disk full")) << Dialogs::Messages()[0];
        EXPECT_EQ(Row(pk), stored);
        EXPECT_EQ(Keys().size(), 1u);
        EXPECT_TRUE(d->IsModified());

        Execute("drop trigger refuse");
        d->m_title->SetValue(L"周会");
        ASSERT_TRUE(d->Save());
        ASSERT_TRUE(d->Save());
        const std::vector<wxString> keys = Keys();
        ASSERT_EQ(keys.size(), 2u);
        for (const wxString& key : keys) {
            EXPECT_EQ(Row(key)["title"], wxString(L"周会"));
            EXPECT_EQ(Row(key)["desc"], wxString(L"新的描述"));
        }
        EXPECT_EQ(Row(pk)["status"], wxString(L"已完成"));
        EXPECT_EQ(Row(pk)["progress"], "100%");
        EXPECT_EQ(Row(keys[1])["status"], wxString(L"未开始"));
        EXPECT_EQ(Row(keys[1])["rcounted"], "1");
        Execute("delete from TPlan");
    }
    {
        SCOPED_TRACE("new plan");
        Dialogs::Reset();
        Execute(refuse);
        PlanDialog* d = Open(0, wxString(), "5");
        d->m_title->SetValue(L"新计划");
        Tick(d->m_repeat, true);
        d->m_patternBook->SetSelection(0);
        d->m_beginDay->SetValue(Day("2024-05-01"));
        d->m_endDay->SetValue(Day("2024-05-01"));
        d->m_rangeBeginDay->SetValue(Day("2024-05-01"));
        Choose(d->m_status, 5);
        Dialogs::Answer(wxID_OK);
        EXPECT_FALSE(d->Save());
        EXPECT_EQ(Dialogs::Messages().size(), 1u);
        EXPECT_TRUE(Keys().empty());
        EXPECT_EQ(d->GetPk(), "");

        Execute("drop trigger refuse");
        ASSERT_TRUE(d->Save());
        const std::vector<wxString> keys = Keys();
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(d->GetPk(), keys[0]);
        EXPECT_EQ(Row(keys[0])["status"], wxString(L"已完成"));
        EXPECT_EQ(Row(keys[1])["status"], wxString(L"未开始"));
        EXPECT_EQ(Row(keys[1])["beginday"], "2024-05-02");
        for (const wxString& key : keys) {
            EXPECT_EQ(Row(key)["title"], wxString(L"新计划"));
            EXPECT_EQ(Row(key)["parent"], "5");
        }
    }
}

TEST_F(PlanSave, SaveAndNewStartsAFreshPlanUnderTheSameParent)
{
    // A completed sub-task at the end of its counted chain.
    PlanRecord done = RepeatingPlan();
    done.parent = "5";
    done.status = L"已完成";
    done.progress = "100%";
    done.rangeScopeType = 2;
    done.rangeCount = 3;
    done.rcounted = 3;
    const wxString pk = Insert(done, true);

    PlanDialog* d = Open(1, pk);
    d->m_title->SetValue(L"改过的子任务");
    Click(d->m_saveAndNewButton);
    EXPECT_EQ(Row(pk)["title"], wxString(L"改过的子任务"));
    EXPECT_EQ(d->GetPk(), "");
    EXPECT_EQ(d->m_title->GetValue(), "");
    EXPECT_EQ(d->m_status->GetSelection(), 1);
    EXPECT_FALSE(d->IsModified());

    // The new plan, completed and repeating, starts its own chain.
    d->m_title->SetValue(L"新子任务");
    d->m_repeat->SetValue(true);
    d->m_patternBook->SetSelection(0);
    d->m_beginDay->SetValue(Day("2024-05-01"));
    d->m_endDay->SetValue(Day("2024-05-01"));
    d->m_rangeBeginDay->SetValue(Day("2024-05-01"));
    d->m_status->SetSelection(5);
    ASSERT_TRUE(d->Save());
    const std::vector<wxString> keys = Keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(d->GetPk(), keys[1]);
    EXPECT_EQ(Row(keys[1])["title"], wxString(L"新子任务"));
    EXPECT_EQ(Row(keys[1])["parent"], "5");
    EXPECT_EQ(Row(keys[2])["beginday"], "2024-05-02");
    EXPECT_EQ(Row(keys[2])["parent"], "5");
    EXPECT_EQ(Row(keys[2])["rcounted"], "1");
}

// The minute's reminder check brings 今日提醒 up over an open editor; its
// 清除 (and 全部清除) and 后再次提醒我 write the plan beneath it.  The
// editor's later save writes what the user changed there, not the reminder
// it read: a cleared reminder written back would come due again at the next
// minute, one put off would come back before its time.
TEST_F(PlanSave, ASaveKeepsTheReminderThatTheRemindersWindowChanged)
{
    const wxString noon = "12:00:00";
    struct Case {
        const char* what;
        std::function<void(wxSQLite3Database&, const wxString&)> meanwhile;
        const char* reminding;
        const char* time;
    } const cases[] = {
        {"cleared",
         [](wxSQLite3Database& db, const wxString& pk) { PlanTable::ClearReminder(db, pk); }, "0",
         "00:05:00"},
        {"put off",
         [](wxSQLite3Database& db, const wxString& pk) {
             PlanTable::MoveReminder(db, pk, Today(), "14:37:00");
         },
         "1", "14:37:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanRecord due = StoredPlan();
        due.reminding = true;
        due.remindingDay = wxDateTime::Today();
        due.remindingTime = {0, 5};
        const wxString pk = Insert(due);
        const auto dueAtNoon = [&] {
            bool listed = false;
            RunSql([&](wxSQLite3Database& db) {
                PlanTable::DueReminders(db, Today(), noon, [&](const PlanReminder& r) {
                    listed = listed || r.pk == pk;
                });
            });
            return listed;
        };
        ASSERT_TRUE(dueAtNoon());

        PlanDialog* d = Open(1, pk);
        RunSql([&](wxSQLite3Database& db) { c.meanwhile(db, pk); });
        d->m_title->SetValue(L"改了标题");
        ASSERT_TRUE(d->Save());
        auto row = Row(pk);
        EXPECT_EQ(row["title"], wxString(L"改了标题"));
        EXPECT_EQ(row["reminding"], c.reminding);
        EXPECT_EQ(row["remindingday"], Today());
        EXPECT_EQ(row["remindingtime"], c.time);
        EXPECT_FALSE(dueAtNoon());

        // Saved again, with another change: still kept.
        d->m_desc->SetValue(L"又改了描述");
        ASSERT_TRUE(d->Save());
        EXPECT_FALSE(dueAtNoon());
    }
}

// 打开项目 in 今日提醒 opens a second editor of a plan whose editor may be
// open already.  Each save writes its own editor's changes and leaves the
// other's, counting from what it stored itself the last time.
TEST_F(PlanSave, TwoEditorsOfOnePlanKeepEachOthersChanges)
{
    const wxString pk = Insert(StoredPlan());
    PlanDialog* first = Open(1, pk);
    PlanDialog* second = Open(1, pk);
    second->m_desc->SetValue(L"第二个编辑器写的");
    Choose(second->m_urgency, 1);
    ASSERT_TRUE(second->Save());
    first->m_title->SetValue(L"第一个编辑器写的");
    ASSERT_TRUE(first->Save());
    auto row = Row(pk);
    EXPECT_EQ(row["title"], wxString(L"第一个编辑器写的"));
    EXPECT_EQ(row["desc"], wxString(L"第二个编辑器写的"));
    EXPECT_EQ(row["urgency"], wxString(L"不紧急"));

    second->m_title->SetValue(L"标题又改了");
    ASSERT_TRUE(second->Save());
    first->m_category->SetValue(L"工作");
    ASSERT_TRUE(first->Save());
    row = Row(pk);
    EXPECT_EQ(row["title"], wxString(L"标题又改了"));
    EXPECT_EQ(row["category"], wxString(L"工作"));
    EXPECT_EQ(row["desc"], wxString(L"第二个编辑器写的"));
}

// A plan deleted while its editor was open (by another program on the file)
// is not reported saved, and completing it does not bring it back as its
// next occurrence: the user is told, and the editor keeps the text.
TEST_F(PlanSave, APlanDeletedUnderItsEditorIsNeitherSavedNorBroughtBack)
{
    const wxString gone = L"这个计划已从数据库中删除，更改没有保存。";
    struct Case {
        const char* what;
        std::function<void(PlanDialog*)> edit;
    } const cases[] = {
        {"title changed", [](PlanDialog* d) { d->m_title->SetValue(L"改过的标题"); }},
        {"nothing changed", [](PlanDialog*) {}},
        {"repeating plan completed", [](PlanDialog* d) {
             d->m_title->SetValue(L"改过的标题");
             Choose(d->m_status, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::Reset();
        const wxString pk = Insert(RepeatingPlan());
        PlanDialog* d = Open(1, pk);
        c.edit(d);
        const wxString shown = d->m_title->GetValue();
        const bool modified = d->IsModified();
        Execute("delete from TPlan where pk = " + pk);
        bool stillOpen = false;
        Dialogs::Drive([&](wxDialog&) {
            Dialogs::Answer(wxID_OK);
            Click(d->m_saveAndCloseButton);
            stillOpen = d->IsModal();
            d->EndModal(99);
        });
        EXPECT_EQ(d->ShowModal(), 99);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{gone});
        EXPECT_EQ(d->m_title->GetValue(), shown);
        EXPECT_EQ(d->IsModified(), modified);
        EXPECT_TRUE(Keys().empty());
    }

    // The pane's 完成 on a plan gone between its reading and its writing.
    Dialogs::Reset();
    const wxString pk = Insert(RepeatingPlan());
    PlanDialog* d = Open(1, pk);
    Execute("delete from TPlan where pk = " + pk);
    Dialogs::Answer(wxID_OK);
    EXPECT_FALSE(d->Complete());
    EXPECT_EQ(Dialogs::Messages(), std::vector<wxString>{gone});
    EXPECT_TRUE(Keys().empty());
}

// A choice stored as NULL or as a text in neither language's list (a file
// from elsewhere, an older version) shows no choice, and a save of another
// field writes it back as stored; so does completing the plan, for every
// choice but the status and progress that completing sets.
TEST_F(PlanSave, ChoicesTheEditorCannotShowAreKeptAsStored)
{
    struct Field {
        const char* column;
        std::function<wxItemContainer*(PlanDialog*)> control;
    } const fields[] = {
        {"important", [](PlanDialog* d) { return d->m_important; }},
        {"urgency", [](PlanDialog* d) { return d->m_urgency; }},
        {"status", [](PlanDialog* d) { return d->m_status; }},
        {"progress", [](PlanDialog* d) { return d->m_progress; }},
        {"m_seq", [](PlanDialog* d) { return d->m_monthlySeq; }},
        {"m_wvalue", [](PlanDialog* d) { return d->m_monthlyWeekday; }},
        {"y_value1", [](PlanDialog* d) { return d->m_yearlyMonth1; }},
        {"y_value2", [](PlanDialog* d) { return d->m_yearlyMonth2; }},
        {"y_seq", [](PlanDialog* d) { return d->m_yearlySeq; }},
        {"y_wvalue", [](PlanDialog* d) { return d->m_yearlyWeekday; }},
    };
    for (const char* stored : {"NULL", "Blocked"}) {
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(f.column) + " " + stored);
            const wxString pk = Insert(StoredPlan());
            const wxString value = stored == std::string("NULL") ? "NULL" : "'Blocked'";
            Execute(wxString("update TPlan set ") + f.column + " = " + value + " where pk = " + pk);

            PlanDialog* d = Open(1, pk);
            wxItemContainer* control = f.control(d);
            EXPECT_EQ(control->GetSelection(), wxNOT_FOUND);
            if (auto* text = dynamic_cast<wxTextEntry*>(control)) {
                EXPECT_EQ(text->GetValue(), "");
            }
            EXPECT_FALSE(d->IsModified());
            d->m_title->SetValue(L"只改了标题");
            ASSERT_TRUE(d->Save());
            auto row = Row(pk);
            EXPECT_EQ(row[f.column], wxString(stored));
            EXPECT_EQ(row["title"], wxString(L"只改了标题"));

            if (f.column != std::string("status") && f.column != std::string("progress")) {
                ASSERT_TRUE(Open(1, pk)->Complete());
                row = Row(pk);
                EXPECT_EQ(row[f.column], wxString(stored));
                EXPECT_EQ(row["status"], wxString(L"已完成"));
            }
        }
    }

    // A completed plan whose progress is NULL opens completed, its progress
    // showing none, and is written back so.
    PlanRecord done = StoredPlan();
    done.status = L"已完成";
    const wxString pk = Insert(done);
    Execute("update TPlan set progress = NULL where pk = " + pk);
    PlanDialog* d = Open(1, pk);
    EXPECT_EQ(d->m_status->GetValue(), wxString(L"已完成"));
    EXPECT_EQ(d->m_progress->GetValue(), "");
    d->m_title->SetValue(L"只改了标题");
    ASSERT_TRUE(d->Save());
    EXPECT_EQ(Row(pk)["status"], wxString(L"已完成"));
    EXPECT_EQ(Row(pk)["progress"], "NULL");
}

// Puts a few plans with sub-tasks, beginning today and later, into the
// database of the program folder it runs in (the working directory); the
// screenshot script uses it for the picture of the plan pane.
//   plansample
#include <cstdio>

#include <wx/init.h>

#include "app/Database.h"
#include "plans/PlanTable.h"
#include "tests/plans/EditorDefaults.h"

namespace {

struct Sample {
    const wchar_t* title;
    int day;        // days from today
    int parent;     // index of the parent sample, -1 for none
    const wchar_t* status;
    const wchar_t* important;
    const wchar_t* urgency;
    bool reminding;
    bool repeat;
};

const Sample kSamples[] = {
    {L"季度工作报告", 0, -1, L"进行中", L"重要", L"紧急", true, false},
    {L"收集各部门数据", 1, 0, L"进行中", L"重要", L"紧急", false, false},
    {L"催财务部交报表", 1, 1, L"已完成", L"重要", L"紧急", false, false},
    {L"整理销售数据", 2, 1, L"未开始", L"重要", L"不紧急", false, false},
    {L"撰写初稿", 3, 0, L"未开始", L"重要", L"不紧急", false, false},
    {L"请领导审阅", 5, 0, L"未开始", L"重要", L"不紧急", true, false},
    {L"晨跑三公里", 0, -1, L"进行中", L"不重要", L"不紧急", true, true},
    {L"家庭旅行", 7, -1, L"进行中", L"重要", L"不紧急", false, false},
    {L"订机票", 7, 7, L"已完成", L"重要", L"紧急", false, false},
    {L"订酒店", 8, 7, L"等待中", L"重要", L"紧急", true, false},
    {L"读完《平凡的世界》", 10, -1, L"已推迟", L"不重要", L"不紧急", false, false},
};

PlanRecord Record(const Sample& s, const wxString& parent)
{
    const wxDateTime day = wxDateTime::Today() + wxDateSpan::Days(s.day);
    PlanRecord p;
    p.title = s.title;
    p.important = s.important;
    p.urgency = s.urgency;
    p.beginDay = day;
    p.endDay = day;
    p.beginTime = {9, 0};
    p.endTime = {10, 0};
    p.status = s.status;
    p.progress = wxString(s.status) == L"已完成" ? L"100%" : L"0%";
    p.reminding = s.reminding;
    // Never due today: the reminder window would cover the pane.
    p.remindingDay = day + wxDateSpan::Days(1);
    p.remindingTime = {8, 30};
    p.repeat = s.repeat;
    p.rangeBeginDay = day;
    p.rangeEndDay = day;
    p.rangeScopeType = 1;
    plantest::SetEditorDefaultRules(p);
    p.notifyPopWindow = true;
    p.notifyAudio = true;
    p.parent = parent;
    return p;
}

} // namespace

int main()
{
    wxInitializer init;
    wxString error;
    const bool ok = TryDatabaseAction(
        [](wxSQLite3Database& db) {
            std::vector<wxString> keys;
            for (const Sample& s : kSamples)
                keys.push_back(PlanTable::Insert(db, Record(s, s.parent < 0 ? wxString() : keys[s.parent])));
        },
        &error);
    if (!ok) {
        std::fprintf(stderr, "plansample: %s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    return 0;
}

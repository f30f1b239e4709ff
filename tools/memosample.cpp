// Puts a few memos, dated today and later, into the database of the program
// folder it runs in (the working directory); the screenshot script uses it
// for the picture of the memo pane.  The bodies are plain text, which the
// memo editor opens as it is.
//   memosample
#include <cstdio>

#include <wx/init.h>

#include "app/Database.h"
#include "memos/MemoTable.h"

namespace {

struct Sample {
    const wchar_t* title;
    int day;  // days from today
    int hour;
    int minute;
    const wchar_t* category;
    const wchar_t* body;
};

const Sample kSamples[] = {
    {L"晨跑五公里", 0, 6, 40, L"运动",
     L"天气晴，沿河跑了五公里，用时二十八分钟。\n膝盖有点酸，明天改成快走。"},
    {L"部门例会记录", 0, 9, 30, L"资料",
     L"一、季度目标完成七成。\n二、下周三前交各组的预算表。\n三、新同事小林负责客户回访。"},
    {L"读《平凡的世界》第二部", 0, 21, 15, L"学习",
     L"孙少平在煤矿的日子写得很真实。记下一句：“生活不能等待别人来安排，要自己去争取和奋斗。”"},
    {L"体检结果", 1, 10, 0, L"健康",
     L"血压 118/76，血脂略高。医生建议少吃油炸食品，每周运动三次以上。"},
    {L"周末和家人去植物园", 2, 14, 30, L"娱乐",
     L"郁金香开得正好，孩子在温室里认识了好几种多肉。回来的路上吃了本地的酸菜鱼。"},
    {L"心情不错", 3, 22, 5, L"心情", L"项目终于上线，大家辛苦了。"},
    {L"英语单词复习计划", 5, 7, 0, L"学习",
     L"每天早上背三十个单词，周日做一次小测。用艾宾浩斯曲线安排复习。"},
    {L"搬家清单", 8, 19, 45, L"资料",
     L"纸箱二十个、胶带、记号笔；提前一周联系搬家公司；水电燃气过户；新地址通知银行和快递。"},
};

} // namespace

int main()
{
    wxInitializer init;
    wxString error;
    const bool ok = TryDatabaseAction(
        [](wxSQLite3Database& db) {
            for (const Sample& s : kSamples) {
                MemoRecord m;
                m.title = s.title;
                m.beginDay = wxDateTime::Today() + wxDateSpan::Days(s.day);
                m.createTime = {s.hour, s.minute};
                m.category = s.category;
                m.desc = s.body;
                m.descText = s.body;
                MemoTable::Insert(db, m);
            }
        },
        &error);
    if (!ok) {
        std::fprintf(stderr, "memosample: %s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    return 0;
}

// Cost of the memo pane's reload, which every command runs: from the query
// to the laid-out list, for 100,000 memos, against the bare query of the same
// rows (open, read every row, close).  The memos are the editor's own
// documents: notes, diary pages and long texts with bold words and centred
// lines, one in twenty with a picture.  The list must not read the bodies it
// does not show: the pages the list query reads are counted against the
// pages of the file, and reading the bodies once is timed for comparison.
// Runs in a scratch program folder with a copy of the seed database; needs a
// display (Xvfb will do).  Prints the figures and, last, "ratio: X" =
// reload / bare query.
#include <cstdio>
#include <random>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "app/Database.h"
#include "bench/BenchSupport.h"
#include "memos/NotebookDialog.h"
#include "memos/NotebookPane.h"
#include "treelist/wxTreeListCtrl"

// After the wrapper's header, which names some of the engine's constants in
// enums of its own.
#include <sqlcipher/sqlite3.h>

namespace {

using bench::Clock;
using bench::MillisSince;
using bench::RunIdle;

const int kMemos = 100000;
const int kPictureEvery = 20;

// The wrapper keeps the engine's handle to itself; the page counter is the
// engine's.
struct HandleAccess : wxSQLite3Database {
    static sqlite3* Of(wxSQLite3Database& db)
    {
        return static_cast<sqlite3*>((db.*(&HandleAccess::GetDatabaseHandle))());
    }
};

int PagesRead(wxSQLite3Database& db)
{
    int current = 0, highest = 0;
    sqlite3_db_status(HandleAccess::Of(db), SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 0);
    return current;
}

// A photo-sized picture whose pixels vary like a photo's: PNG cannot shrink
// it to nothing.
wxImage Photo(int width, int height)
{
    wxImage image(width, height);
    unsigned char* data = image.GetData();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = data + 3 * (y * width + x);
            p[0] = static_cast<unsigned char>((x * 255 / width + grain(random)) & 0xff);
            p[1] = static_cast<unsigned char>((y * 255 / height + grain(random)) & 0xff);
            p[2] = static_cast<unsigned char>((128 + grain(random) * 4) & 0xff);
        }
    return image;
}

wxString Sentence(int n)
{
    static const wchar_t* const parts[] = {
        L"早上七点起床，先去河边跑了三公里。", L"上午开会讨论下个季度的预算，大家意见不太一致。",
        L"中午和同事在楼下吃了牛肉面。",       L"下午把项目文档整理了一遍，补上了接口说明。",
        L"晚上读了半小时书，记下几句喜欢的话。", L"天气预报说明天有雨，记得带伞。",
    };
    return parts[n % 6];
}

struct Body {
    int paragraphs;
    int sentences;  // per paragraph
    bool picture;
};

// A memo written in the editor and saved by it; the row it stored is the
// template for many.
MemoRecord WriteTemplate(const Body& body, const wxImage& photo)
{
    auto* editor = new NotebookDialog(nullptr, 0, wxString());
    wxRichTextCtrl* text = editor->m_descEditor;
    for (int p = 0; p < body.paragraphs; ++p) {
        if (p == 1) {
            text->BeginAlignment(wxTEXT_ALIGNMENT_CENTRE);
            text->WriteText(L"—— 今日小结 ——");
            text->EndAlignment();
            text->Newline();
        }
        for (int s = 0; s < body.sentences; ++s) {
            if (s == 1)
                text->BeginBold();
            text->WriteText(Sentence(p + s));
            if (s == 1)
                text->EndBold();
        }
        if (body.picture && p == 0) {
            text->Newline();
            text->WriteImage(photo, wxBITMAP_TYPE_PNG);
        }
        text->Newline();
    }
    editor->m_titleText->SetValue(L"模板");
    editor->Save();
    MemoRecord memo;
    RunDatabaseAction([&](wxSQLite3Database& db) {
        MemoTable::Load(db, editor->m_pk, &memo);
        db.ExecuteUpdate("delete from TMemo");
    });
    editor->Destroy();
    return memo;
}

// kMemos memos over three years, at any time of day, in the six default
// categories and a few of the user's own.
void FillTable()
{
    const wxImage photo = Photo(160, 120);
    const Body bodies[] = {{1, 2, false}, {3, 3, false}, {2, 5, false}, {8, 6, false}, {2, 2, true}};
    std::vector<MemoRecord> templates;
    for (const Body& body : bodies)
        templates.push_back(WriteTemplate(body, photo));

    const wchar_t* const categories[] = {L"心情", L"健康", L"娱乐", L"运动", L"学习",
                                         L"资料", L"工作", L"旅行", L"读书"};
    std::mt19937 random(20240306);
    std::uniform_int_distribution<int> day(0, 3 * 365), hour(0, 23), minute(0, 59);
    const wxDateTime first(1, wxDateTime::Jan, 2024);
    RunDatabaseAction([&](wxSQLite3Database& db) {
        wxSQLite3Transaction transaction(&db);
        for (int n = 0; n < kMemos; ++n) {
            MemoRecord m = templates[n % kPictureEvery == 0 ? 4 : n % 4];
            m.title = wxString::Format(L"第 %d 篇：%s", n + 1, Sentence(n).Left(8));
            m.beginDay = first + wxDateSpan::Days(day(random));
            m.createTime = {hour(random), minute(random)};
            m.category = categories[n % 9];
            MemoTable::Insert(db, m);
        }
        transaction.Commit();
    });
    for (size_t t = 0; t < templates.size(); ++t)
        std::printf("body %zu: %zu characters stored, %zu of plain text\n", t,
                    templates[t].desc.length(), templates[t].descText.length());
}

struct Query {
    double millis;
    size_t rows;
    int pagesRead;
};

Query BareQuery()
{
    Query q = {0, 0, 0};
    std::vector<MemoListRow> rows;
    const auto start = Clock::now();
    RunDatabaseAction([&](wxSQLite3Database& db) {
        MemoTable::List(db, MemoFilter(), &rows);
        q.pagesRead = PagesRead(db);
    });
    q.millis = MillisSince(start);
    q.rows = rows.size();
    return q;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::GuiSession session(argc, argv);
    if (!session.Started())
        return 1;

    const bench::ProgramFolder folder("memobench", RAZ_SEED_DIR);
    if (!folder.Ready())
        return 1;
    wxInitAllImageHandlers();

    double ratio = 0;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "memo_pane", wxPoint(0, 0), wxSize(1200, 800));
        frame->Show();
        RunIdle();

        const auto fillStart = Clock::now();
        FillTable();
        int pages = 0;
        RunDatabaseAction([&](wxSQLite3Database& db) {
            pages = db.ExecuteScalar("pragma page_count");
        });
        std::printf("%d memos, one in %d with a picture: %.0f MB in %d pages, filled in %.1f s\n",
                    kMemos, kPictureEvery, wxFileName::GetSize("razuzaza.db").ToDouble() / 1e6,
                    pages, MillisSince(fillStart) / 1000);
        std::fflush(stdout);

        auto* pane = new NotebookPane(frame);
        frame->SendSizeEvent();
        // No search: every memo.
        wxCommandEvent all(wxEVT_BUTTON, pane->m_queryButton->GetId());
        pane->m_queryButton->GetEventHandler()->ProcessEvent(all);
        RunIdle();

        Query bare = {0, 0, 0};
        const bench::Medians m = bench::Alternated(
            5, [&] { return bench::TimeReload(pane); },
            [&] {
                bare = BareQuery();
                return bare.millis;
            });
        const double reload = m.first;
        const double query = m.second;
        std::printf("reload %.1f ms, bare query %.1f ms (%zu rows read, %zu in the list)\n", reload,
                    query, bare.rows, pane->m_tree->GetChildrenCount(pane->m_tree->GetRootItem(), false));
        std::printf("the list query read %d of the file's %d pages\n", bare.pagesRead, pages);

        // For comparison: what reading every body once costs.
        const auto bodiesStart = Clock::now();
        int bodyPages = 0;
        RunDatabaseAction([&](wxSQLite3Database& db) {
            wxSQLite3ResultSet rs = db.ExecuteQuery("select length(desc) from TMemo");
            while (rs.NextRow())
                ;
            bodyPages = PagesRead(db);
        });
        std::printf("reading the bodies once: %.1f ms, %d pages\n", MillisSince(bodiesStart),
                    bodyPages);
        std::fflush(stdout);
        ratio = reload / query;

        pane->Destroy();
        frame->Destroy();
        RunIdle();
    }

    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

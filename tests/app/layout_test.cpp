// Every window of the program as it opens, in both UI languages: no shown
// control pokes out of its parent's client area (a drop-down button out of
// reach) or is narrower than GTK draws it whole at (a label cut short), on
// every page of every notebook; and every list's columns are at least as
// wide as their headers' texts under English, as given under Chinese; and no
// English label shows its mnemonic letter apart, as "(A)", the Chinese way.
#include <dlfcn.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/choicebk.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/SplashDialog.h"
#include "calendar/CalendarUtilDialog.h"
#include "contacts/FellowDialog.h"
#include "contacts/FellowPane.h"
#include "contacts/FellowTable.h"
#include "contacts/FellowTouchDialog.h"
#include "finance/FinanceDialog.h"
#include "finance/FinancePane.h"
#include "memos/NotebookDialog.h"
#include "memos/NotebookPane.h"
#include "plans/PlanDialog.h"
#include "plans/PlanPanel.h"
#include "plans/PlanTable.h"
#include "reminders/RemindingDialog.h"
#include "settings/AboutDialog.h"
#include "settings/BackupDialog.h"
#include "settings/PwdDialog.h"
#include "settings/SettingDialog.h"
#include "settings/TipsDialog.h"
#include "tests/plans/EditorDefaults.h"
#include "tests/support/ControlDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PaneWindows.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/StoredData.h"
#include "treelist/wxTreeListCtrl"

using testsupport::Flush;

namespace {

// Waits until `window` is mapped at the size last asked of it and laid out
// at that size: the window manager sizes a window just shown a little
// later, and its layout follows.
void WaitForSettledSize(wxWindow* window)
{
    testsupport::WaitUntil([&] { return testsupport::WindowSettled(window); });
}

std::string Describe(wxWindow* w)
{
    std::string text = wxString(w->GetClassInfo()->GetClassName()).utf8_string();
    const wxString label = w->GetLabel();
    if (!label.empty())
        text += " '" + label.utf8_string() + "'";
    return text;
}

// The least width GTK draws `w`'s widget whole at.  Given less, GTK cuts
// the widget short: a spin control loses its buttons, a label its end.
// (Heights are left alone: GTK's theme asks more of a one-line text field
// than the toolkit gives it, and the field shows its text whole all the
// same.)  GTK's call is looked up at run time: the toolkit has GTK loaded,
// and its headers are not part of the build.
int LeastWholeWidth(wxWindow* w)
{
    using Preferred = void (*)(void*, int*, int*);
    static const auto width =
        reinterpret_cast<Preferred>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
    int least = 0;
    if (width && w->GetHandle())
        width(w->GetHandle(), &least, nullptr);
    return least;
}

// A book shows its current page and the control that chooses the page; a
// page it no longer holds stays its child, unseen.
bool IsHiddenInBook(wxBookCtrlBase* book, wxWindow* child)
{
    auto* choicebook = dynamic_cast<wxChoicebook*>(book);
    return child != book->GetCurrentPage() && !(choicebook && child == choicebook->GetChoiceCtrl());
}

// Each shown control that does not lie wholly inside its parent's client
// area, through the pages shown, as "path: rect in client size".  A book
// places its pages itself (GTK's notebook in coordinates of its own): what
// counts is that each page's controls fit the page.
void FindCuts(wxWindow* parent, const std::string& path, std::vector<std::string>* cuts)
{
    const wxRect client(parent->GetClientSize());
    auto* book = dynamic_cast<wxBookCtrlBase*>(parent);
    for (wxWindow* child : parent->GetChildren()) {
        // Drop-downs and the dialogs a window owns are windows of their own.
        if (child->IsTopLevel() || !child->IsShown() || (book && IsHiddenInBook(book, child)))
            continue;
        const std::string where = path + " / " + Describe(child);
        const wxRect rect = child->GetRect();
        if (!client.Contains(rect) && !(book && child == book->GetCurrentPage()))
            cuts->push_back(where + ": (" + std::to_string(rect.x) + "," + std::to_string(rect.y) +
                            " " + std::to_string(rect.width) + "x" + std::to_string(rect.height) +
                            ") in " + std::to_string(client.width) + "x" +
                            std::to_string(client.height));
        const int least = LeastWholeWidth(child);
        if (rect.width < least)
            cuts->push_back(where + ": " + std::to_string(rect.width) + " wide, whole at " +
                            std::to_string(least));
        FindCuts(child, where, cuts);
    }
}

void FindBooks(wxWindow* window, std::vector<wxBookCtrlBase*>* books)
{
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
        books->push_back(book);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            FindBooks(child, books);
}

// Brings `window` to the front of every book it lies in.
void Reveal(wxWindow* window)
{
    for (wxWindow* w = window; w && !w->IsTopLevel(); w = w->GetParent()) {
        auto* book = dynamic_cast<wxBookCtrlBase*>(w->GetParent());
        if (book && book->FindPage(w) != wxNOT_FOUND && book->GetCurrentPage() != w)
            book->SetSelection(book->FindPage(w));
    }
}

// The cuts of the dialog as shown now, once its layout has settled.  A
// loaded machine lays a window out late: the check is repeated until it
// holds, or until the same cuts have stayed through many rounds of events
// (or a generous while has passed).
std::vector<std::string> SettledCuts(wxDialog& dialog)
{
    WaitForSettledSize(&dialog);
    std::vector<std::string> cuts, last;
    int same = 0;
    testsupport::WaitUntil([&] {
        cuts.clear();
        FindCuts(&dialog, dialog.GetName().utf8_string(), &cuts);
        same = cuts == last ? same + 1 : 0;
        last = cuts;
        return cuts.empty() || same >= 100;
    });
    return cuts;
}

// Shows `dialog` as its caller does, lets the user do `meanwhile`, and
// checks it on every page of every book in it; destroys it.  (Shown without
// a modal run: the window and its layout are the same, and the checks may
// take their time.)
void ExpectNothingCut(wxDialog* dialog, const std::function<void(wxDialog&)>& meanwhile)
{
    dialog->Show();
    if (meanwhile) {
        WaitForSettledSize(dialog);
        meanwhile(*dialog);
    }
    std::vector<std::string> cuts = SettledCuts(*dialog);
    std::vector<wxBookCtrlBase*> books;
    FindBooks(dialog, &books);
    for (wxBookCtrlBase* book : books)
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            Reveal(book);
            book->SetSelection(page);
            for (const std::string& cut : SettledCuts(*dialog))
                cuts.push_back("page '" + book->GetPageText(page).utf8_string() + "': " + cut);
        }
    for (const std::string& cut : cuts)
        ADD_FAILURE() << "cut off: " << cut;
    dialog->Hide();
    dialog->Destroy();
    Flush();
}

// Each control under `window` whose label, as the user sees it, holds a
// capital letter in parentheses: the Chinese labels' way of showing the
// mnemonic, which an English label shows within its words.
void FindLettersInParentheses(wxWindow* window, std::vector<std::string>* found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* control = dynamic_cast<wxControl*>(child)) {
            const wxString text = control->GetLabelText();
            // "(A)" after a blank, not the plural of "day(s)".
            for (size_t i = 0; i + 2 < text.length(); ++i)
                if ((i == 0 || text[i - 1] == ' ') && text[i] == '(' && wxIsupper(text[i + 1]) &&
                    text[i + 2] == ')')
                    found->push_back(Describe(child));
        }
        FindLettersInParentheses(child, found);
    }
}

const int kLanguages[] = {kLangEnglish, kLangChineseSimplified};

std::string LanguageName(int lang)
{
    return lang == kLangEnglish ? "English" : "Chinese";
}

class Layout : public testing::Test, public testsupport::StoredData {
protected:
    void SetUp() override
    {
        static const bool handlers = (wxInitAllImageHandlers(), true);
        (void)handlers;
        ASSERT_TRUE(GlobalConfig::LoadConfig());
    }

    void TearDown() override
    {
        GlobalConfig::ReleaseGlobals();
        Flush();
    }

    // A plan that shows every field of its editor: it reminds and repeats.
    static wxString StorePlan()
    {
        PlanRecord p;
        p.title = L"周会";
        p.important = L"重要";
        p.urgency = L"紧急";
        p.beginDay = wxDateTime::Today();
        p.endDay = wxDateTime::Today();
        p.beginTime = {8, 0};
        p.endTime = {9, 0};
        p.status = L"进行中";
        p.progress = L"0%";
        p.reminding = true;
        p.remindingDay = wxDateTime::Today();
        p.remindingTime = {8, 0};
        p.repeat = true;
        p.repeatType = 3;
        p.rangeBeginDay = wxDateTime::Today();
        p.rangeEndDay = wxDateTime::Today();
        p.rangeScopeType = 2;
        plantest::SetEditorDefaultRules(p);
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) { pk = PlanTable::Insert(db, p); }));
        return pk;
    }

    // A contact with an entry in its log.
    static wxString StoreContact()
    {
        FellowRecord f;
        f.name = L"张三";
        wxString pk;
        EXPECT_TRUE(RunDatabaseAction([&](wxSQLite3Database& db) {
            pk = FellowTable::Insert(db, f, wxDateTime::Today());
            FellowContactRecord entry;
            entry.fellowPk = pk;
            entry.contactDay = wxDateTime::Today();
            entry.contactType = L"电话";
            entry.contactDesc = L"问候";
            FellowTable::InsertContact(db, entry);
        }));
        return pk;
    }

    testsupport::ProgramFolder m_folder;
};

} // namespace

TEST_F(Layout, EveryDialogFitsItsControlsAtItsOpeningSize)
{
    const wxString plan = StorePlan();
    // One that neither reminds nor repeats opens without those fields.
    const wxString plain = StorePlan();
    Execute("update TPlan set repeat = 0, reminding = 0 where pk = " + plain);
    const wxString contact = StoreContact();
    // The lists of categories and contact types the editors offer hold what
    // was stored before, however long.
    const wxString longText = L"季度工作计划与团队评审会议及其后续跟进事项安排";
    for (const char* table : {"TPlan", "TMemo", "TFellow", "TFinance"})
        Execute(wxString::Format("insert into %s (category) values ('%s')", table, longText));
    Execute("insert into TFellowContact (fellowpk, contacttype) values ('" + contact + "', '" +
            longText + "')");
    struct Case {
        const char* what;
        std::function<wxDialog*()> make;
        std::function<void(wxDialog&)> meanwhile = nullptr;  // what the user does once it is open
    };
    const Case cases[] = {
        {"new plan", [] { return new PlanDialog(nullptr, 0, wxString(), wxString()); }},
        {"new plan, reminding and repeating",
         [] { return new PlanDialog(nullptr, 0, wxString(), wxString()); },
         [](wxDialog& d) {
             auto& plan = dynamic_cast<PlanDialog&>(d);
             testsupport::Tick(plan.m_reminding, true);
             testsupport::Tick(plan.m_repeat, true);
         }},
        {"stored plan", [&] { return new PlanDialog(nullptr, 1, plan, wxString()); }},
        {"stored plan that does not repeat, repeating ticked",
         [&] { return new PlanDialog(nullptr, 1, plain, wxString()); },
         [](wxDialog& d) { testsupport::Tick(dynamic_cast<PlanDialog&>(d).m_repeat, true); }},
        {"memo", [] { return new NotebookDialog(nullptr, 0, wxString()); }},
        {"new contact", [] { return new FellowDialog(nullptr, 0, wxString()); }},
        {"stored contact", [&] { return new FellowDialog(nullptr, 1, contact); }},
        {"contact log entry", [&] { return new FellowTouchDialog(nullptr, contact, 0, wxString()); }},
        {"income/expense", [] { return new FinanceDialog(nullptr, 0, wxString()); }},
        {"reminders",
         [] {
             auto* d = new RemindingDialog(nullptr);
             d->LoadReminders(wxDateTime::Today());
             return d;
         }},
        {"calendar", [] { return new CalendarUtilDialog(nullptr); }},
        {"settings", [] { return new SettingDialog(nullptr); }},
        {"backup", [] { return new BackupDialog(nullptr); }},
        {"password", [] { return new PwdDialog(nullptr); }},
        {"tips", [] { return new TipsDialog(nullptr); }},
        {"about", [] { return new AboutDialog(nullptr); }},
        {"login", [] { return new SplashDialog(nullptr); }},
    };
    for (int lang : kLanguages) {
        GlobalConfig::SetLanguage(lang);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + LanguageName(lang));
            wxDialog* dialog = c.make();
            if (lang == kLangEnglish) {
                std::vector<std::string> found;
                FindLettersInParentheses(dialog, &found);
                for (const std::string& control : found)
                    ADD_FAILURE() << "mnemonic in parentheses: " << control;
            }
            ExpectNothingCut(dialog, c.meanwhile);
        }
    }
    GlobalConfig::SetLanguage(kLangChineseSimplified);
}

namespace {

// The width a column's header needs to show its whole text, margins
// included, as the renderer that draws the header answers it.
int HeaderTextWidth(raz::wxTreeListCtrl* list, int column)
{
    wxWindow* header = list->GetHeaderWindow();
    wxBitmap bitmap(400, header->GetSize().y);
    wxMemoryDC dc(bitmap);
    wxHeaderButtonParams params;
    params.m_labelText = list->GetColumnText(column);
    params.m_labelFont = header->GetFont();
    return wxRendererNative::Get().DrawHeaderButton(header, dc, wxRect(bitmap.GetSize()), 0,
                                                    wxHDR_SORT_ICON_NONE, &params);
}

void FindLists(wxWindow* window, std::vector<raz::wxTreeListCtrl*>* lists)
{
    if (auto* list = dynamic_cast<raz::wxTreeListCtrl*>(window))
        lists->push_back(list);
    for (wxWindow* child : window->GetChildren())
        FindLists(child, lists);
}

// The widths of the shown columns of the one list in `window`.
std::vector<int> ColumnWidths(wxWindow* window, const std::string& what, int lang)
{
    std::vector<raz::wxTreeListCtrl*> lists;
    FindLists(window, &lists);
    EXPECT_EQ(lists.size(), 1u) << what;
    std::vector<int> widths;
    if (lists.size() != 1)
        return widths;
    raz::wxTreeListCtrl* list = lists[0];
    for (int c = 0; c < list->GetColumnCount(); ++c) {
        const int width = list->GetColumnWidth(c);
        widths.push_back(width);
        if (lang == kLangEnglish && list->IsColumnShown(c) && width > 0) {
            EXPECT_GE(width, HeaderTextWidth(list, c))
                << what << ": column '" << list->GetColumnText(c).utf8_string() << "'";
        }
    }
    return widths;
}

} // namespace

TEST_F(Layout, ColumnsAreAsWideAsTheirHeadersUnderEnglishAndAsGivenUnderChinese)
{
    const wxString contact = StoreContact();
    struct Case {
        const char* what;
        std::vector<int> chinese;  // the widths the list is made with
        std::function<wxWindow*(wxWindow* frame)> make;
    };
    const Case cases[] = {
        {"plans",
         {0, 0, 200, 100, 100, 80, 80, 80, 80, 70, 70, 0, 0},
         [](wxWindow* f) { return new PlanPanel(f); }},
        {"memos", {0, 0, 100, 100, 300, 100, 400}, [](wxWindow* f) { return new NotebookPane(f); }},
        {"contacts", {0, 0, 100, 100, 150, 150, 350}, [](wxWindow* f) { return new FellowPane(f); }},
        {"income/expense",
         {0, 0, 90, 50, 150, 200, 500},
         [](wxWindow* f) { return new FinancePane(f); }},
        {"reminders", {0, 0, 270, 100, 0, 0, 0}, [](wxWindow* f) { return new RemindingDialog(f); }},
        {"contact log",
         {0, 0, 100, 200, 300},
         [&](wxWindow* f) { return new FellowDialog(f, 1, contact); }},
    };
    for (int lang : kLanguages) {
        GlobalConfig::SetLanguage(lang);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + LanguageName(lang));
            auto* frame = new wxFrame(nullptr, wxID_ANY, "lists", wxDefaultPosition, wxSize(1000, 700));
            wxWindow* window = c.make(frame);
            if (window->IsTopLevel())
                window->Show();
            testsupport::ShowAtSize(frame, wxSize(1000, 700));
            const std::vector<int> widths = ColumnWidths(window, c.what, lang);
            if (lang != kLangEnglish) {
                EXPECT_EQ(widths, c.chinese);
            }
            if (window->IsTopLevel())
                window->Destroy();
            frame->Destroy();
            Flush();
        }
    }
    GlobalConfig::SetLanguage(kLangChineseSimplified);
}

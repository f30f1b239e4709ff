// The backup and restore dialog driven through its controls: the copy into
// a folder the user chooses, the restore from a file the user chooses with
// its check, question and messages, and the main window's panes after a
// restore from its menu.
#include <functional>

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/filepicker.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/GlobalConfig.h"
#include "app/MainFrameIds.h"
#include "plans/PlanPanel.h"
#include "settings/BackupDialog.h"
#include "settings/BackupFiles.h"
#include "tests/app/MainWindowTest.h"
#include "tests/settings/BackupChecks.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SkinScope.h"
#include "treelist/wxTreeListCtrl"

using backuptest::AddMemos;
using backuptest::Bytes;
using backuptest::HiddenFiles;
using backuptest::MemoCount;
using backuptest::Schema;
using backuptest::StoredRows;
using testsupport::Dialogs;
using testsupport::FilesIn;
using testsupport::Flush;
using testsupport::ProgramFolder;

namespace {

template <class T> std::vector<T*> Descendants(wxWindow* root)
{
    std::vector<T*> found;
    std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            if (auto* t = dynamic_cast<T*>(child))
                found.push_back(t);
            walk(child);
        }
    };
    walk(root);
    return found;
}

// The dialog as the user sees it, however it was opened.
class Driver {
public:
    explicit Driver(wxDialog& dialog) : m_dialog(dialog) {}

    wxNotebook* Notebook() { return Descendants<wxNotebook>(&m_dialog).at(0); }
    wxDirPickerCtrl* Folder() { return Descendants<wxDirPickerCtrl>(&m_dialog).at(0); }
    wxFilePickerCtrl* File() { return Descendants<wxFilePickerCtrl>(&m_dialog).at(0); }

    // The button with `label` on page `page`.
    wxButton* Button(int page, const wchar_t* label)
    {
        for (wxButton* b : Descendants<wxButton>(Notebook()->GetPage(page)))
            if (b->GetLabel() == label)
                return b;
        ADD_FAILURE() << "no button " << wxString(label).utf8_string();
        return nullptr;
    }

    void Press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    void BackUpInto(const wxString& folder)
    {
        Folder()->SetPath(folder);
        Press(Button(0, L"备份(&B)"));
    }

    void RestoreFrom(const wxString& file)
    {
        File()->SetPath(file);
        Press(Button(1, L"恢复(&R)"));
    }

private:
    wxDialog& m_dialog;
};

std::vector<wxString> Texts(std::initializer_list<const wchar_t*> texts)
{
    return std::vector<wxString>(texts.begin(), texts.end());
}

const wchar_t kQuestion[] = L"恢复数据库将覆盖现有的数据，确认要恢复？";

class BackupDialogTest : public testing::Test {
protected:
    void SetUp() override { AddMemos(folder.File("razuzaza.db"), 20, 1); }

    // Runs the dialog; `drive` works it while it is open, and the close
    // button on page `closeOn` ends it.
    void Run(const std::function<void(Driver&)>& drive, int closeOn = 0)
    {
        auto* dialog = new BackupDialog(nullptr);
        int result = -1;
        Dialogs::Drive([&](wxDialog& d) {
            Driver driver(d);
            drive(driver);
            // Whatever happened, the dialog stays open until closed.
            EXPECT_TRUE(d.IsModal());
            driver.Press(driver.Button(closeOn, L"关闭(&C)"));
            if (d.IsModal()) {
                ADD_FAILURE() << "the close button left it open";
                d.EndModal(99);
            }
        });
        result = dialog->ShowModal();
        EXPECT_EQ(result, 0);
        dialog->Destroy();
        Flush();
    }

    testsupport::SkinScope m_skin;
    ProgramFolder folder;
};

} // namespace

TEST_F(BackupDialogTest, OpensOnTheBackupFolderWithItsTextsInPlace)
{
    BackupDialog dialog(nullptr);
    Driver driver(dialog);
    EXPECT_EQ(dialog.GetName(), "wn_backup");
    EXPECT_EQ(dialog.GetTitle(), wxString(L"备份/恢复数据库"));
    EXPECT_EQ(dialog.GetWindowStyleFlag() & (wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX), 0);
    EXPECT_EQ(driver.Notebook()->GetSelection(), 0);
    EXPECT_EQ(driver.Folder()->GetPath(), wxGetCwd() + "/backup/");
    EXPECT_EQ(driver.File()->GetPath(), wxGetCwd() + "/backup/razuzaza.db");

    std::vector<wxString> labels, boxes;
    for (wxStaticText* label : Descendants<wxStaticText>(&dialog)) {
        labels.push_back(label->GetLabel());
        EXPECT_EQ(label->GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << label->GetLabel();
    }
    for (wxStaticBox* box : Descendants<wxStaticBox>(&dialog))
        boxes.push_back(box->GetLabel());
    EXPECT_EQ(labels, Texts({L"为了数据的安全，请及时备份数据库。", L"恢复数据库将覆盖现有的数据，最好备份之后再执行恢复。  "}));
    EXPECT_EQ(boxes, Texts({L"选择备份的目录", L"选择数据库文件"}));
    EXPECT_NE(driver.Button(0, L"备份(&B)"), nullptr);
    EXPECT_NE(driver.Button(0, L"关闭(&C)"), nullptr);
    EXPECT_NE(driver.Button(1, L"恢复(&R)"), nullptr);
    EXPECT_NE(driver.Button(1, L"关闭(&C)"), nullptr);
}

TEST_F(BackupDialogTest, EveryHintAndPathCanBeReadWholeInEitherLanguage)
{
    // The dialog cannot be resized: what it shows at first is all the user
    // gets.  The hints are bold, which GTK takes into account only once a
    // page is shown, and the English ones are the longer.
    for (int lang : {kLangChinese, kLangEnglish}) {
        SCOPED_TRACE(lang);
        GlobalConfig::SetLanguage(lang);
        auto* dialog = new BackupDialog(nullptr);
        dialog->Show();
        Flush();
        Driver driver(*dialog);
        for (wxStaticText* hint : Descendants<wxStaticText>(dialog))
            EXPECT_GE(hint->GetSize().x, hint->GetTextExtent(hint->GetLabel()).x) << hint->GetLabel();
        for (wxPickerBase* picker : std::initializer_list<wxPickerBase*>{driver.Folder(), driver.File()}) {
            wxTextCtrl* path = picker->GetTextCtrl();
            EXPECT_GE(path->GetClientSize().x, path->GetTextExtent(path->GetValue()).x) << path->GetValue();
        }
        dialog->Destroy();
        Flush();
    }
    GlobalConfig::ReleaseGlobals();
}

TEST_F(BackupDialogTest, BackupCopiesIntoTheChosenFolderButNeverTheProgramsOwn)
{
    ASSERT_TRUE(wxMkdir(folder.File("elsewhere")));
    folder.WriteFile("elsewhere/razuzaza.db", "an older copy");
    ASSERT_EQ(symlink(folder.Path().fn_str(), folder.File("home/program").fn_str()), 0);
    const std::string live = Bytes(folder.File("razuzaza.db"));
    struct Case {
        wxString folder;
        const wchar_t* message;
        wxString copy;  // where the copy lands, when it is made
    };
    const Case cases[] = {
        {folder.File("backup/"), L"备份成功！", "backup/razuzaza.db"},
        {folder.File("elsewhere"), L"备份成功！", "elsewhere/razuzaza.db"},
        {folder.Path(), L"不能指定工作目录！", ""},
        {folder.Path() + "/", L"不能指定工作目录！", ""},
        {folder.File("backup/.."), L"不能指定工作目录！", ""},
        {folder.File("home/program"), L"不能指定工作目录！", ""},
        {folder.File("nowhere"), L"备份不成功！", ""},
        // Not the root of the file system.
        {"", L"备份不成功！", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Dialogs::Reset();
        const auto before = FilesIn(folder.Path());
        Run([&](Driver& d) {
            Dialogs::Answer(wxID_OK);
            d.BackUpInto(c.folder);
        });
        EXPECT_EQ(Dialogs::Messages(), Texts({c.message}));
        EXPECT_EQ(Dialogs::Seen().at(1).title, wxString(L"禄麦助理提醒您"));
        EXPECT_TRUE(Bytes(folder.File("razuzaza.db")) == live);
        EXPECT_EQ(FilesIn(folder.Path()), before);
        if (!c.copy.empty()) {
            EXPECT_TRUE(Bytes(folder.File(c.copy)) == live);
            EXPECT_EQ(FilesIn(wxFileName(folder.File(c.copy)).GetPath()), std::vector<wxString>{"razuzaza.db"});
        }
    }
    EXPECT_FALSE(wxDirExists(folder.File("nowhere")));

    // A copy that breaks off midway (the database opens, then cannot be
    // read) leaves the older copy as it was.
    folder.WriteFile("elsewhere/razuzaza.db", "an older copy");
    ASSERT_TRUE(wxRenameFile(folder.File("razuzaza.db"), folder.File("away.db")));
    ASSERT_EQ(symlink("/proc/self/mem", folder.File("razuzaza.db").fn_str()), 0);
    Dialogs::Reset();
    Run([&](Driver& d) {
        Dialogs::Answer(wxID_OK);
        d.BackUpInto(folder.File("elsewhere"));
    });
    EXPECT_EQ(Dialogs::Messages(), Texts({L"备份不成功！"}));
    EXPECT_EQ(folder.ReadFile("elsewhere/razuzaza.db"), "an older copy");
    EXPECT_EQ(FilesIn(folder.File("elsewhere")), std::vector<wxString>{"razuzaza.db"});
}

TEST_F(BackupDialogTest, RestoreRefusesWhatIsNotAWholeDatabaseOfTheProgram)
{
    folder.WriteFile("text.db", "just some text");
    {
        wxSQLite3Database plain;
        plain.Open(folder.File("plain.db"), wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        for (const char* table : kDatabaseTables)
            plain.ExecuteUpdate(wxString::Format("create table %s (pk integer primary key, name, value)", table));
        plain.Close();
        wxSQLite3Database keyed;
        OpenDatabaseFile(&keyed, folder.File("memo-only.db"), true);
        keyed.ExecuteUpdate("create table TMemo (pk integer primary key, title)");
        keyed.Close();
        // The program's own database with a trigger that deletes every new
        // entry as it is saved.
        ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), folder.File("trigger.db")));
        OpenDatabaseFile(&keyed, folder.File("trigger.db"));
        keyed.ExecuteUpdate("create trigger eat after insert on TFinance begin delete from TFinance where pk=new.pk; end");
        keyed.Close();
    }
    folder.WriteFile("zero.db", "");
    // Opens, then cannot be read: no copy of it can be made.
    ASSERT_EQ(symlink("/proc/self/mem", folder.File("unreadable.db").fn_str()), 0);
    const struct {
        wxString file;
        std::vector<wxString> messages;
    } cases[] = {
        // The initial path, before any backup.
        {folder.File("backup/razuzaza.db"), Texts({L"指定的文件不存在！"})},
        {folder.File("razuzaza.db"), Texts({L"不能指定默认的数据库文件！"})},
        {"razuzaza.db", Texts({L"不能指定默认的数据库文件！"})},
        {folder.File("backup/../razuzaza.db"), Texts({L"不能指定默认的数据库文件！"})},
        {folder.File("text.db"), Texts({L"指定的文件不是一个有效的数据库文件！", L"恢复不成功！"})},
        {folder.File("plain.db"), Texts({L"指定的文件不是一个有效的数据库文件！", L"恢复不成功！"})},
        {folder.File("memo-only.db"), Texts({L"恢复不成功！"})},
        {folder.File("trigger.db"), Texts({L"恢复不成功！"})},
        {folder.File("zero.db"), Texts({L"指定的文件不是一个有效的数据库文件！", L"恢复不成功！"})},
        {folder.File("unreadable.db"), Texts({L"恢复不成功！"})},
    };
    const std::string live = Bytes(folder.File("razuzaza.db"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Dialogs::Reset();
        Run(
            [&](Driver& d) {
                for (size_t i = 0; i < c.messages.size(); ++i)
                    Dialogs::Answer(wxID_OK);
                d.RestoreFrom(c.file);
            },
            1);
        EXPECT_EQ(Dialogs::Messages(), c.messages);
        EXPECT_TRUE(Bytes(folder.File("razuzaza.db")) == live);
        EXPECT_EQ(FilesIn(folder.File("backup")), std::vector<wxString>{});
        EXPECT_EQ(HiddenFiles(folder.Path()), std::vector<wxString>{});
    }
}

TEST_F(BackupDialogTest, RestoreAsksAndReplacesTheDatabaseKeepingTheOldOne)
{
    ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), folder.File("chosen.db")));
    AddMemos(folder.File("chosen.db"), 10, 2);
    const std::string live = Bytes(folder.File("razuzaza.db"));
    const std::string chosen = Bytes(folder.File("chosen.db"));

    Run(
        [&](Driver& d) {
            Dialogs::Answer(wxID_NO);
            d.RestoreFrom(folder.File("chosen.db"));
        },
        1);
    EXPECT_EQ(Dialogs::Messages(), Texts({kQuestion}));
    EXPECT_TRUE(Bytes(folder.File("razuzaza.db")) == live);
    EXPECT_EQ(HiddenFiles(folder.Path()), std::vector<wxString>{});

    Dialogs::Reset();
    Run(
        [&](Driver& d) {
            Dialogs::Answer(wxID_YES);
            Dialogs::Answer(wxID_OK);
            d.RestoreFrom(folder.File("chosen.db"));
        },
        1);
    EXPECT_EQ(Dialogs::Messages(), Texts({kQuestion, L"恢复成功！"}));
    EXPECT_EQ(StoredRows(folder.File("razuzaza.db")), StoredRows(folder.File("chosen.db")));
    EXPECT_EQ(MemoCount(folder.File("razuzaza.db")), 30);
    EXPECT_TRUE(Bytes(folder.File("backup/" + SafetyCopyName())) == live);
    EXPECT_TRUE(Bytes(folder.File("chosen.db")) == chosen);
    EXPECT_EQ(HiddenFiles(folder.Path()), std::vector<wxString>{});
}

TEST_F(BackupDialogTest, RestorePutsInPlaceTheFileItCheckedWhateverBecomesOfItDuringTheQuestion)
{
    ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), folder.File("checked.db")));
    AddMemos(folder.File("checked.db"), 10, 2);
    const auto checked = StoredRows(folder.File("checked.db"));
    const wxString chosen = folder.File("chosen.db");
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        // The program's own database with a trigger that deletes every new
        // entry as it is saved: refused, had it been there when checked.
        {"replaced by a hostile file",
         [&] {
             ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), folder.File("hostile.db")));
             wxSQLite3Database db;
             OpenDatabaseFile(&db, folder.File("hostile.db"));
             db.ExecuteUpdate("create trigger eat after insert on TFinance begin delete from TFinance where pk=new.pk; end");
             db.Close();
             ASSERT_TRUE(wxRenameFile(folder.File("hostile.db"), chosen, true));
         }},
        {"written over with text", [&] { folder.WriteFile("chosen.db", "just some text"); }},
        {"removed", [&] { ASSERT_TRUE(wxRemoveFile(chosen)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(wxCopyFile(folder.File("checked.db"), chosen));
        Dialogs::Reset();
        Run(
            [&](Driver& d) {
                Dialogs::Answer(wxID_YES, c.meanwhile);
                Dialogs::Answer(wxID_OK);
                d.RestoreFrom(chosen);
            },
            1);
        EXPECT_EQ(Dialogs::Messages(), Texts({kQuestion, L"恢复成功！"}));
        EXPECT_EQ(StoredRows(folder.File("razuzaza.db")), checked);
        EXPECT_EQ(Schema(folder.File("razuzaza.db")), Schema(testsupport::SeedFolder() + "/razuzaza.db"));
        EXPECT_EQ(HiddenFiles(folder.Path()), std::vector<wxString>{});
    }
}

namespace {

class RestoreFromMenu : public mainwindow::Fixture {
protected:
    void AddPlan(const wxString& file, const wxString& title)
    {
        wxSQLite3Database db;
        OpenDatabaseFile(&db, file);
        wxSQLite3Statement st = db.PrepareStatement(
            "insert into TPlan(title, parent, beginday, status, progress) values (?, '', ?, ?, '0%')");
        st.Bind(1, title);
        st.Bind(2, wxDateTime::Today().Format("%Y-%m-%d"));
        st.Bind(3, wxString(L"进行中"));
        st.ExecuteUpdate();
        st.Finalize();
        db.Close();
    }

    std::vector<wxString> ListedPlans()
    {
        auto* pane = dynamic_cast<PlanPanel*>(wxAuiManager::GetManager(frame)->GetPane("PlanPane").window);
        std::vector<wxString> titles;
        if (!pane) {
            ADD_FAILURE() << "no plan pane";
            return titles;
        }
        raz::wxTreeListCtrl* tree = pane->m_tree;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            titles.push_back(tree->GetItemText(item, PlanPanel::ColumnTitle));
        return titles;
    }
};

} // namespace

TEST_F(RestoreFromMenu, ThePanesListTheRestoredRowsAtOnce)
{
    Load(L"showtips=0\n");
    ASSERT_TRUE(wxCopyFile(folder.File("razuzaza.db"), folder.File("chosen.db")));
    AddPlan(folder.File("chosen.db"), L"备份里的计划");
    AddPlan(folder.File("razuzaza.db"), L"现在的计划");
    Build();
    ASSERT_EQ(ListedPlans(), std::vector<wxString>{L"现在的计划"});

    std::vector<wxString> listedWhileOpen;
    Dialogs::Drive([&](wxDialog& d) {
        Driver driver(d);
        EXPECT_EQ(driver.Notebook()->GetSelection(), 1);
        Dialogs::Answer(wxID_YES);
        Dialogs::Answer(wxID_OK);
        driver.RestoreFrom(folder.File("chosen.db"));
        listedWhileOpen = ListedPlans();
        driver.Press(driver.Button(1, L"关闭(&C)"));
    });
    mainwindow::Command(frame, ID_RESTORE);
    EXPECT_EQ(Dialogs::Messages(), Texts({kQuestion, L"恢复成功！"}));
    EXPECT_EQ(listedWhileOpen, std::vector<wxString>{L"备份里的计划"});
    EXPECT_EQ(ListedPlans(), std::vector<wxString>{L"备份里的计划"});
}

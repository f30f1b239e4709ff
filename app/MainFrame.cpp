#include "app/MainFrame.h"

#include <algorithm>
#include <vector>

#include <wx/accel.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "app/Browser.h"
#include "app/Database.h"
#include "app/GlobalConfig.h"
#include "app/HelpSystem.h"
#include "app/IconResource.h"
#include "app/MainFrameIds.h"
#include "app/MainFrameRules.h"
#include "app/Messages.h"
#include "app/ModalRuns.h"
#include "app/VarnelApp.h"
#include "app/VarnelTaskIcon.h"
#include "app/WindowLookup.h"
#include "calendar/CalendarUtilDialog.h"
#include "contacts/FellowPane.h"
#include "finance/FinancePane.h"
#include "memos/NotebookPane.h"
#include "plans/PlanPanel.h"
#include "reminders/RemindingDialog.h"
#include "reminders/RemindingTimer.h"
#include "settings/AboutDialog.h"
#include "settings/BackupDialog.h"
#include "settings/PwdDialog.h"
#include "settings/SettingDialog.h"
#include "settings/TipsDialog.h"

namespace {

const PaneEntry& PaneOf(int id)
{
    for (const PaneEntry& pane : kPanes)
        if (pane.id == id)
            return pane;
    return kPanes[1];
}

// Window names of the editors, in the order the shut-down asks them; the
// contact-log editor is opened from inside the contact editor and so comes
// before it.
const char* const kEditorNames[] = {"wn_notebook", "wn_plan", "wn_fellowtouch", "wn_fellow", "wn_finance"};
// The other dialogs, which always close.
const char* const kDialogNames[] = {"wn_backup", "wn_setting", "wn_reminding", "wn_calendar",
                                    "wn_tips",   "wn_about",   "wn_pwd"};

const int kReminderPeriodMs = 60000;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU(wxID_ABOUT, MainFrame::OnAbout)
    EVT_MENU(ID_HELP_CONTENTS, MainFrame::OnHelpContents)
    EVT_MENU(ID_LICENCE, MainFrame::OnAgreementHelp)
    EVT_MENU(wxID_EXIT, MainFrame::OnExit)
    EVT_MENU(ID_GOTO_FELLOW, MainFrame::OnGoToPane)
    EVT_MENU(ID_GOTO_NOTEBOOK, MainFrame::OnGoToPane)
    EVT_MENU(ID_GOTO_FINANCE, MainFrame::OnGoToPane)
    EVT_MENU(ID_GOTO_PLAN, MainFrame::OnGoToPane)
    EVT_MENU(ID_SETTINGS, MainFrame::OnMenuCommand)
    EVT_MENU(ID_TODAY_REMINDERS, MainFrame::OnMenuCommand)
    EVT_MENU(ID_WEB_SITE, MainFrame::OnMenuCommand)
    EVT_MENU(ID_CHANGE_PASSWORD, MainFrame::OnMenuCommand)
    EVT_MENU(ID_CALENDAR, MainFrame::OnMenuCommand)
    EVT_MENU(ID_STATUS_BAR, MainFrame::OnStatusBar)
    EVT_MENU(ID_FULL_SCREEN, MainFrame::OnFullScreen)
    EVT_MENU(ID_TOOLBAR_ICONS, MainFrame::OnToolbarStyle)
    EVT_MENU(ID_TOOLBAR_TEXT, MainFrame::OnToolbarStyle)
    EVT_MENU(ID_TOOLBAR_NONE, MainFrame::OnToolbarStyle)
    EVT_MENU(ID_TOOLBAR_TEXT_AND_ICONS, MainFrame::OnToolbarStyle)
    EVT_MENU(ID_TIPS, MainFrame::OnTips)
    EVT_MENU(ID_LANGUAGE_CHINESE, MainFrame::OnLanguage)
    EVT_MENU(ID_LANGUAGE_ENGLISH, MainFrame::OnLanguage)
    EVT_MENU(ID_BACKUP, MainFrame::OnBackup)
    EVT_MENU(ID_RESTORE, MainFrame::OnRestore)
    EVT_COMMAND(wxID_ANY, EVT_DATABASE_REPLACED, MainFrame::OnDatabaseReplaced)
    EVT_UPDATE_UI(ID_STATUS_BAR, MainFrame::OnUpdateUI)
    EVT_UPDATE_UI(ID_LANGUAGE_CHINESE, MainFrame::OnUpdateUI)
    EVT_UPDATE_UI(ID_LANGUAGE_ENGLISH, MainFrame::OnUpdateUI)
    EVT_ICONIZE(MainFrame::OnIconize)
    EVT_ACTIVATE(MainFrame::OnActivate)
    EVT_CLOSE(MainFrame::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

MainFrame::MainFrame()
    : wxFrame(nullptr, ID_MAIN_FRAME, _(L"禄麦助理"), wxDefaultPosition, wxSize(640, 480),
              wxDEFAULT_FRAME_STYLE),
      m_systemMenu(new wxMenu(0)),
      m_viewMenu(new wxMenu(0)),
      m_goToMenu(new wxMenu(0)),
      m_toolsMenu(new wxMenu(0)),
      m_helpMenu(new wxMenu(0)),
      m_toolbarMenu(new wxMenu(0)),
      m_languageMenu(new wxMenu(0)),
      m_mgr(nullptr, wxAUI_MGR_DEFAULT)
{
    SetMinSize(wxSize(750, 660));
    m_mgr.SetManagedWindow(this);

    CreateMenuBar();
    CreateToolbar();
    UpdateStatusBar();

    m_notebookPane = new NotebookPane(this);
    m_fellowPane = new FellowPane(this);
    m_planPanel = new PlanPanel(this);
    m_financePane = new FinancePane(this);

    const struct {
        wxWindow* window;
        int id;
    } panes[] = {
        {m_notebookPane, ID_GOTO_NOTEBOOK},
        {m_fellowPane, ID_GOTO_FELLOW},
        {m_financePane, ID_GOTO_FINANCE},
        {m_planPanel, ID_GOTO_PLAN},
    };
    for (const auto& pane : panes) {
        const PaneEntry& entry = PaneOf(pane.id);
        m_mgr.AddPane(pane.window,
                      wxAuiPaneInfo().Name(entry.name).Caption(wxGetTranslation(entry.caption)).CenterPane().Hide());
    }

    Centre(wxBOTH);
    Maximize();
    ShowHomePane();
    ApplySkin();

#ifdef __WXGTK__
    // The toolkit holds back the first showing of a window until the window
    // manager has told the size of its frame, and meanwhile makes the window
    // 2 x 1 pixels: showing it then lays the menu bar and the toolbar into
    // that, and GTK complains at every start (a negative width for the
    // toolbar, a negative share for the menus), and the panes get a size
    // event of 2 x 0.  The frame's size matters nothing to a maximised
    // window, so it is shown at once, at its own size.
    m_deferShow = false;
#endif
}

MainFrame::~MainFrame()
{
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
    // Destroyed without a shut-down (the toolkit ending the session): the
    // services must not be left pointing at what goes with this window.
    if (!m_shutDown && g_remindingDialog && g_remindingDialog->GetParent() == this) {
        RemindingTimer* timer = g_remindingTimer;
        ReleaseServices();
        delete timer;
    }
    m_help.reset();
    m_mgr.UnInit();
}

void MainFrame::ShowPane(int id)
{
    for (const PaneEntry& pane : kPanes)
        m_mgr.GetPane(pane.name).Show(pane.id == id);
    m_mgr.Update();

    const PaneEntry& shown = PaneOf(id);
    if (wxWindow* window = m_mgr.GetPane(shown.name).window)
        window->SetFocus();
    SetTitle(_(L"禄麦助理") + wxS(" - ") + wxGetTranslation(shown.titleLabel));
}

void MainFrame::ShowHomePane()
{
    ShowPane(HomePaneId(GlobalConfig::m_homePage));
}

void MainFrame::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
    m_toolBar->SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

void MainFrame::CreateMenuBar()
{
    m_menuBar = new wxMenuBar;
    m_menuBar->Append(m_systemMenu, _(L"系统(&F)"));
    m_menuBar->Append(m_viewMenu, _(L"视图(&V)"));
    m_menuBar->Append(m_goToMenu, _(L"转到(&G)"));
    m_menuBar->Append(m_toolsMenu, _(L"工具(&T)"));
    m_menuBar->Append(m_helpMenu, _(L"帮助(&H)"));
    SetMenuBar(m_menuBar);

    m_systemMenu->Append(ID_BACKUP, _(L"备份数据\tAlt+1"), _(L"显示备份数据库窗口"));
    m_systemMenu->Append(ID_RESTORE, _(L"恢复数据\tAlt+2"), _(L"显示恢复数据库窗口"));
    m_systemMenu->AppendSeparator();
    m_systemMenu->Append(ID_CHANGE_PASSWORD, _(L"修改密码  \tAlt+3"), _(L"修改登录密码"));
    m_systemMenu->AppendSeparator();
    m_systemMenu->Append(ID_SETTINGS, _(L"设置  \tAlt+4"), _(L"设置系统参数"));
    m_systemMenu->AppendSeparator();
    m_systemMenu->Append(wxID_EXIT, _(L"退出  \tAlt+Q"), _(L"退出") + _(L"禄麦助理"));

    m_viewMenu->Append(ID_TODAY_REMINDERS, _(L"今日提醒  \tAlt+6"), _(L"显示今日提醒窗口"));
    m_viewMenu->AppendSeparator();
    m_viewMenu->AppendCheckItem(ID_FULL_SCREEN, _(L"全屏  \tF12"), _(L"全屏显示（没有工具栏，菜单栏，状态栏)"));
    m_viewMenu->AppendSeparator();
    m_viewMenu->AppendCheckItem(ID_STATUS_BAR, _(L"状态栏"), _(L"是否显示状态栏"));
    m_viewMenu->AppendSeparator();
    m_toolbarMenu->AppendRadioItem(ID_TOOLBAR_TEXT_AND_ICONS, _(L"显示文字和图标"), _(L"工具栏同时显示图标和文字"));
    m_toolbarMenu->AppendRadioItem(ID_TOOLBAR_TEXT, _(L"显示文字"), _(L"在工具栏只显示文字"));
    m_toolbarMenu->AppendRadioItem(ID_TOOLBAR_ICONS, _(L"显示图标"), _(L"在工具啦只显示图标"));
    m_toolbarMenu->AppendRadioItem(ID_TOOLBAR_NONE, _(L"不显示工具栏"), _(L"不显示工具栏"));
    m_viewMenu->AppendSubMenu(m_toolbarMenu, _(L"工具栏"));

    m_goToMenu->Append(ID_GOTO_NOTEBOOK, _(L"记事  \tCtrl+1"), _(L"转到记事面板"));
    m_goToMenu->Append(ID_GOTO_PLAN, _(L"计划  \tCtrl+2"), _(L"转到计划面板"));
    m_goToMenu->Append(ID_GOTO_FELLOW, _(L"人脉  \tCtrl+3"), _(L"转到人脉面板"));
    m_goToMenu->Append(ID_GOTO_FINANCE, _(L"收支  \tCtrl+4"), _(L"转到收支面板"));

    m_toolsMenu->Append(ID_CALENDAR, _(L"日历转换  \tAlt+7"), _(L"显示日历转换窗口"));
    m_languageMenu->AppendRadioItem(ID_LANGUAGE_CHINESE, _(L"中文"), _(L"采用中文界面"));
    m_languageMenu->AppendRadioItem(ID_LANGUAGE_ENGLISH, _(L"English"), _(L"采用英文界面"));
    m_toolsMenu->AppendSubMenu(m_languageMenu, _(L"语言"));

    m_helpMenu->Append(ID_HELP_CONTENTS, _(L"帮助内容  \tF1"), _(L"显示帮助内容"));
    m_helpMenu->Append(ID_TIPS, _(L"技巧与提示"), _(L"显示技巧与提示窗口"));
    m_helpMenu->Append(ID_LICENCE, _(L"许可协议"), _(L"显示许可协议"));
    m_helpMenu->Append(ID_WEB_SITE, _(L"官方网站"), _(L"打开官方网站"));
    m_helpMenu->Append(wxID_ABOUT, _(L"关于"), _(L"显示关于窗口"));

    // A focused pane hears a Ctrl+digit as a typed character and takes it
    // before the menu's accelerator is looked at, so the pane switch keys
    // would work only while nothing is focused.  The frame's own table is
    // asked before any character goes out; it holds the go-to menu's keys.
    std::vector<wxAcceleratorEntry> keys;
    for (wxMenuItem* item : m_goToMenu->GetMenuItems()) {
        std::unique_ptr<wxAcceleratorEntry> key(item->GetAccel());
        if (key) {
            key->Set(key->GetFlags(), key->GetKeyCode(), item->GetId());
            keys.push_back(*key);
        }
    }
    SetAcceleratorTable(wxAcceleratorTable(int(keys.size()), keys.data()));
}

void MainFrame::CreateToolbar()
{
    m_toolBar = new wxToolBar(this, ID_TOOLBAR, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORZ_LAYOUT | wxTB_TEXT | wxTB_FLAT | wxTB_HORIZONTAL);
    m_toolBar->SetToolBitmapSize(wxSize(19, 20));
    const struct {
        int id;
        const wchar_t* label;
        const char* picture;
        const wchar_t* help;
    } tools[] = {
        {ID_GOTO_NOTEBOOK, L"记事", "memo", L"转到记事面板"},
        {ID_GOTO_PLAN, L"计划", "plan", L"转到计划面板"},
        {ID_GOTO_FELLOW, L"人脉", "contact", L"转到人脉面板"},
        {ID_GOTO_FINANCE, L"收支", "finance", L"转到收支面板"},
    };
    for (const auto& tool : tools) {
        m_toolBar->AddSeparator();
        const wxString help = wxGetTranslation(tool.help);
        m_toolBar->AddTool(tool.id, wxGetTranslation(tool.label), LoadBitmapResource(tool.picture),
                           wxNullBitmap, wxITEM_NORMAL, help, help);
    }
    m_toolBar->Realize();
    SetToolBar(m_toolBar);
    ApplyToolbarStyle();
}

void MainFrame::ApplyToolbarStyle()
{
    const ToolbarStyle style = ToolbarStyleFor(GlobalConfig::m_toolbarStyle);
    if (style.visibility == ToolbarStyle::Show)
        m_toolBar->Show();
    else if (style.visibility == ToolbarStyle::Hide)
        m_toolBar->Hide();
    if (wxMenuItem* item = m_toolbarMenu->FindItem(GlobalConfig::m_toolbarStyle))
        item->Check();
    m_toolBar->SetWindowStyle(style.windowStyle);
}

void MainFrame::UpdateStatusBar()
{
    if (!GlobalConfig::m_statusBar) {
        // The bar is destroyed, not only detached: a new one is made every
        // time it is switched on again.
        if (wxStatusBar* bar = GetStatusBar()) {
            bar->Hide();
            SetStatusBar(nullptr);
            bar->Destroy();
        }
        return;
    }
    wxStatusBar* bar = CreateStatusBar(4, wxSTB_DEFAULT_STYLE, 0);
    const StatusBarTexts texts = MakeStatusBarTexts(wxDateTime::Today());
    const wxString fields[] = {texts.welcome, texts.solar, texts.lunar, texts.weekday};
    // The widths suit the Chinese texts; a longer translation ("Lunar 2026,
    // Eleventh Month ...", "Wednesday") widens its field rather than being
    // cut short.  Room for the text's margins and the field's borders, and
    // in the last field for the size grip, which it shares while the window
    // is not maximised.
    int widths[] = {-1, 180, 150, 80};
    const int padding = 2 * (2 + bar->GetBorderX()) + 4;
    for (int i = 1; i < 4; ++i) {
        const int needed = bar->GetTextExtent(fields[i]).x + padding + (i == 3 ? bar->GetSize().y : 0);
        widths[i] = std::max(widths[i], needed);
    }
    bar->SetStatusWidths(4, widths);
    for (int i = 0; i < 4; ++i)
        bar->SetStatusText(fields[i], i);
}

void MainFrame::OnGoToPane(wxCommandEvent& event)
{
    ShowPane(event.GetId());
}

void MainFrame::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_SETTINGS: {
        auto* dialog = new SettingDialog(this);
        dialog->ShowModal();
        dialog->Destroy();
        break;
    }
    case ID_TODAY_REMINDERS:
        ShowTodayReminders();
        break;
    case ID_CALENDAR: {
        auto* dialog = new CalendarUtilDialog(this);
        dialog->ShowModal();
        dialog->Destroy();
        break;
    }
    case ID_CHANGE_PASSWORD: {
        auto* dialog = new PwdDialog(this);
        dialog->ShowModal();
        dialog->Destroy();
        break;
    }
    case ID_WEB_SITE:
        // The program's web page is its own help, read from the program's
        // folder: nothing is fetched from outside.
        OpenInBrowser(HelpSystem::StartPageUrl());
        break;
    }
}

void MainFrame::ShowTodayReminders()
{
    if (!g_remindingDialog)
        return;
    g_remindingDialog->LoadReminders(wxDateTime::Today());
    if (!g_remindingDialog->IsModal())
        g_remindingDialog->ShowModal();
}

void MainFrame::RunBackupDialog(int page)
{
    auto* dialog = new BackupDialog(this);
    dialog->m_notebook->SetSelection(page);
    dialog->ShowModal();
    dialog->Destroy();
}

void MainFrame::OnBackup(wxCommandEvent&)
{
    RunBackupDialog(0);
}

void MainFrame::OnRestore(wxCommandEvent&)
{
    RunBackupDialog(1);
}

void MainFrame::ReloadPanes()
{
    m_notebookPane->RefreshList();
    m_fellowPane->RefreshList();
    m_financePane->RefreshList();
    m_planPanel->RefreshList();
}

void MainFrame::OnDatabaseReplaced(wxCommandEvent&)
{
    if (!m_shutDown)
        ReloadPanes();
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    AboutDialog dialog(this);
    dialog.ShowModal();
    dialog.Destroy();
}

void MainFrame::OnTips(wxCommandEvent&)
{
    TipsDialog dialog(this);
    dialog.ShowModal();
    dialog.Destroy();
}

void MainFrame::OnHelpContents(wxCommandEvent&)
{
    if (!m_help)
        m_help = std::make_unique<HelpSystem>(this);
    m_help->ShowContents();
}

void MainFrame::OnAgreementHelp(wxCommandEvent&)
{
    if (!m_help)
        m_help = std::make_unique<HelpSystem>(this);
    m_help->ShowLicence();
}

void MainFrame::OnFullScreen(wxCommandEvent& event)
{
    ShowFullScreen(event.IsChecked(), wxFULLSCREEN_ALL);
}

void MainFrame::OnStatusBar(wxCommandEvent& event)
{
    GlobalConfig::m_statusBar = event.IsChecked();
    UpdateStatusBar();
    m_mgr.Update();
    GlobalConfig::SaveConfig();
}

void MainFrame::OnToolbarStyle(wxCommandEvent& event)
{
    GlobalConfig::m_toolbarStyle = event.GetId();
    ApplyToolbarStyle();
    m_mgr.Update();
    GlobalConfig::SaveConfig();
}

void MainFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
    if (event.GetId() == ID_STATUS_BAR) {
        event.Check(GetStatusBar() != nullptr);
        return;
    }
    // The Chinese item also stands for the default 43 and the stored 44.
    m_languageMenu->Check(GlobalConfig::m_lang == kLangEnglish ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_CHINESE,
                          true);
}

void MainFrame::OnLanguage(wxCommandEvent& event)
{
    GlobalConfig::SetLanguage(event.GetId() == ID_LANGUAGE_CHINESE ? kLangChineseSimplified : kLangEnglish);
    // This window is shut down inside its own handler; it is destroyed only
    // once the handler has long returned.
    VarnelApp::CreateMainFrame();
}

void MainFrame::InitTrayAndReminders()
{
    const wxIcon icon = LoadIconResource(wxS("lumak"));
    SetIcon(icon);

    g_taskBarIcon = new VarnelTaskIcon;
    if (!g_taskBarIcon->Place(icon, _(L"禄麦助理")))
        ShowMessage(_(L"不能设置系统托盘图标"));

    g_remindingDialog = new RemindingDialog(this);
    RemindingTimer* timer = new RemindingTimer;
    g_remindingTimer = timer;
    // May keep the reminder window open; the user can even leave the program
    // from the tray meanwhile, and then the timer must not start.
    timer->Notify();
    if (!m_shuttingDown)
        timer->Start(kReminderPeriodMs, wxTIMER_CONTINUOUS);
}

bool MainFrame::HasVisibleTrayIcon() const
{
    return g_taskBarIcon && g_taskBarIcon->IsPlaced();
}

void MainFrame::OnIconize(wxIconizeEvent& event)
{
    // Restoring raises the same event; only minimising hides.  Without a
    // tray icon a hidden window could never be brought back, and the
    // instance check would refuse every new start: it stays a minimise.
    if (event.IsIconized() && HasVisibleTrayIcon())
        Hide();
}

// The window manager may activate the main window, and raise it, while a
// modal window is up over it: at start-up the main window is mapped after the
// tips or the reminders have gone up, and comes up over them.  The program
// then looks frozen behind its own window, so the modal window is brought
// back on top.
void MainFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    const std::vector<wxDialog*> runs = ModalRuns();
    if (!runs.empty())
        runs.back()->Raise();
}

void MainFrame::OnClose(wxCloseEvent&)
{
    // Without a tray icon to come back through, closing ends the program
    // whatever `systray` says.
    if (GlobalConfig::m_sysTray && HasVisibleTrayIcon())
        Hide();
    else
        Shutdown();
}

void MainFrame::OnExit(wxCommandEvent&)
{
    Close(true);
}

bool MainFrame::Shutdown(std::function<void()> done)
{
    if (m_shutDown) {
        if (done)
            done();
        return true;
    }
    if (done)
        m_afterShutdown.push_back(std::move(done));
    // A second 退出 while the first one waits for a run to return.
    if (m_shuttingDown)
        return true;
    m_shuttingDown = true;
    return ContinueShutdown();
}

namespace {

template <size_t N>
bool IsNamed(const wxString& name, const char* const (&names)[N])
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

} // namespace

bool MainFrame::ContinueShutdown()
{
    // Dialogs in a modal run first, the innermost one alone: ending an outer
    // one while an inner one runs would end the inner run and leave the
    // outer one running, hidden, for ever.
    const std::vector<wxDialog*> runs = ModalRuns();
    if (!runs.empty()) {
        wxDialog* inner = runs.back();
        const wxString name = inner->GetName();
        if (IsNamed(name, kEditorNames)) {
            // Asks about unsaved changes; Cancel, or a save that failed,
            // keeps the editor and the whole program as they are.
            if (!inner->Close(false) || inner->IsModal()) {
                AbandonShutdown();
                return false;
            }
        } else if (IsNamed(name, kDialogNames)) {
            inner->Close(false);
            if (inner->IsModal())
                inner->EndModal(wxID_CANCEL);
        }
        // Anything else (a message box, a dialog of the toolkit) ends with
        // the user's answer; the shut-down goes on after it.
        AfterModalRun(inner, [this] { ContinueShutdown(); });
        return true;
    }

    for (const char* name : kEditorNames)
        if (wxWindow* editor = FindWindowNamed(name))
            if (!editor->Close(false)) {
                AbandonShutdown();
                return false;
            }
    for (const char* name : kDialogNames)
        if (wxWindow* dialog = FindWindowNamed(name))
            dialog->Close(false);

    if (GlobalConfig::m_autoBackupDb)
        SettingDialog::BackupDatabase();

    m_shutDown = true;
    RemindingDialog* reminders = g_remindingDialog;
    RemindingTimer* timer = g_remindingTimer;
    ReleaseServices();
    Hide();
    // What the caller of this step, or of a dialog it opens next (the new
    // window's first reminder check), still has on the stack must outlive it.
    WhenNoModalRun([this, reminders, timer] {
        if (reminders)
            reminders->Destroy();
        delete timer;
        Destroy();
    });
    std::vector<std::function<void()>> done;
    done.swap(m_afterShutdown);
    for (auto& then : done)
        then();
    return true;
}

void MainFrame::AbandonShutdown()
{
    m_shuttingDown = false;
    m_afterShutdown.clear();
}

// Takes the tray icon, the reminder window and the timer out of service and
// clears their globals; deleting the window and the timer is the caller's.
void MainFrame::ReleaseServices()
{
    if (VarnelTaskIcon* icon = g_taskBarIcon) {
        g_taskBarIcon = nullptr;
        icon->Remove();
        icon->Destroy();
    }
    if (RemindingDialog* reminders = g_remindingDialog) {
        g_remindingDialog = nullptr;
        if (reminders->IsModal())
            reminders->EndModal(wxID_CANCEL);
        reminders->Hide();
    }
    if (RemindingTimer* timer = g_remindingTimer) {
        g_remindingTimer = nullptr;
        timer->Stop();
    }
}

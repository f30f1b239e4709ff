// The main window: menus, toolbar, status bar and the four list panes of the
// program, one shown at a time in the docking manager; it sets up and ends
// the tray icon, the reminder window and the reminder timer, and it is
// replaced by a new one when the UI language changes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

class FellowPane;
class FinancePane;
class HelpSystem;
class NotebookPane;
class PlanPanel;
class wxMenu;
class wxMenuBar;
class wxToolBar;

class MainFrame : public wxFrame {
public:
    // Builds the whole window without showing it.
    MainFrame();
    ~MainFrame() override;

    // Shows the pane of a go-to command id (1000, 1001, 1003, 1004), hides
    // the others and names the pane in the title.
    void ShowPane(int id);
    // Shows the pane that the setting `homepage` names.
    void ShowHomePane();
    void ApplySkin();

    // The window icon, the tray icon, the reminder window and the reminder
    // timer, with one reminder check at once.  Called right after the window
    // is first shown.
    void InitTrayAndReminders();
    // Closes the open dialogs, makes the automatic backup when it is set,
    // removes the tray icon, the reminder window and the timer and destroys
    // the window; then runs `done` (the language switch builds the new window
    // there).  Dialogs in a modal run are closed first, from the innermost
    // outwards, each only once the run above it has returned, so the
    // shut-down may go on from the event loop after this returns.  Stops,
    // leaving everything as it is and `done` not run, when an editor with
    // unsaved changes refuses to close; false when that happened at once.
    bool Shutdown(std::function<void()> done = {});
    // The shut-down has begun and not been refused.
    bool IsShuttingDown() const { return m_shuttingDown; }
    // The shut-down has gone through; the window is on its way out.
    bool IsShutDown() const { return m_shutDown; }

    // Every pane reads its list again from the database, as after a restore.
    void ReloadPanes();

private:
    void CreateMenuBar();
    void CreateToolbar();
    void ApplyToolbarStyle();
    void UpdateStatusBar();
    void ShowTodayReminders();
    // Whether the user can reach a hidden window again through the tray.
    bool HasVisibleTrayIcon() const;
    // One step of the shut-down; false when an editor refused to close.
    bool ContinueShutdown();
    void AbandonShutdown();
    void ReleaseServices();

    void OnAbout(wxCommandEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnAgreementHelp(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnGoToPane(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnStatusBar(wxCommandEvent& event);
    void OnFullScreen(wxCommandEvent& event);
    void OnToolbarStyle(wxCommandEvent& event);
    void OnTips(wxCommandEvent& event);
    void OnLanguage(wxCommandEvent& event);
    void OnBackup(wxCommandEvent& event);
    void OnRestore(wxCommandEvent& event);
    void OnDatabaseReplaced(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnIconize(wxIconizeEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);

    void RunBackupDialog(int page);

    wxMenuBar* m_menuBar = nullptr;
    wxToolBar* m_toolBar = nullptr;
    wxMenu* m_systemMenu;
    wxMenu* m_viewMenu;
    wxMenu* m_goToMenu;
    wxMenu* m_toolsMenu;
    wxMenu* m_helpMenu;
    wxMenu* m_toolbarMenu;
    wxMenu* m_languageMenu;
    wxAuiManager m_mgr;
    NotebookPane* m_notebookPane = nullptr;
    FellowPane* m_fellowPane = nullptr;
    FinancePane* m_financePane = nullptr;
    PlanPanel* m_planPanel = nullptr;

    // Kept while its window may be open: the viewer needs its controller.
    std::unique_ptr<HelpSystem> m_help;
    bool m_shuttingDown = false;
    bool m_shutDown = false;
    std::vector<std::function<void()>> m_afterShutdown;

    wxDECLARE_EVENT_TABLE();
};

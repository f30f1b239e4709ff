#include "settings/UI_SettingDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;

namespace {

void AddSeparator(wxWindow* parent, wxSizer* sizer, int proportion = 0)
{
    sizer->Add(new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL),
               proportion, wxEXPAND | wxALL, 5);
}

// Check boxes carry their label on the left of the box.
wxCheckBox* LeftLabelledCheck(wxWindow* parent, const wxString& label)
{
    return new wxCheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
}

wxStaticText* DisabledLabel(wxWindow* parent, const wxString& text)
{
    wxStaticText* label = Label(parent, text);
    label->Disable();
    return label;
}

wxButton* Button(wxWindow* parent, const wxString& label)
{
    return new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0);
}

} // namespace

UI_SettingDialog::UI_SettingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* top = Grid(0, 1);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);

    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    BuildBasicPage();
    BuildStartupPage();
    m_notebook->AddPage(m_basicPage, _(L"基本"), false);
    m_notebook->AddPage(m_startupPage, _(L"启动"), true);
    top->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    m_buttonPanel = Panel(this);
    wxFlexGridSizer* buttons = Grid(0, 2);
    m_saveAndCloseButton = Button(m_buttonPanel, _(L"保存并关闭(&S)"));
    m_saveAndCloseButton->SetDefault();
    buttons->Add(m_saveAndCloseButton, 0, wxALL, 5);
    m_closeButton = Button(m_buttonPanel, _(L"关闭(&C)"));
    buttons->Add(m_closeButton, 0, wxALL, 5);
    Finish(m_buttonPanel, buttons);
    top->Add(m_buttonPanel, 1, wxALIGN_RIGHT, 0);

    Finish(this, top);
    ConnectEvents(true);
}

UI_SettingDialog::~UI_SettingDialog()
{
    ConnectEvents(false);
}

void UI_SettingDialog::BuildBasicPage()
{
    m_basicPage = Panel(m_notebook);
    wxFlexGridSizer* page = Grid(0, 1);
    page->AddGrowableCol(0);
    AddSeparator(m_basicPage, page);

    m_backupPanel = Panel(m_basicPage);
    wxFlexGridSizer* backup = Grid(0, 3);
    m_autoBackupCheck = LeftLabelledCheck(m_backupPanel, _(L"自动备份数据库"));
    backup->Add(m_autoBackupCheck, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    backup->Add(DisabledLabel(m_backupPanel, _(L"（如果自动备份，系统退出时将自动备份数据库）")), 0, wxALL, 5);
    backup->Add(0, 0, 1, wxEXPAND, 5);
    backup->Add(DisabledLabel(m_backupPanel, _(L"上次备份的时间是")), 0,
                wxLEFT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    m_lastBackupLabel = DisabledLabel(m_backupPanel, _(L"2008.8.9 12:00:00"));
    backup->Add(m_lastBackupLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    backup->Add(0, 0, 1, wxEXPAND, 5);
    backup->Add(Label(m_backupPanel, _(L"保留的自动备份文件数")), 0, wxALL, 5);
    // GTK keeps a typed number within the range, so no number below 5 (none
    // below 1, which would have the next backup remove every dated copy)
    // reaches the settings.
    m_numOfBkFilesSpin = new wxSpinCtrl(m_backupPanel, wxID_ANY, wxS("10"), wxDefaultPosition, wxDefaultSize,
                                        wxSP_ARROW_KEYS, 5, 200, 10);
    backup->Add(m_numOfBkFilesSpin, 0, wxALL, 5);
    backup->Add(0, 0, 1, wxEXPAND, 5);
    m_backupNowButton = Button(m_backupPanel, _(L"立刻备份(&B)"));
    backup->Add(m_backupNowButton, 0, wxALL | wxALIGN_RIGHT, 5);
    m_restoreNowButton = Button(m_backupPanel, _(L"立即恢复(&R)"));
    backup->Add(m_restoreNowButton, 0, wxALL, 5);
    Finish(m_backupPanel, backup);
    page->Add(m_backupPanel, 1, wxEXPAND, 0);

    AddSeparator(m_basicPage, page);
    m_sysTrayCheck = LeftLabelledCheck(m_basicPage, _(L"关闭时最小化到系统托盘"));
    page->Add(m_sysTrayCheck, 0, wxALL, 5);
    AddSeparator(m_basicPage, page);

    m_soundPanel = Panel(m_basicPage);
    wxFlexGridSizer* sound = Grid(0, 3);
    // The path gets the width the page has: at its own size GTK's text field
    // shows a few letters of it.
    sound->AddGrowableCol(1);
    sound->Add(Label(m_soundPanel, _(L"提醒声音")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // GTK matches file filters case-sensitively: both spellings of the
    // extension are offered.
    m_soundPicker = new wxFilePickerCtrl(m_soundPanel, wxID_ANY, wxEmptyString, _(L"请选择一个声音文件"),
                                         wxS("*.wav;*.WAV"), wxDefaultPosition, wxDefaultSize,
                                         wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST);
    sound->Add(m_soundPicker, 0, wxALL | wxEXPAND, 5);
    m_playSoundButton = Button(m_soundPanel, _(L"播放(&P)"));
    sound->Add(m_playSoundButton, 0, wxALL, 5);
    Finish(m_soundPanel, sound);
    page->Add(m_soundPanel, 1, wxEXPAND, 0);

    Finish(m_basicPage, page);
}

void UI_SettingDialog::BuildStartupPage()
{
    m_startupPage = Panel(m_notebook);
    wxFlexGridSizer* page = Grid(0, 1);
    page->AddGrowableCol(0);
    AddSeparator(m_startupPage, page, 1);
    m_sysStartupCheck = LeftLabelledCheck(m_startupPage, _(L"随操作系统启动而启动"));
    page->Add(m_sysStartupCheck, 0, wxALL, 5);
    AddSeparator(m_startupPage, page);

    m_homePagePanel = Panel(m_startupPage);
    wxFlexGridSizer* home = Grid(0, 2);
    home->Add(Label(m_homePagePanel, _(L"指定启动时首页")), 0, wxALL, 5);
    const wxString pages[] = {_(L"记事"), _(L"计划"), _(L"人脉"), _(L"收支")};
    m_homePageList = new wxListBox(m_homePagePanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   WXSIZEOF(pages), pages, wxLB_SINGLE);
    // Room for all four items: GTK's rows are taller than the toolkit
    // reckons, and a height of 80 pixels hides the last one.
    m_homePageList->SetMinSize(
        wxSize(-1, int(WXSIZEOF(pages)) * (m_homePageList->GetCharHeight() + 10)));
    home->Add(m_homePageList, 0, wxALL, 5);
    Finish(m_homePagePanel, home);
    page->Add(m_homePagePanel, 1, wxEXPAND, 0);

    AddSeparator(m_startupPage, page);
    m_needLoginCheck = LeftLabelledCheck(m_startupPage, _(L"启动时显示“登录窗口”"));
    page->Add(m_needLoginCheck, 0, wxALL, 5);
    AddSeparator(m_startupPage, page);
    m_showTipsCheck = LeftLabelledCheck(m_startupPage, _(L"启动时显示“提示与技巧”"));
    page->Add(m_showTipsCheck, 0, wxALL, 5);

    Finish(m_startupPage, page);
}

void UI_SettingDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_backupNowButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SettingDialog::OnBackupNow));
    link(m_restoreNowButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SettingDialog::OnRestoreNow));
    link(m_playSoundButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SettingDialog::OnPlaySound));
    link(m_saveAndCloseButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SettingDialog::OnSaveAndClose));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_SettingDialog::OnCloseButton));
}

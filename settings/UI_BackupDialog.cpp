#include "settings/UI_BackupDialog.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;

UI_BackupDialog::UI_BackupDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* top = Grid(1, 1);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);

    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);

    m_backupPage = Panel(m_notebook);
    m_dirPicker = new wxDirPickerCtrl(m_backupPage, wxID_ANY, wxEmptyString, _(L"选择一个目录"), wxDefaultPosition,
                                      wxDefaultSize, wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST);
    BuildPage(m_backupPage, &m_backupSpacerPanel, &m_backupHintLabel, _(L"为了数据的安全，请及时备份数据库。"),
              _(L"选择备份的目录"), m_dirPicker, &m_backupButtonPanel, &m_backupButton, _(L"备份(&B)"),
              &m_backupCloseButton);
    m_notebook->AddPage(m_backupPage, _(L"备份数据库"), true);

    m_restorePage = Panel(m_notebook);
    m_filePicker = new wxFilePickerCtrl(m_restorePage, wxID_ANY, wxEmptyString, _(L"选择一个文件"), wxS("*.db"),
                                        wxDefaultPosition, wxDefaultSize,
                                        wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST);
    BuildPage(m_restorePage, &m_restoreSpacerPanel, &m_restoreHintLabel,
              _(L"恢复数据库将覆盖现有的数据，最好备份之后再执行恢复。  "), _(L"选择数据库文件"), m_filePicker,
              &m_restoreButtonPanel, &m_restoreButton, _(L"恢复(&R)"), &m_restoreCloseButton);
    m_notebook->AddPage(m_restorePage, _(L"恢复数据库"), false);

    top->Add(m_notebook, 1, wxALL | wxEXPAND, 0);
    Finish(this, top);

    ConnectEvents(true);
}

UI_BackupDialog::~UI_BackupDialog()
{
    ConnectEvents(false);
}

void UI_BackupDialog::BuildPage(wxPanel* page, wxPanel** spacer, wxStaticText** hint, const wxString& hintText,
                                const wxString& boxLabel, wxWindow* picker, wxPanel** buttonPanel,
                                wxButton** action, const wxString& actionLabel, wxButton** close)
{
    // One column, each item in a row of its own, the extra height to the
    // spacer.  The row count is left open: the toolkit refuses more items
    // than a fixed row count holds.
    wxFlexGridSizer* sizer = Grid(0, 1);
    sizer->AddGrowableCol(0);
    sizer->AddGrowableRow(0);

    *spacer = Panel(page);
    sizer->Add(*spacer, 1, wxALL | wxEXPAND, 5);

    *hint = Label(page, hintText);
    (*hint)->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                            wxFONTWEIGHT_BOLD, false, wxEmptyString));
    // GTK measures a label of a page not shown yet in the font it had
    // before, and the bold one is wider: the hint asks for its text's width
    // itself, or the dialog, which cannot be resized, cuts it short.
    (*hint)->SetMinSize(
        wxSize(std::max((*hint)->GetBestSize().x, (*hint)->GetTextExtent(hintText).x), -1));
    sizer->Add(*hint, 0, wxTOP | wxLEFT | wxRIGHT, 20);

    auto* box = new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, boxLabel), wxVERTICAL);
    // Wide enough to read a path in the program's folder: at its own size
    // GTK's text field shows a dozen letters of it.
    picker->SetMinSize(wxSize(kPickerWidth, -1));
    box->Add(picker, 0, wxALL | wxEXPAND, 5);
    sizer->Add(box, 1, wxEXPAND, 5);

    *buttonPanel = Panel(page);
    wxFlexGridSizer* buttons = Grid(2, 2);
    *action = new wxButton(*buttonPanel, wxID_ANY, actionLabel, wxDefaultPosition, wxDefaultSize, 0);
    buttons->Add(*action, 0, wxALL | wxALIGN_RIGHT, 5);
    *close = new wxButton(*buttonPanel, wxID_ANY, _(L"关闭(&C)"), wxDefaultPosition, wxDefaultSize, 0);
    buttons->Add(*close, 0, wxALL, 5);
    Finish(*buttonPanel, buttons);
    sizer->Add(*buttonPanel, 0, wxALL | wxALIGN_RIGHT, 5);

    Finish(page, sizer);
}

void UI_BackupDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_backupButton, wxEVT_BUTTON, wxCommandEventHandler(UI_BackupDialog::OnBackup));
    link(m_backupCloseButton, wxEVT_BUTTON, wxCommandEventHandler(UI_BackupDialog::OnCloseButton));
    link(m_restoreButton, wxEVT_BUTTON, wxCommandEventHandler(UI_BackupDialog::OnRestore));
    link(m_restoreCloseButton, wxEVT_BUTTON, wxCommandEventHandler(UI_BackupDialog::OnCloseButton));
}

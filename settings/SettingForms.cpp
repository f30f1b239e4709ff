#include "settings/SettingForms.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/FormParts.h"

using form::Grid;
using form::Finish;

UI_SettingDialog::UI_SettingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{}

UI_BackupDialog::UI_BackupDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* top = Grid(1, 1);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);

    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
    m_backupPage = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxSize(400, 250), wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_backupPage, _(L"备份数据库"), true);
    m_restorePage = new wxPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxSize(400, 250), wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_restorePage, _(L"恢复数据库"), false);

    top->Add(m_notebook, 1, wxALL | wxEXPAND, 0);
    Finish(this, top);
}

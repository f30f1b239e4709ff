#include "settings/SettingForms.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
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

UI_PwdDialog::UI_PwdDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{}

UI_AboutDialog::UI_AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* top = Grid(2, 1);
    top->AddGrowableCol(0);

    m_picturePanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxFlexGridSizer* pictureSizer = Grid(1, 1);
    pictureSizer->AddGrowableRow(0);
    wxBitmap picture;
    {
        // A missing picture leaves the box without it, not with a log box.
        wxLogNull quiet;
        const wxString file(L"bitmaps/about.jpg");
        if (wxFileExists(file))
            picture.LoadFile(file, wxBITMAP_TYPE_ANY);
    }
    m_picture = new wxStaticBitmap(m_picturePanel, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, 0);
    pictureSizer->Add(m_picture, 0, wxALL, 0);
    Finish(m_picturePanel, pictureSizer);
    top->Add(m_picturePanel, 1, wxEXPAND | wxALL, 0);

    m_infoPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxFlexGridSizer* infoSizer = Grid(1, 2);
    infoSizer->AddGrowableCol(1);
    m_indentPanel = new wxPanel(m_infoPanel, wxID_ANY, wxDefaultPosition, wxSize(50, -1), wxTAB_TRAVERSAL);
    infoSizer->Add(m_indentPanel, 0, wxEXPAND | wxALL, 0);

    m_textPanel = new wxPanel(m_infoPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // One column, as many rows as it takes: the toolkit refuses more items
    // than a fixed row count holds.
    wxFlexGridSizer* textSizer = Grid(0, 1);
    auto label = [&](const wxString& text) {
        auto* l = new wxStaticText(m_textPanel, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
        l->Wrap(-1);
        textSizer->Add(l, 0, wxALL, 5);
        return l;
    };
    m_productLabel = label(_(L"禄麦助理 1.0.1"));
    m_buildLabel = label(_(L"Build #201"));
    m_buildDateLabel = label(_(L"Build on 2008年11月18日"));
    m_blankLabel = label(wxEmptyString);
    // The toolkit wants a label or an address from the start.
    m_webLink = new wxHyperlinkCtrl(m_textPanel, wxID_ANY, _(L"禄麦助理帮助"), wxString(L"help/index.html"),
                                    wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE);
    textSizer->Add(m_webLink, 0, wxALL, 5);
    m_footerLabel = label(_(L"感谢您使用禄麦助理！"));
    Finish(m_textPanel, textSizer);
    infoSizer->Add(m_textPanel, 1, wxEXPAND | wxALL, 0);
    Finish(m_infoPanel, infoSizer);
    top->Add(m_infoPanel, 1, wxEXPAND | wxALL, 0);

    Finish(this, top);

    // Mouse events do not travel to the parent, so the connection is made on
    // the picture itself.
    m_picture->Connect(wxEVT_RIGHT_UP, wxMouseEventHandler(UI_AboutDialog::OnPictureRightUp), nullptr, this);
}

UI_AboutDialog::~UI_AboutDialog()
{
    m_picture->Disconnect(wxEVT_RIGHT_UP, wxMouseEventHandler(UI_AboutDialog::OnPictureRightUp), nullptr,
                          this);
}

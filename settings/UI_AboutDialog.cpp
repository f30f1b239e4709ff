#include "settings/UI_AboutDialog.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;

namespace {

// A missing or unreadable picture leaves the box without it: the toolkit's
// complaint would come as an error box on top of the about box.
wxBitmap LoadPicture(const wxString& file)
{
    wxLogNull quiet;
    wxImage image;
    if (wxFileName::FileExists(file) && image.LoadFile(file, wxBITMAP_TYPE_ANY) && image.IsOk())
        return wxBitmap(image);
    return wxBitmap();
}

} // namespace

UI_AboutDialog::UI_AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* top = Grid(2, 1);
    top->AddGrowableCol(0);

    m_picturePanel = Panel(this);
    wxFlexGridSizer* pictureSizer = Grid(1, 1);
    pictureSizer->AddGrowableRow(0);
    m_picture = new wxStaticBitmap(m_picturePanel, wxID_ANY, LoadPicture(wxS("bitmaps/about.jpg")),
                                   wxDefaultPosition, wxDefaultSize, 0);
    pictureSizer->Add(m_picture, 0, wxALL, 0);
    Finish(m_picturePanel, pictureSizer);
    top->Add(m_picturePanel, 1, wxEXPAND | wxALL, 0);

    m_infoPanel = Panel(this);
    wxFlexGridSizer* infoSizer = Grid(1, 2);
    infoSizer->AddGrowableCol(1);
    m_indentPanel = new wxPanel(m_infoPanel, wxID_ANY, wxDefaultPosition, wxSize(50, -1), wxTAB_TRAVERSAL);
    infoSizer->Add(m_indentPanel, 0, wxEXPAND | wxALL, 0);

    m_textPanel = Panel(m_infoPanel);
    // One column, as many rows as it takes: the toolkit refuses more items
    // than a fixed row count holds.
    wxFlexGridSizer* textSizer = Grid(0, 1);
    auto line = [&](const wxString& text) {
        wxStaticText* label = Label(m_textPanel, text);
        textSizer->Add(label, 0, wxALL, 5);
        return label;
    };
    m_productLabel = line(_(L"禄麦助理 1.0.1"));
    m_buildLabel = line(_(L"Build #201"));
    m_buildDateLabel = line(_(L"Build on 2008年11月18日"));
    m_blankLabel = line(wxEmptyString);
    // The toolkit wants a label or an address from the start.
    m_webLink = new wxHyperlinkCtrl(m_textPanel, wxID_ANY, _(L"禄麦助理帮助"), wxS("help/index.html"),
                                    wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE);
    textSizer->Add(m_webLink, 0, wxALL, 5);
    m_footerLabel = line(_(L"感谢您使用禄麦助理！"));
    Finish(m_textPanel, textSizer);
    infoSizer->Add(m_textPanel, 1, wxEXPAND | wxALL, 0);
    Finish(m_infoPanel, infoSizer);
    top->Add(m_infoPanel, 1, wxEXPAND | wxALL, 0);

    Finish(this, top);

    ConnectEvents(true);
}

UI_AboutDialog::~UI_AboutDialog()
{
    ConnectEvents(false);
}

void UI_AboutDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    // Mouse events do not travel to the parent, so the picture itself is
    // the source.
    link(m_picture, wxEVT_RIGHT_UP, wxMouseEventHandler(UI_AboutDialog::OnPictureRightUp));
    link(m_webLink, wxEVT_HYPERLINK, wxHyperlinkEventHandler(UI_AboutDialog::OnWebLink));
}

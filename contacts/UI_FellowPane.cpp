#include "contacts/UI_FellowPane.h"

#include <wx/intl.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "app/TypedTextLimit.h"

using form::Button;
using form::FillingGrid;
using form::Finish;
using form::Grid;
using form::Label;
using form::Panel;
using form::TitledBox;

namespace {

wxTextCtrl* SearchText(wxWindow* parent, const wxSize& size = wxDefaultSize)
{
    return form::SearchText(parent, UI_FellowPane::kSearchTextLimit, size);
}

// The two sides of the split share one colour until the skin is applied.
wxPanel* SidePanel(wxWindow* splitter)
{
    wxPanel* panel = Panel(splitter);
    panel->SetBackgroundColour(wxColour(244, 232, 231));
    return panel;
}

} // namespace

UI_FellowPane::UI_FellowPane(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    m_splitter = form::PaneSplitter(this, wxBORDER_RAISED);
    m_splitter->Connect(wxEVT_IDLE, wxIdleEventHandler(UI_FellowPane::OnSplitterIdle), nullptr,
                        this);

    BuildListSide();
    BuildSearchSide();

    form::SplitPane(this, m_splitter, m_leftPanel, m_rightPanel, kSearchSideWidth);

    ConnectEvents(true);
}

UI_FellowPane::~UI_FellowPane()
{
    ConnectEvents(false);
}

void UI_FellowPane::BuildListSide()
{
    m_leftPanel = SidePanel(m_splitter);
    auto* leftSizer = FillingGrid();

    m_listBoxPanel = Panel(m_leftPanel);
    auto* listBox = TitledBox(m_listBoxPanel, _(L"人脉列表"));

    m_buttonPanel = Panel(m_listBoxPanel);
    auto* buttons = Grid(1, 8);
    m_newButton = Button(m_buttonPanel, _(L"新建"));
    m_modifyButton = Button(m_buttonPanel, _(L"修改"));
    m_deleteButton = Button(m_buttonPanel, _(L"删除"));
    buttons->Add(m_newButton, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 5);
    buttons->Add(m_modifyButton, 0, wxLEFT | wxRIGHT, 5);
    buttons->Add(m_deleteButton, 1, wxLEFT, 5);
    Finish(m_buttonPanel, buttons);
    listBox->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 15);

    m_listPanel = form::ListHolder(m_listBoxPanel, &m_listSizer);
    listBox->Add(m_listPanel, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 15);

    Finish(m_listBoxPanel, listBox);
    leftSizer->Add(m_listBoxPanel, 1, wxEXPAND | wxALL, 15);
    Finish(m_leftPanel, leftSizer);
}

void UI_FellowPane::BuildSearchSide()
{
    m_rightPanel = SidePanel(m_splitter);
    auto* rightSizer = Grid(2, 1);
    rightSizer->AddGrowableCol(0);

    m_spacerPanel = Panel(m_rightPanel);
    rightSizer->Add(m_spacerPanel, 1, wxEXPAND | wxALL, 5);

    m_searchPanel = Panel(m_rightPanel);
    auto* searchBox = TitledBox(m_searchPanel, _(L"按输入条件查询"));
    // Eight rows of a label and a field; the toolkit takes a row count that
    // is too small as a limit and asserts, so only the columns are given.
    auto* fields = Grid(0, 2);
    fields->AddGrowableCol(1);

    m_nameLabel = Label(m_searchPanel, _(L"姓名"));
    m_nameSearchText = SearchText(m_searchPanel, wxSize(190, -1));
    m_nameSearchText->SetMinSize(wxSize(190, -1));
    m_mobileLabel = Label(m_searchPanel, _(L"电话号码"));
    m_mobileSearchText = SearchText(m_searchPanel);
    m_categoryLabel = Label(m_searchPanel, _(L"分类"));
    m_categorySearchCombo = new wxComboBox(m_searchPanel, wxID_ANY, wxEmptyString,
                                           wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
    LimitTypedText(m_categorySearchCombo, kSearchTextLimit);
    m_emailLabel = Label(m_searchPanel, _(L"电子邮件"));
    m_emailSearchText = SearchText(m_searchPanel);
    m_corporationLabel = Label(m_searchPanel, _(L"工作单位"));
    m_corporationSearchText = SearchText(m_searchPanel);
    m_headshipLabel = Label(m_searchPanel, _(L"职务"));
    m_headshipSearchText = SearchText(m_searchPanel);
    m_homeaddrLabel = Label(m_searchPanel, _(L"住址"));
    m_homeaddrSearchText = SearchText(m_searchPanel);
    m_emptyLabel = Label(m_searchPanel, wxEmptyString);
    m_queryButton = Button(m_searchPanel, _(L"查询"));

    // Every label level with its field, the taller category box included.
    form::AddFieldRows(fields, {
                                   {m_nameLabel, m_nameSearchText},
                                   {m_mobileLabel, m_mobileSearchText},
                                   {m_categoryLabel, m_categorySearchCombo},
                                   {m_emailLabel, m_emailSearchText},
                                   {m_corporationLabel, m_corporationSearchText},
                                   {m_headshipLabel, m_headshipSearchText},
                                   {m_homeaddrLabel, m_homeaddrSearchText},
                               });
    fields->Add(m_emptyLabel, 0, wxALL, 5);
    fields->Add(m_queryButton, 0, wxALIGN_RIGHT | wxALL, 5);

    searchBox->Add(fields, 1, wxEXPAND, 5);
    Finish(m_searchPanel, searchBox);
    rightSizer->Add(m_searchPanel, 1, wxEXPAND | wxALL, 5);
    Finish(m_rightPanel, rightSizer);
}

void UI_FellowPane::OnSplitterIdle(wxIdleEvent& event)
{
    m_splitter->SetSashPosition(-kSearchSideWidth, true);
    m_splitter->Disconnect(wxEVT_IDLE, wxIdleEventHandler(UI_FellowPane::OnSplitterIdle), nullptr,
                           this);
}

// Connecting and disconnecting walk the same list, so the destructor undoes
// exactly what the constructor did.
void UI_FellowPane::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(this, wxEVT_PAINT, wxPaintEventHandler(UI_FellowPane::OnPaint));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_FellowPane::OnSize));
    link(m_newButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowPane::OnNew));
    link(m_modifyButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowPane::OnModify));
    link(m_deleteButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowPane::OnDelete));
    link(m_queryButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FellowPane::OnQuery));
}

#include "memos/UI_NotebookPane.h"

#include <wx/intl.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "app/TypedTextLimit.h"

using form::Button;
using form::FillingGrid;
using form::Finish;
using form::Grid;
using form::Label;
using form::OptionalDayPicker;
using form::Panel;
using form::TitledBox;

UI_NotebookPane::UI_NotebookPane(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    // GTK draws the sash at its own width: the toolkit no longer sets it.
    m_splitter = form::PaneSplitter(this, wxBORDER_RAISED);
    m_splitter->Connect(wxEVT_IDLE, wxIdleEventHandler(UI_NotebookPane::OnSplitterIdle), nullptr,
                        this);

    BuildListSide();
    BuildSearchSide();

    form::SplitPane(this, m_splitter, m_leftPanel, m_rightPanel, kSearchSideWidth);

    ConnectEvents(true);
}

UI_NotebookPane::~UI_NotebookPane()
{
    ConnectEvents(false);
}

void UI_NotebookPane::BuildListSide()
{
    m_leftPanel = Panel(m_splitter);
    auto* leftSizer = FillingGrid();

    m_listBoxPanel = Panel(m_leftPanel);
    wxStaticBoxSizer* listBox = TitledBox(m_listBoxPanel, _(L"记事列表"));

    m_buttonPanel = new wxPanel(m_listBoxPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL | wxTRANSPARENT_WINDOW);
    {
        auto* buttons = Grid(1, 4);
        m_newButton = Button(m_buttonPanel, _(L"新建"));
        m_modifyButton = Button(m_buttonPanel, _(L"修改"));
        m_deleteButton = Button(m_buttonPanel, _(L"删除"));
        buttons->Add(m_newButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
        buttons->Add(m_modifyButton, 0, wxLEFT | wxRIGHT, 5);
        buttons->Add(m_deleteButton, 0, wxLEFT, 5);
        Finish(m_buttonPanel, buttons);
    }
    listBox->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 15);

    m_listPanel = form::ListHolder(m_listBoxPanel, &m_listSizer);
    listBox->Add(m_listPanel, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    Finish(m_listBoxPanel, listBox);

    leftSizer->Add(m_listBoxPanel, 1, wxEXPAND | wxALL, 15);
    Finish(m_leftPanel, leftSizer);
}

void UI_NotebookPane::BuildSearchSide()
{
    m_rightPanel = Panel(m_splitter);
    auto* rightSizer = Grid(3, 1);
    rightSizer->AddGrowableCol(0);

    m_spacerPanel = Panel(m_rightPanel);
    rightSizer->Add(m_spacerPanel, 1, wxEXPAND | wxALL, 5);

    BuildDateBox();
    rightSizer->Add(m_dateBoxPanel, 0, wxEXPAND | wxALL, 5);
    BuildSearchBox();
    rightSizer->Add(m_searchBoxPanel, 0, wxEXPAND | wxALL, 5);

    Finish(m_rightPanel, rightSizer);
}

void UI_NotebookPane::BuildDateBox()
{
    m_dateBoxPanel = Panel(m_rightPanel);
    wxStaticBoxSizer* dateBox = TitledBox(m_dateBoxPanel, _(L"按日期查询"));

    m_calendar = form::DayCalendar(m_dateBoxPanel, kCalendarId);
    dateBox->Add(m_calendar, 0, wxEXPAND | wxALL, 10);

    m_todayPanel = Panel(m_dateBoxPanel);
    {
        auto* sizer = Grid(2, 2);
        m_todayLabel = Label(m_todayPanel, _(L"今天是2008年08月24日"));
        m_todayButton = Button(m_todayPanel, _(L"今天"));
        sizer->Add(m_todayLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        sizer->Add(m_todayButton, 0, wxALIGN_RIGHT | wxALL, 5);
        Finish(m_todayPanel, sizer);
    }
    dateBox->Add(m_todayPanel, 1, wxALIGN_RIGHT | wxALL, 5);
    Finish(m_dateBoxPanel, dateBox);
}

void UI_NotebookPane::BuildSearchBox()
{
    m_searchBoxPanel = Panel(m_rightPanel);
    wxStaticBoxSizer* searchBox = TitledBox(m_searchBoxPanel, _(L"按输入条件查询"));

    m_searchPanel = Panel(m_searchBoxPanel);
    {
        // Six rows of a label (or nothing) and its field, which grows.  The
        // toolkit counts the items against a fixed row count: only the
        // column count is given.
        auto* sizer = Grid(0, 2);
        sizer->AddGrowableCol(1);

        m_fromDateLabel = Label(m_searchPanel, _(L"起始日期"));
        m_fromDatePicker = OptionalDayPicker(m_searchPanel);
        m_toDateLabel = Label(m_searchPanel, _(L"截止日期"));
        m_toDatePicker = OptionalDayPicker(m_searchPanel);
        m_titleLabel = Label(m_searchPanel, _(L"标题"));
        m_titleSearchText = form::SearchText(m_searchPanel, kSearchTextLimit, wxSize(190, -1));
        m_categoryLabel = Label(m_searchPanel, _(L"分类"));
        m_categorySearchCombo = new wxComboBox(m_searchPanel, wxID_ANY, wxEmptyString,
                                               wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                               wxHSCROLL | wxVSCROLL);
        LimitTypedText(m_categorySearchCombo, kSearchTextLimit);
        m_descTextLabel = Label(m_searchPanel, _(L"描述"));
        m_descTextSearchText = form::SearchText(m_searchPanel, kSearchTextLimit);
        m_queryButton = Button(m_searchPanel, _(L"查询"));

        form::AddFieldRows(sizer, {
                                      {m_fromDateLabel, m_fromDatePicker},
                                      {m_toDateLabel, m_toDatePicker},
                                      {m_titleLabel, m_titleSearchText},
                                      {m_categoryLabel, m_categorySearchCombo},
                                      {m_descTextLabel, m_descTextSearchText},
                                  });
        sizer->Add(0, 0, 1, wxEXPAND, 5);
        sizer->Add(m_queryButton, 0, wxALIGN_RIGHT | wxALL, 5);
        Finish(m_searchPanel, sizer);
    }
    searchBox->Add(m_searchPanel, 1, wxEXPAND | wxALL, 5);
    Finish(m_searchBoxPanel, searchBox);
}

void UI_NotebookPane::OnSplitterIdle(wxIdleEvent& event)
{
    m_splitter->SetSashPosition(-kSearchSideWidth, true);
    m_splitter->Disconnect(wxEVT_IDLE, wxIdleEventHandler(UI_NotebookPane::OnSplitterIdle),
                           nullptr, this);
}

// Connecting and disconnecting walk the same list, so the destructor undoes
// exactly what the constructor did.
void UI_NotebookPane::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(this, wxEVT_PAINT, wxPaintEventHandler(UI_NotebookPane::OnPaint));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_NotebookPane::OnSize));
    link(m_newButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookPane::OnNew));
    link(m_modifyButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookPane::OnModify));
    link(m_deleteButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookPane::OnDelete));
    link(m_calendar, wxEVT_CALENDAR_SEL_CHANGED,
         wxCalendarEventHandler(UI_NotebookPane::OnCalendarSelChanged));
    link(m_calendar, wxEVT_KEY_UP, wxKeyEventHandler(UI_NotebookPane::OnKeyUp));
    link(m_todayButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookPane::OnToday));
    link(m_queryButton, wxEVT_BUTTON, wxCommandEventHandler(UI_NotebookPane::OnQuery));
}

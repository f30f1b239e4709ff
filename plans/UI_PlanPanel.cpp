#include "plans/UI_PlanPanel.h"

#include <algorithm>

#include <wx/intl.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "plans/PlanTable.h"

using form::Button;
using form::FillingGrid;
using form::Finish;
using form::Grid;
using form::Label;
using form::OptionalDayPicker;
using form::Panel;
using form::TitledBox;

namespace {

// GTK draws a list box's row as a line of its text with 3 pixels above and
// below (the cell's padding and the row separator), inside a frame of one
// pixel; room for a few more is left for a theme that pads more.
const int kRowPadding = 6;
const int kListFrame = 2 + 4;

// Makes `list` tall enough to show each of its rows whole.  Its best height
// allows the letter X plus 4 pixels a row, which GTK's rows exceed: the
// search's status list cut its fifth row in half and hid the last.  Each
// row is measured by its own text, whose font a Chinese text may take from
// a taller fallback.
void FitRows(wxListBox* list)
{
    int height = kListFrame;
    for (unsigned n = 0; n < list->GetCount(); ++n)
        height += std::max(list->GetCharHeight(), list->GetTextExtent(list->GetString(n)).y)
                  + kRowPadding;
    list->SetMinSize(wxSize(-1, height));
}

} // namespace

UI_PlanPanel::UI_PlanPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    m_splitter = form::PaneSplitter(this, 0);
    m_splitter->SetSashGravity(0.0);
    m_splitter->Connect(wxEVT_IDLE, wxIdleEventHandler(UI_PlanPanel::OnSplitterIdle), nullptr,
                        this);

    BuildListSide();
    BuildSearchSide();

    form::SplitPane(this, m_splitter, m_leftPane, m_rightPane, kSearchSideWidth);

    ConnectEvents(true);
}

UI_PlanPanel::~UI_PlanPanel()
{
    ConnectEvents(false);
}

void UI_PlanPanel::BuildListSide()
{
    m_leftPane = Panel(m_splitter);
    auto* leftSizer = Grid(2, 1);
    leftSizer->AddGrowableRow(0);
    leftSizer->AddGrowableCol(0);

    m_listPanel = Panel(m_leftPane);
    m_listPanel->SetMinSize(wxSize(600, -1));
    auto* listBox = TitledBox(m_listPanel, _(L"计划列表"));

    m_buttonPanel = Panel(m_listPanel);
    {
        auto* buttons = Grid(1, 6);
        m_newButton = Button(m_buttonPanel, _(L"新建"), 1000);
        m_modifyButton = Button(m_buttonPanel, _(L"修改"), 1001);
        m_deleteButton = Button(m_buttonPanel, _(L"删除"), 1002);
        m_newSubTaskButton = Button(m_buttonPanel, _(L"新建子任务"), 1003);
        m_completeButton = Button(m_buttonPanel, _(L"完成"), 1004);
        for (wxButton* b : {m_newButton, m_modifyButton, m_deleteButton, m_newSubTaskButton,
                            m_completeButton})
            buttons->Add(b, 0, wxLEFT, 5);
        buttons->Add(0, 0, 1, wxEXPAND, 5);
        Finish(m_buttonPanel, buttons);
    }
    listBox->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 15);

    m_treePanel = form::ListHolder(m_listPanel, &m_treeSizer);
    listBox->Add(m_treePanel, 1, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 15);
    Finish(m_listPanel, listBox);

    leftSizer->Add(m_listPanel, 1, wxEXPAND | wxALL, 15);
    Finish(m_leftPane, leftSizer);
}

void UI_PlanPanel::BuildSearchSide()
{
    m_rightPane = Panel(m_splitter);
    auto* rightSizer = Grid(3, 1);
    rightSizer->AddGrowableCol(0);

    m_rightTopPanel = Panel(m_rightPane);
    rightSizer->Add(m_rightTopPanel, 1, wxEXPAND | wxALL, 5);

    auto* dayBox = TitledBox(m_rightPane, _(L"按日期查询"));
    m_calendar = form::DayCalendar(m_rightPane);
    dayBox->Add(m_calendar, 0, wxEXPAND | wxALL, 10);

    m_todayPanel = Panel(m_rightPane);
    {
        auto* sizer = Grid(2, 2);
        m_todayLabel = Label(m_todayPanel, _(L"今天是2008年9月6日"));
        m_todayButton = Button(m_todayPanel, _(L"今天"), 1005);
        sizer->Add(m_todayLabel, 0, wxALL, 5);
        sizer->Add(m_todayButton, 0, wxALL, 5);
        Finish(m_todayPanel, sizer);
    }
    dayBox->Add(m_todayPanel, 0, wxALIGN_RIGHT | wxALL, 5);
    rightSizer->Add(dayBox, 1, wxEXPAND | wxALL, 5);

    auto* queryBox = TitledBox(m_rightPane, _(L"按输入条件查询"));
    m_queryPanel = Panel(m_rightPane);
    {
        auto* sizer = Grid(0, 2);
        sizer->AddGrowableCol(1);

        m_titleLabel = Label(m_queryPanel, _(L"主题"));
        m_title = form::SearchText(m_queryPanel, kTitleLimit);
        m_fromDayLabel = Label(m_queryPanel, _(L"起始日期"));
        m_fromDay = OptionalDayPicker(m_queryPanel);
        m_toDayLabel = Label(m_queryPanel, _(L"截止日期"));
        m_toDay = OptionalDayPicker(m_queryPanel);
        m_statusLabel = Label(m_queryPanel, _(L"状态"));
        m_status = new wxListBox(m_queryPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                 nullptr, 0);
        // The empty item stands for any status.
        m_status->Append(wxString());
        m_status->Append(PlanTable::Statuses());
        FitRows(m_status);
        m_queryPadLabel = Label(m_queryPanel, wxS("MyLabel"));
        m_queryPadLabel->Hide();
        m_queryButton = Button(m_queryPanel, _(L"查询"), 1006);

        const struct {
            wxWindow* label;
            wxWindow* field;
            int flags;
        } rows[] = {
            {m_titleLabel, m_title, wxEXPAND | wxALL},
            {m_fromDayLabel, m_fromDay, wxEXPAND | wxALL},
            {m_toDayLabel, m_toDay, wxEXPAND | wxALL},
            {m_statusLabel, m_status, wxEXPAND | wxALL},
            {m_queryPadLabel, m_queryButton, wxALIGN_RIGHT | wxALL},
        };
        for (const auto& row : rows) {
            sizer->Add(row.label, 0, wxALL, 5);
            sizer->Add(row.field, 0, row.flags, 5);
        }
        Finish(m_queryPanel, sizer);
    }
    queryBox->Add(m_queryPanel, 0, wxEXPAND | wxALL, 5);
    rightSizer->Add(queryBox, 1, wxEXPAND | wxALL, 5);

    Finish(m_rightPane, rightSizer);
}

void UI_PlanPanel::OnSplitterIdle(wxIdleEvent& event)
{
    m_splitter->SetSashPosition(-kSearchSideWidth, true);
    m_splitter->Disconnect(wxEVT_IDLE, wxIdleEventHandler(UI_PlanPanel::OnSplitterIdle), nullptr,
                           this);
}

// Connecting and disconnecting walk the same list, so the destructor undoes
// exactly what the constructor did.
void UI_PlanPanel::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(this, wxEVT_PAINT, wxPaintEventHandler(UI_PlanPanel::OnPaint));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_PlanPanel::OnSize));
    link(m_splitter, wxEVT_KEY_UP, wxKeyEventHandler(UI_PlanPanel::OnKeyUp));
    link(m_newButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnNew));
    link(m_modifyButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnModify));
    link(m_deleteButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnDelete));
    link(m_newSubTaskButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnNewSubTask));
    link(m_completeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnComplete));
    link(m_calendar, wxEVT_CALENDAR_SEL_CHANGED,
         wxCalendarEventHandler(UI_PlanPanel::OnCalendarSelChanged));
    link(m_calendar, wxEVT_KEY_UP, wxKeyEventHandler(UI_PlanPanel::OnKeyUp));
    link(m_todayButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnToday));
    link(m_status, wxEVT_LISTBOX, wxCommandEventHandler(UI_PlanPanel::OnStatusSelected));
    link(m_queryButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanPanel::OnQuery));
}

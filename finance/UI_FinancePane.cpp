#include "finance/UI_FinancePane.h"

#include <algorithm>

#include <wx/intl.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "app/TypedTextLimit.h"
#include "finance/FinanceTable.h"

using form::Button;
using form::FillingGrid;
using form::Finish;
using form::Grid;
using form::Label;
using form::OptionalDayPicker;
using form::Panel;
using form::TitledBox;

namespace {

// A total: centred, underlined, "  0  " until the pane writes one.
wxStaticText* ValueLabel(wxWindow* parent)
{
    auto* label = new wxStaticText(parent, wxID_ANY, wxS("  0  "), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_CENTRE);
    label->Wrap(-1);
    label->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT,
                          wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true, wxEmptyString));
    return label;
}

} // namespace

UI_FinancePane::UI_FinancePane(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    m_splitter = form::PaneSplitter(this, 0);
    m_splitter->Connect(wxEVT_IDLE, wxIdleEventHandler(UI_FinancePane::OnSplitterIdle), nullptr,
                        this);

    BuildListSide();
    BuildSearchSide();

    form::SplitPane(this, m_splitter, m_leftPanel, m_rightPanel, kSearchSideWidth);

    ConnectEvents(true);
}

UI_FinancePane::~UI_FinancePane()
{
    ConnectEvents(false);
}

void UI_FinancePane::BuildListSide()
{
    m_leftPanel = Panel(m_splitter);
    auto* leftSizer = FillingGrid();

    m_listGroupPanel = Panel(m_leftPanel);
    auto* listBox = TitledBox(m_listGroupPanel, _(L"收支列表"));
    auto* listGrid = Grid(3, 1);
    listGrid->AddGrowableCol(0);
    listGrid->AddGrowableRow(1);

    m_buttonPanel = Panel(m_listGroupPanel);
    {
        auto* buttons = Grid(1, 4);
        m_newButton = Button(m_buttonPanel, _(L"新建"));
        m_modifyButton = Button(m_buttonPanel, _(L"修改"));
        m_deleteButton = Button(m_buttonPanel, _(L"删除"));
        const int between = wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT | wxRIGHT;
        buttons->Add(m_newButton, 0, between, 5);
        buttons->Add(m_modifyButton, 0, between, 5);
        buttons->Add(m_deleteButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxLEFT, 5);
        Finish(m_buttonPanel, buttons);
    }
    listGrid->Add(m_buttonPanel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 15);

    m_listPanel = form::ListHolder(m_listGroupPanel, &m_listSizer);
    listGrid->Add(m_listPanel, 1, wxEXPAND | wxLEFT | wxRIGHT, 15);

    m_totalsPanel = Panel(m_listGroupPanel);
    {
        // The totals box stands in the first of three columns; the first two
        // share the extra width, so the box never spans the whole list.
        auto* totalsGrid = Grid(1, 3);
        totalsGrid->AddGrowableCol(0);
        totalsGrid->AddGrowableCol(1);
        totalsGrid->AddGrowableRow(0);
        auto* totalsBox = TitledBox(m_totalsPanel, _(L"总收支情况"));

        m_totalsLabelPanel = Panel(m_totalsPanel);
        auto* labels = Grid(1, 6);
        for (int c : {1, 3, 5})
            labels->AddGrowableCol(c);
        labels->AddGrowableRow(0);
        m_incomeCaption = Label(m_totalsLabelPanel, _(L"总收入"));
        m_incomeValueLabel = ValueLabel(m_totalsLabelPanel);
        m_expenseCaption = Label(m_totalsLabelPanel, _(L"总支出"));
        m_expenseValueLabel = ValueLabel(m_totalsLabelPanel);
        m_differenceCaption = Label(m_totalsLabelPanel, _(L"差额"));
        m_differenceValueLabel = ValueLabel(m_totalsLabelPanel);
        labels->Add(m_incomeCaption, 0, wxALIGN_BOTTOM | wxALIGN_RIGHT | wxALL, 5);
        labels->Add(m_incomeValueLabel, 0, wxALIGN_BOTTOM | wxBOTTOM, 5);
        labels->Add(m_expenseCaption, 0, wxALIGN_BOTTOM | wxALL, 5);
        labels->Add(m_expenseValueLabel, 0, wxALIGN_BOTTOM | wxBOTTOM, 5);
        labels->Add(m_differenceCaption, 0, wxALIGN_BOTTOM | wxALL, 5);
        labels->Add(m_differenceValueLabel, 0, wxALIGN_BOTTOM | wxBOTTOM, 5);
        Finish(m_totalsLabelPanel, labels);

        totalsBox->Add(m_totalsLabelPanel, 1, wxEXPAND | wxALL, 5);
        totalsGrid->Add(totalsBox, 1, wxEXPAND, 5);
        Finish(m_totalsPanel, totalsGrid);
    }
    listGrid->Add(m_totalsPanel, 0, wxEXPAND | wxALL, 15);

    listBox->Add(listGrid, 1, wxEXPAND, 15);
    Finish(m_listGroupPanel, listBox);

    leftSizer->Add(m_listGroupPanel, 1, wxEXPAND | wxALL, 15);
    Finish(m_leftPanel, leftSizer);
}

void UI_FinancePane::BuildSearchSide()
{
    m_rightPanel = Panel(m_splitter);
    auto* rightSizer = Grid(0, 1);
    rightSizer->AddGrowableCol(0);

    m_searchSpacerPanel = Panel(m_rightPanel);
    rightSizer->Add(m_searchSpacerPanel, 0, wxEXPAND | wxALL, 5);

    m_searchPanel = Panel(m_rightPanel);
    auto* searchBox = TitledBox(m_searchPanel, _(L"按输入条件查询"));
    auto* fields = Grid(0, 2);
    fields->AddGrowableCol(1);

    m_fromDateCaption = new wxStaticText(m_searchPanel, wxID_ANY, _(L"起始日期"),
                                         wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_fromDateCaption->Wrap(-1);
    m_fromDatePicker = OptionalDayPicker(m_searchPanel);
    m_fromDatePicker->SetMinSize(wxSize(kSearchFieldWidth, -1));
    m_toDateCaption = Label(m_searchPanel, _(L"截止日期"));
    m_toDatePicker = OptionalDayPicker(m_searchPanel);
    m_typeCaption = Label(m_searchPanel, _(L"收支"));
    // The empty item stands for any type.
    wxArrayString types = FinanceTable::Types().Displayed();
    types.Insert(wxString(), 0);
    m_typeChoice = new wxChoice(m_searchPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, types, 0);
    m_typeChoice->SetSelection(0);
    m_categoryCaption = Label(m_searchPanel, _(L"分类"));
    m_categoryCombo = new wxComboBox(m_searchPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, 0, nullptr, 0);
    LimitTypedText(m_categoryCombo, kSearchTextLimit);
    m_categoryCombo->Append(wxString());
    for (const wchar_t* category : {L"电费", L"煤气费", L"税费", L"管理费", L"固定电话",
                                    L"手机费", L"买衣服", L"买家电", L"买家私", L"其它"})
        m_categoryCombo->Append(wxGetTranslation(category));
    m_queryButton = Button(m_searchPanel, _(L"查询"));
    // The type and the category take the width of the column they share
    // with the start picker: a long stored category must not widen it.
    m_typeChoice->SetMinSize(wxSize(kSearchFieldWidth, -1));
    m_categoryCombo->SetMinSize(wxSize(kSearchFieldWidth, -1));

    form::AddFieldRows(fields, {
                                   {m_fromDateCaption, m_fromDatePicker},
                                   {m_toDateCaption, m_toDatePicker},
                                   {m_typeCaption, m_typeChoice},
                                   {m_categoryCaption, m_categoryCombo},
                               });
    fields->Add(0, 0, 1, wxEXPAND, 5);
    fields->Add(m_queryButton, 0, wxALIGN_RIGHT | wxALL, 5);

    searchBox->Add(fields, 1, wxEXPAND, 5);
    Finish(m_searchPanel, searchBox);
    rightSizer->Add(m_searchPanel, 1, wxEXPAND | wxALL, 5);

    Finish(m_rightPanel, rightSizer);
}

int UI_FinancePane::SearchSideWidth(int least) const
{
    return std::max(least, m_rightPanel->GetBestSize().x + m_splitter->GetSashSize());
}

void UI_FinancePane::OnSplitterIdle(wxIdleEvent& event)
{
    m_splitter->SetSashPosition(-SearchSideWidth(kSearchSideWidth), true);
    m_splitter->Disconnect(wxEVT_IDLE, wxIdleEventHandler(UI_FinancePane::OnSplitterIdle),
                           nullptr, this);
}

// Connecting and disconnecting walk the same list, so the destructor undoes
// exactly what the constructor did.
void UI_FinancePane::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(this, wxEVT_PAINT, wxPaintEventHandler(UI_FinancePane::OnPaint));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_FinancePane::OnSize));
    link(m_newButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinancePane::OnNew));
    link(m_modifyButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinancePane::OnModify));
    link(m_deleteButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinancePane::OnDelete));
    link(m_queryButton, wxEVT_BUTTON, wxCommandEventHandler(UI_FinancePane::OnQuery));
}

#include "calendar/UI_CalendarDialog.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"

using form::Grid;

namespace {

wxArrayString NumberTexts(int first, int last)
{
    wxArrayString texts;
    for (int n = first; n <= last; ++n)
        texts.Add(wxGetTranslation(wxString::Format("%d", n)));
    return texts;
}

wxFont BoldFont(bool underlined)
{
    return wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_BOLD, underlined, wxEmptyString);
}

} // namespace

UI_CalendarDialog::UI_CalendarDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     const wxString& name)
{
    Create(parent, id, title, pos, size, style, name);
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxFlexGridSizer* mainSizer = Grid(3, 1);

    m_datePanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxFlexGridSizer* dateSizer = Grid(2, 7);
    const wxArrayString years = NumberTexts(1901, 2050);
    m_year = new wxChoice(m_datePanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, years, 0);
    m_year->SetSelection(107);
    dateSizer->Add(m_year, 0, wxALL, 5);
    m_yearLabel = new wxStaticText(m_datePanel, wxID_ANY, _(L"年"), wxDefaultPosition,
                                   wxDefaultSize, 0);
    m_yearLabel->Wrap(-1);
    dateSizer->Add(m_yearLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    const wxArrayString months = NumberTexts(1, 12);
    m_month = new wxChoice(m_datePanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, months, 0);
    m_month->SetSelection(6);
    dateSizer->Add(m_month, 0, wxALL, 5);
    m_monthLabel = new wxStaticText(m_datePanel, wxID_ANY, _(L"月"), wxDefaultPosition,
                                    wxDefaultSize, 0);
    m_monthLabel->Wrap(-1);
    dateSizer->Add(m_monthLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_leapMonth = new wxCheckBox(m_datePanel, wxID_ANY, _(L"闰月"), wxDefaultPosition,
                                 wxDefaultSize, 0);
    dateSizer->Add(m_leapMonth, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    const wxArrayString days = NumberTexts(1, 31);
    m_day = new wxChoice(m_datePanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, days, 0);
    m_day->SetSelection(15);
    dateSizer->Add(m_day, 0, wxALL, 5);
    m_dayLabel = new wxStaticText(m_datePanel, wxID_ANY, _(L"日"), wxDefaultPosition,
                                  wxDefaultSize, 0);
    m_dayLabel->Wrap(-1);
    dateSizer->Add(m_dayLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_datePanel->SetSizer(dateSizer);
    m_datePanel->Layout();
    dateSizer->Fit(m_datePanel);
    mainSizer->Add(m_datePanel, 1, wxEXPAND | wxALL, 5);

    m_resultPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxFlexGridSizer* resultSizer = Grid(1, 2);
    m_resultCaption = new wxStaticText(m_resultPanel, wxID_ANY, _(L"转换结果："),
                                       wxDefaultPosition, wxDefaultSize, 0);
    m_resultCaption->Wrap(-1);
    m_resultCaption->SetFont(BoldFont(false));
    resultSizer->Add(m_resultCaption, 0, wxALL, 5);
    m_result = new wxStaticText(m_resultPanel, wxID_ANY, _(L"年月日"), wxDefaultPosition,
                                wxDefaultSize, 0);
    m_result->Wrap(-1);
    m_result->SetFont(BoldFont(true));
    resultSizer->Add(m_result, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    m_resultPanel->SetSizer(resultSizer);
    m_resultPanel->Layout();
    resultSizer->Fit(m_resultPanel);
    mainSizer->Add(m_resultPanel, 1, wxEXPAND | wxALL, 5);

    m_buttonPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxFlexGridSizer* buttonSizer = Grid(1, 4);
    buttonSizer->AddGrowableCol(2);
    buttonSizer->AddGrowableRow(0);
    m_toLunarButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"转阴历(&L)"), wxDefaultPosition,
                                   wxDefaultSize, 0);
    buttonSizer->Add(m_toLunarButton, 0, wxALL | wxALIGN_RIGHT, 5);
    m_toSolarButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"转阳历(&G)"), wxDefaultPosition,
                                   wxDefaultSize, 0);
    buttonSizer->Add(m_toSolarButton, 0, wxALL, 5);
    buttonSizer->Add(0, 0, 1, wxEXPAND | wxALL, 5);
    m_closeButton = new wxButton(m_buttonPanel, wxID_ANY, _(L"关闭(&C)"), wxDefaultPosition,
                                 wxDefaultSize, 0);
    buttonSizer->Add(m_closeButton, 0, wxALL, 5);
    m_buttonPanel->SetSizer(buttonSizer);
    m_buttonPanel->Layout();
    buttonSizer->Fit(m_buttonPanel);
    mainSizer->Add(m_buttonPanel, 1, wxEXPAND | wxALL | wxALIGN_RIGHT, 5);

    SetSizer(mainSizer);
    Layout();
    FitToContents();

    m_closeButton->SetDefault();

    ConnectEvents(true);
}

UI_CalendarDialog::~UI_CalendarDialog()
{
    ConnectEvents(false);
}

void UI_CalendarDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    link(m_toLunarButton, wxEVT_BUTTON, wxCommandEventHandler(UI_CalendarDialog::OnToLunar));
    link(m_toSolarButton, wxEVT_BUTTON, wxCommandEventHandler(UI_CalendarDialog::OnToSolar));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_CalendarDialog::OnCloseButton));
}

void UI_CalendarDialog::FitToContents()
{
    for (wxPanel* panel : {m_datePanel, m_resultPanel, m_buttonPanel})
        panel->Layout();
    const wxSize needed = GetSizer()->GetMinSize();
    SetMinClientSize(needed);
    const wxSize client = GetClientSize();
    if (needed.x > client.x || needed.y > client.y)
        SetClientSize(wxSize(std::max(needed.x, client.x), std::max(needed.y, client.y)));
    Layout();
}

#include "plans/UI_PlanDialog.h"

#include <algorithm>
#include <initializer_list>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/EventLinks.h"
#include "app/FormParts.h"
#include "plans/PlanTable.h"

using form::Panel;
using form::Label;
using form::Finish;

namespace {

wxArrayString Hours()
{
    wxArrayString items;
    for (int h = 0; h < 24; ++h)
        items.Add(wxString::Format("%d", h));
    return items;
}

wxArrayString Minutes()
{
    wxArrayString items;
    for (int m = 0; m < 60; m += 5)
        items.Add(wxString::Format("%d", m));
    return items;
}

wxChoice* Choice(wxWindow* parent, const wxArrayString& items, int initial,
                 const wxSize& size = wxDefaultSize)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, size, items, 0);
    choice->SetSelection(initial);
    return choice;
}

wxComboBox* ReadOnlyCombo(wxWindow* parent, const wxString& value, const wxArrayString& items)
{
    auto* combo = new wxComboBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, 0, nullptr, wxCB_READONLY);
    for (const wxString& item : items)
        combo->Append(item);
    if (!value.empty())
        combo->SetValue(value);
    return combo;
}

// The word after a day of the month ("第 3 日"), which English leaves out.
// The calendar's "日" is another word (a day of its own, "Day"), and the
// catalogs of all parts are merged into one: the context keeps them apart.
wxString DayOfMonthUnit()
{
    return wxGETTEXT_IN_CONTEXT("day of the month", L"日");
}

// GTK clips a spin control given less than its natural width (and warns),
// so every spin control takes its natural size.
wxSpinCtrl* Spin(wxWindow* parent, int min, int max, int initial)
{
    return new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, min, max, initial);
}

DatePicker* DayPicker(wxWindow* parent, int id, long extraStyle = 0)
{
    return new DatePicker(parent, id, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                          wxDP_DROPDOWN | extraStyle);
}

// A radio button stands level with the line of controls it chooses: it
// takes the height of the tallest of them.
void MatchHeight(wxWindow* radio, std::initializer_list<wxWindow*> line)
{
    int height = radio->GetBestSize().y;
    for (wxWindow* w : line)
        height = std::max(height, w->GetBestSize().y);
    radio->SetMinSize(wxSize(-1, height));
}

wxBoxSizer* TimeCell(wxChoice* hour, wxStaticText* hourLabel, wxChoice* minute,
                     wxStaticText* minuteLabel)
{
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    cell->Add(hour, 0, wxALL, 5);
    cell->Add(hourLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    cell->Add(minute, 0, wxALL, 5);
    cell->Add(minuteLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    return cell;
}

} // namespace

UI_PlanDialog::UI_PlanDialog(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, title, pos, size, style, name);
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* root = new wxFlexGridSizer(1, 0, 0);
    root->AddGrowableCol(0);
    root->AddGrowableRow(0);

    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    BuildBasicPage();
    BuildRepeatPage();
    m_notebook->AddPage(m_basicPage, _(L"基本信息"), false);
    m_notebook->AddPage(m_repeatPage, _(L"重复周期"), true);
    root->Add(m_notebook, 1, wxALL | wxEXPAND, 5);

    BuildButtons();
    root->Add(m_buttonPanel, 0, wxALL | wxALIGN_RIGHT, 5);

    SetSizer(root);
    Layout();
    root->Fit(this);
    Centre(wxBOTH);

    ConnectEvents(true);
}

UI_PlanDialog::~UI_PlanDialog()
{
    ConnectEvents(false);
}

void UI_PlanDialog::BuildBasicPage()
{
    m_basicPage = Panel(m_notebook);
    auto* page = new wxFlexGridSizer(1, 0, 0);
    page->AddGrowableCol(0);

    m_titlePanel = Panel(m_basicPage);
    {
        auto* sizer = new wxFlexGridSizer(2, 0, 0);
        sizer->AddGrowableCol(1);
        sizer->AddGrowableRow(0);
        m_titleLabel = Label(m_titlePanel, _(L"主题"));
        sizer->Add(m_titleLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        m_title = new wxTextCtrl(m_titlePanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, 0);
        m_title->SetMaxLength(kTitleLimit);
        sizer->Add(m_title, 0, wxALL | wxEXPAND, 5);
        Finish(m_titlePanel, sizer);
    }
    page->Add(m_titlePanel, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);

    m_schedulePanel = Panel(m_basicPage);
    {
        auto* sizer = new wxFlexGridSizer(4, 0, 0);
        m_beginDayLabel = Label(m_schedulePanel, _(L"开始日期"));
        m_beginDay = DayPicker(m_schedulePanel, 1000);
        m_beginTimeLabel = Label(m_schedulePanel, _(L"开始时间"));
        m_beginHour = Choice(m_schedulePanel, Hours(), 8);
        m_beginHourLabel = Label(m_schedulePanel, _(L"点"));
        m_beginMinute = Choice(m_schedulePanel, Minutes(), 0);
        m_beginMinuteLabel = Label(m_schedulePanel, _(L"分"));
        sizer->Add(m_beginDayLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_beginDay, 0, wxALL, 5);
        sizer->Add(m_beginTimeLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(TimeCell(m_beginHour, m_beginHourLabel, m_beginMinute, m_beginMinuteLabel), 1,
                   wxEXPAND, 5);

        m_endDayLabel = Label(m_schedulePanel, _(L"结束日期"));
        m_endDay = DayPicker(m_schedulePanel, 1001, wxDP_ALLOWNONE);
        // A picker that may hold no date still starts on today; say so.
        m_endDay->SetValue(wxInvalidDateTime);
        m_endTimeLabel = Label(m_schedulePanel, _(L"结束时间"));
        m_endHour = Choice(m_schedulePanel, Hours(), 9);
        m_endHourLabel = Label(m_schedulePanel, _(L"点"));
        m_endMinute = Choice(m_schedulePanel, Minutes(), 0);
        m_endMinuteLabel = Label(m_schedulePanel, _(L"分"));
        sizer->Add(m_endDayLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_endDay, 0, wxALL, 5);
        sizer->Add(m_endTimeLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(TimeCell(m_endHour, m_endHourLabel, m_endMinute, m_endMinuteLabel), 1,
                   wxEXPAND, 5);

        const wxArrayString importance = PlanTable::ImportanceList().Displayed();
        const wxArrayString urgency = PlanTable::UrgencyList().Displayed();
        m_importantLabel = Label(m_schedulePanel, _(L"重要程度"));
        m_important = ReadOnlyCombo(m_schedulePanel, importance[0], importance);
        m_urgencyLabel = Label(m_schedulePanel, _(L"紧急程度"));
        m_urgency = ReadOnlyCombo(m_schedulePanel, urgency[0], urgency);
        sizer->Add(m_importantLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_important, 0, wxALL, 5);
        sizer->Add(m_urgencyLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_urgency, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);

        const wxArrayString statuses = PlanTable::Statuses();
        const wxArrayString progress = PlanTable::ProgressList().Displayed();
        m_statusLabel = Label(m_schedulePanel, _(L"状态"));
        m_status = ReadOnlyCombo(m_schedulePanel, wxEmptyString, statuses);
        m_progressLabel = Label(m_schedulePanel, _(L"进度 "));
        m_progress = ReadOnlyCombo(m_schedulePanel, wxEmptyString, progress);
        sizer->Add(m_statusLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_status, 0, wxALL, 5);
        sizer->Add(m_progressLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_progress, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
        Finish(m_schedulePanel, sizer);
    }
    page->Add(m_schedulePanel, 0, wxALL | wxEXPAND, 5);

    m_categoryPanel = Panel(m_basicPage);
    {
        auto* sizer = new wxFlexGridSizer(2, 0, 0);
        sizer->AddGrowableCol(1);
        sizer->AddGrowableRow(0);
        m_categoryLabel = Label(m_categoryPanel, _(L"分类"));
        m_category = new wxComboBox(m_categoryPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, nullptr, 0);
        sizer->Add(m_categoryLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        sizer->Add(m_category, 0, wxALL, 5);
        Finish(m_categoryPanel, sizer);
    }
    page->Add(m_categoryPanel, 1, wxALL | wxEXPAND, 5);

    m_remindPanel = Panel(m_basicPage);
    {
        auto* sizer = new wxFlexGridSizer(2, 0, 0);
        m_reminding = new wxCheckBox(m_remindPanel, wxID_ANY, _(L"提醒"));
        m_reminding->SetValue(true);
        sizer->Add(m_reminding, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

        m_remindDetailPanel = Panel(m_remindPanel);
        auto* detail = new wxFlexGridSizer(6, 0, 0);
        m_remindingDay = DayPicker(m_remindDetailPanel, wxID_ANY);
        m_remindHour = Choice(m_remindDetailPanel, Hours(), 9);
        m_remindHourLabel = Label(m_remindDetailPanel, _(L"点"));
        m_remindMinute = Choice(m_remindDetailPanel, Minutes(), 0);
        m_remindMinuteLabel = Label(m_remindDetailPanel, _(L"分"));
        m_notifyList = new wxListBox(m_remindDetailPanel, wxID_ANY, wxDefaultPosition,
                                     wxSize(-1, 40), 0, nullptr, wxLB_MULTIPLE);
        m_notifyList->Append(_(L"弹出窗口"));
        m_notifyList->Append(_(L"播放声音"));
        m_notifyList->Hide();
        detail->Add(m_remindingDay, 0, wxALL, 5);
        detail->Add(m_remindHour, 0, wxALL, 5);
        detail->Add(m_remindHourLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        detail->Add(m_remindMinute, 0, wxALL, 5);
        detail->Add(m_remindMinuteLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        detail->Add(m_notifyList, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
        Finish(m_remindDetailPanel, detail);
        sizer->Add(m_remindDetailPanel, 1, wxEXPAND, 5);
        Finish(m_remindPanel, sizer);
    }
    page->Add(m_remindPanel, 0, wxALL | wxEXPAND, 5);

    m_descPanel = Panel(m_basicPage);
    {
        auto* sizer = new wxFlexGridSizer(2, 0, 0);
        sizer->AddGrowableCol(1);
        sizer->AddGrowableRow(0);
        m_descLabel = Label(m_descPanel, _(L"描述      "));
        // GTK's multi-line text has no length limit of its own; the editor
        // enforces kDescriptionLimit.
        m_desc = new wxTextCtrl(m_descPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(-1, 100), wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2);
        sizer->Add(m_descLabel, 0, wxALL, 5);
        sizer->Add(m_desc, 1, wxALL | wxEXPAND, 5);
        Finish(m_descPanel, sizer);
    }
    page->Add(m_descPanel, 1, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 5);
    page->AddGrowableRow(4);

    Finish(m_basicPage, page);
}

void UI_PlanDialog::BuildRepeatPage()
{
    m_repeatPage = Panel(m_notebook);
    auto* page = new wxFlexGridSizer(1, 0, 0);
    page->AddGrowableCol(0);

    m_repeatCheckPanel = Panel(m_repeatPage);
    {
        auto* sizer = new wxFlexGridSizer(1, 0, 0);
        m_repeat = new wxCheckBox(m_repeatCheckPanel, wxID_ANY, _(L"此计划会重复发生"));
        m_repeat->SetValue(true);
        sizer->Add(m_repeat, 0, wxALL, 5);
        Finish(m_repeatCheckPanel, sizer);
    }
    page->Add(m_repeatCheckPanel, 0, wxALL | wxEXPAND, 5);

    m_patternPanel = Panel(m_repeatPage);
    {
        auto* box = form::TitledBox(m_patternPanel, _(L"重复模式"));
        auto* grid = new wxFlexGridSizer(1, 0, 0);
        grid->AddGrowableCol(0);
        grid->AddGrowableRow(0);
        m_patternBook = new wxChoicebook(m_patternPanel, wxID_ANY, wxDefaultPosition,
                                         wxDefaultSize, 0, wxEmptyString);

        m_dailyPage = Panel(m_patternBook);
        {
            auto* sizer = new wxFlexGridSizer(1, 0, 0);
            m_dailyTopPanel = Panel(m_dailyPage);
            sizer->Add(m_dailyTopPanel, 0, wxLEFT | wxRIGHT, 5);
            m_dailyPanel = Panel(m_dailyPage);
            auto* line = new wxFlexGridSizer(3, 10, 0);
            m_dailyEveryLabel = Label(m_dailyPanel, _(L"每"));
            m_dailyEvery = Spin(m_dailyPanel, 1, 100, 3);
            m_dailyUnitLabel = Label(m_dailyPanel, _(L"天重复一次"));
            line->Add(m_dailyEveryLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            line->Add(m_dailyEvery, 0, wxALL, 5);
            line->Add(m_dailyUnitLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            Finish(m_dailyPanel, line);
            sizer->Add(m_dailyPanel, 1, wxALL | wxEXPAND, 5);
            Finish(m_dailyPage, sizer);
        }
        m_patternBook->AddPage(m_dailyPage, _(L"按天"), false);

        m_weeklyPage = Panel(m_patternBook);
        {
            auto* sizer = new wxFlexGridSizer(1, 0, 0);
            sizer->AddGrowableCol(0);
            m_weeklyEveryPanel = Panel(m_weeklyPage);
            auto* line = new wxFlexGridSizer(6, 0, 0);
            m_weeklyEveryLabel = Label(m_weeklyEveryPanel, _(L"每"));
            m_weeklyEvery = Spin(m_weeklyEveryPanel, 1, 100, 2);
            m_weeklyUnitLabel = Label(m_weeklyEveryPanel, _(L"周的："));
            line->Add(m_weeklyEveryLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            line->Add(m_weeklyEvery, 0, wxALL, 5);
            line->Add(m_weeklyUnitLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            Finish(m_weeklyEveryPanel, line);
            sizer->Add(m_weeklyEveryPanel, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);

            m_weekdayPanel = Panel(m_weeklyPage);
            auto* days = new wxFlexGridSizer(5, 0, 0);
            m_weekdayIndent1 = Label(m_weekdayPanel, wxString(L"MyLabel"));
            m_weekdayIndent1->Hide();
            m_monday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期一"));
            m_monday->SetValue(true);
            m_tuesday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期二"));
            m_wednesday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期三"));
            m_thursday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期四"));
            m_weekdayIndent2 = Label(m_weekdayPanel, wxEmptyString);
            m_friday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期五"));
            m_saturday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期六"));
            m_sunday = new wxCheckBox(m_weekdayPanel, wxID_ANY, _(L"星期日"));
            for (wxWindow* w : {(wxWindow*)m_weekdayIndent1, (wxWindow*)m_monday,
                                (wxWindow*)m_tuesday, (wxWindow*)m_wednesday,
                                (wxWindow*)m_thursday})
                days->Add(w, 0, wxALL, 5);
            for (wxWindow* w : {(wxWindow*)m_weekdayIndent2, (wxWindow*)m_friday,
                                (wxWindow*)m_saturday, (wxWindow*)m_sunday})
                days->Add(w, 0, wxLEFT | wxRIGHT | wxTOP, 5);
            Finish(m_weekdayPanel, days);
            sizer->Add(m_weekdayPanel, 1, wxLEFT | wxRIGHT | wxEXPAND, 5);
            Finish(m_weeklyPage, sizer);
        }
        m_patternBook->AddPage(m_weeklyPage, _(L"按周"), false);

        m_monthlyPage = Panel(m_patternBook);
        {
            m_monthlyRadioPanel = Panel(m_monthlyPage);
            m_monthlyByDay = new wxRadioButton(m_monthlyRadioPanel, wxID_ANY, _(L"每"),
                                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
            m_monthlyByWeekday = new wxRadioButton(m_monthlyRadioPanel, wxID_ANY, _(L"每"));

            m_monthlyPanel = Panel(m_monthlyPage);
            auto* lines = new wxFlexGridSizer(4, 10, 0);
            m_monthlyEvery1 = Spin(m_monthlyPanel, 1, 11, 3);
            m_monthlyDayLabel = Label(m_monthlyPanel, _(L"个月的第"));
            m_monthlyDay = Spin(m_monthlyPanel, 1, 28, 2);
            m_monthlyDayUnitLabel = Label(m_monthlyPanel, DayOfMonthUnit());
            m_monthlyEvery2 = Spin(m_monthlyPanel, 1, 11, 3);
            m_monthlyWeekdayLabel = Label(m_monthlyPanel, _(L"个月的"));
            m_monthlySeq = Choice(m_monthlyPanel, PlanTable::OrdinalList().Displayed(), 0);
            m_monthlyWeekday = Choice(m_monthlyPanel, PlanTable::DayChoiceList().Displayed(), 0);
            for (wxWindow* w : {(wxWindow*)m_monthlyEvery1, (wxWindow*)m_monthlyDayLabel,
                                (wxWindow*)m_monthlyDay, (wxWindow*)m_monthlyDayUnitLabel,
                                (wxWindow*)m_monthlyEvery2, (wxWindow*)m_monthlyWeekdayLabel,
                                (wxWindow*)m_monthlySeq, (wxWindow*)m_monthlyWeekday})
                lines->Add(w, 0, wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
            Finish(m_monthlyPanel, lines);

            MatchHeight(m_monthlyByDay, {m_monthlyEvery1, m_monthlyDay});
            MatchHeight(m_monthlyByWeekday, {m_monthlyEvery2, m_monthlySeq, m_monthlyWeekday});
            auto* radios = new wxFlexGridSizer(1, 10, 0);
            radios->Add(m_monthlyByDay, 0, wxLEFT | wxBOTTOM, 5);
            radios->Add(m_monthlyByWeekday, 0, wxLEFT | wxBOTTOM, 5);
            Finish(m_monthlyRadioPanel, radios);

            auto* sizer = new wxFlexGridSizer(2, 0, 0);
            sizer->Add(m_monthlyRadioPanel, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
            sizer->Add(m_monthlyPanel, 1, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
            Finish(m_monthlyPage, sizer);
        }
        m_patternBook->AddPage(m_monthlyPage, _(L"按月"), false);

        m_yearlyPage = Panel(m_patternBook);
        {
            m_yearlyRadioPanel = Panel(m_yearlyPage);
            m_yearlyByDay = new wxRadioButton(m_yearlyRadioPanel, wxID_ANY, _(L"每年"),
                                              wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
            m_yearlyByWeekday = new wxRadioButton(m_yearlyRadioPanel, wxID_ANY, _(L"每年"));

            m_yearlyPanel = Panel(m_yearlyPage);
            auto* lines = new wxFlexGridSizer(4, 10, 0);
            m_yearlyMonth1 = Choice(m_yearlyPanel, PlanTable::MonthList().Displayed(), 0);
            m_yearlyDayLabel = Label(m_yearlyPanel, wxEmptyString);
            m_yearlyDay = Spin(m_yearlyPanel, 1, 28, 3);
            m_yearlyDayUnitLabel = Label(m_yearlyPanel, DayOfMonthUnit());
            m_yearlyMonth2 = Choice(m_yearlyPanel, PlanTable::MonthList().Displayed(), 0);
            m_yearlyWeekdayLabel = Label(m_yearlyPanel, _(L"的"));
            m_yearlySeq = Choice(m_yearlyPanel, PlanTable::OrdinalList().Displayed(), 0);
            m_yearlyWeekday = Choice(m_yearlyPanel, PlanTable::DayChoiceList().Displayed(), 0);
            for (wxWindow* w : {(wxWindow*)m_yearlyMonth1, (wxWindow*)m_yearlyDayLabel,
                                (wxWindow*)m_yearlyDay, (wxWindow*)m_yearlyDayUnitLabel,
                                (wxWindow*)m_yearlyMonth2, (wxWindow*)m_yearlyWeekdayLabel,
                                (wxWindow*)m_yearlySeq, (wxWindow*)m_yearlyWeekday})
                lines->Add(w, 0, wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
            Finish(m_yearlyPanel, lines);

            MatchHeight(m_yearlyByDay, {m_yearlyMonth1, m_yearlyDay});
            MatchHeight(m_yearlyByWeekday, {m_yearlyMonth2, m_yearlySeq, m_yearlyWeekday});
            auto* radios = new wxFlexGridSizer(1, 10, 0);
            radios->Add(m_yearlyByDay, 0, wxLEFT | wxBOTTOM, 5);
            radios->Add(m_yearlyByWeekday, 0, wxLEFT | wxBOTTOM, 5);
            Finish(m_yearlyRadioPanel, radios);

            auto* sizer = new wxFlexGridSizer(2, 0, 0);
            sizer->Add(m_yearlyRadioPanel, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
            sizer->Add(m_yearlyPanel, 1, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
            Finish(m_yearlyPage, sizer);
        }
        m_patternBook->AddPage(m_yearlyPage, _(L"按年"), true);

        grid->Add(m_patternBook, 1, wxALL | wxEXPAND, 5);
        box->Add(grid, 1, wxEXPAND, 5);
        Finish(m_patternPanel, box);
    }
    page->Add(m_patternPanel, 0, wxALL | wxEXPAND, 5);

    m_rangePanel = Panel(m_repeatPage);
    {
        auto* box = form::TitledBox(m_rangePanel, _(L"重复范围"));
        auto* grid = new wxFlexGridSizer(2, 0, 0);
        grid->AddGrowableCol(1);
        grid->AddGrowableRow(0);

        m_rangeStartPanel = Panel(m_rangePanel);
        {
            auto* sizer = new wxFlexGridSizer(2, 0, 0);
            m_rangeStartLabel = Label(m_rangeStartPanel, _(L"开始日期"));
            m_rangeBeginDay = DayPicker(m_rangeStartPanel, wxID_ANY);
            sizer->Add(m_rangeStartLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            sizer->Add(m_rangeBeginDay, 0, wxALL, 5);
            Finish(m_rangeStartPanel, sizer);
        }
        grid->Add(m_rangeStartPanel, 1, wxALL | wxEXPAND, 5);

        m_rangeEndPanel = Panel(m_rangePanel);
        {
            m_rangeRadioPanel = Panel(m_rangeEndPanel);
            m_noEnd = new wxRadioButton(m_rangeRadioPanel, wxID_ANY, _(L"无结束日期"),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
            m_endAfterCount = new wxRadioButton(m_rangeRadioPanel, wxID_ANY, _(L"重复"));
            m_endByDate = new wxRadioButton(m_rangeRadioPanel, wxID_ANY, _(L"结束日期"));

            m_rangeValuePanel = Panel(m_rangeEndPanel);
            m_rangeNoEndPad = Panel(m_rangeValuePanel);
            m_rangeCountPanel = Panel(m_rangeValuePanel);
            {
                auto* count = new wxFlexGridSizer(2, 0, 0);
                m_rangeCount = Spin(m_rangeCountPanel, 1, 100, 13);
                m_rangeCountLabel = Label(m_rangeCountPanel, _(L"次后结束"));
                count->Add(m_rangeCount, 0, wxRIGHT, 5);
                count->Add(m_rangeCountLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
                Finish(m_rangeCountPanel, count);
            }
            m_rangeEndDayPanel = Panel(m_rangeValuePanel);
            {
                auto* endDay = new wxFlexGridSizer(2, 0, 0);
                m_rangeEndDay = DayPicker(m_rangeEndDayPanel, wxID_ANY);
                endDay->Add(m_rangeEndDay, 0, 0, 0);
                Finish(m_rangeEndDayPanel, endDay);
            }
            m_rangeNoEndPad->SetMinSize(wxSize(-1, m_noEnd->GetBestSize().y));
            MatchHeight(m_endAfterCount, {m_rangeCountPanel});
            MatchHeight(m_endByDate, {m_rangeEndDayPanel});

            auto* values = new wxFlexGridSizer(1, 5, 0);
            values->Add(m_rangeNoEndPad, 1, wxEXPAND, 0);
            values->Add(m_rangeCountPanel, 1, wxEXPAND, 0);
            values->Add(m_rangeEndDayPanel, 1, wxEXPAND, 0);
            Finish(m_rangeValuePanel, values);

            auto* radios = new wxFlexGridSizer(1, 5, 0);
            for (wxRadioButton* r : {m_noEnd, m_endAfterCount, m_endByDate})
                radios->Add(r, 0, wxLEFT | wxRIGHT, 5);
            Finish(m_rangeRadioPanel, radios);

            auto* sizer = new wxFlexGridSizer(2, 0, 0);
            sizer->Add(m_rangeRadioPanel, 1, wxLEFT | wxTOP | wxBOTTOM | wxEXPAND, 5);
            sizer->Add(m_rangeValuePanel, 1, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
            Finish(m_rangeEndPanel, sizer);
        }
        grid->Add(m_rangeEndPanel, 0, wxALL, 5);

        box->Add(grid, 1, wxEXPAND, 5);
        Finish(m_rangePanel, box);
    }
    page->Add(m_rangePanel, 0, wxALL | wxEXPAND, 5);

    m_repeatFiller = Panel(m_repeatPage);
    Finish(m_repeatFiller, new wxFlexGridSizer(2, 0, 0));
    page->Add(m_repeatFiller, 1, wxALL | wxEXPAND, 5);
    page->AddGrowableRow(3);

    Finish(m_repeatPage, page);
}

void UI_PlanDialog::BuildButtons()
{
    m_buttonPanel = form::EditorButtons(this, &m_saveAndNewButton, &m_saveButton,
                                        &m_saveAndCloseButton, &m_closeButton);
}

// Connecting and disconnecting walk the same list, so the destructor undoes
// exactly what the constructor did.
void UI_PlanDialog::ConnectEvents(bool connect)
{
    const EventLinks link(this, connect);
    const auto field = wxCommandEventHandler(UI_PlanDialog::OnFieldChanged);
    const auto spin = wxSpinEventHandler(UI_PlanDialog::OnSpinChanged);
    const auto time = wxCommandEventHandler(UI_PlanDialog::OnTimeChanged);

    link(this, wxEVT_CLOSE_WINDOW, wxCloseEventHandler(UI_PlanDialog::OnClose));
    link(this, wxEVT_SIZE, wxSizeEventHandler(UI_PlanDialog::OnSize));
    link(m_title, wxEVT_TEXT, field);
    link(m_beginDay, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_PlanDialog::OnStartDateChanged));
    link(m_beginHour, wxEVT_CHOICE, time);
    link(m_beginMinute, wxEVT_CHOICE, time);
    link(m_endDay, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_PlanDialog::OnEndDateChanged));
    link(m_endHour, wxEVT_CHOICE, time);
    link(m_endMinute, wxEVT_CHOICE, time);
    link(m_important, wxEVT_COMBOBOX, field);
    link(m_important, wxEVT_TEXT, field);
    link(m_urgency, wxEVT_TEXT, wxCommandEventHandler(UI_PlanDialog::OnUrgencyChanged));
    link(m_status, wxEVT_TEXT, wxCommandEventHandler(UI_PlanDialog::OnStatusChanged));
    link(m_progress, wxEVT_COMBOBOX, field);
    link(m_progress, wxEVT_TEXT, wxCommandEventHandler(UI_PlanDialog::OnProgressChanged));
    link(m_category, wxEVT_TEXT, field);
    link(m_reminding, wxEVT_CHECKBOX, wxCommandEventHandler(UI_PlanDialog::OnRemindCheck));
    link(m_remindingDay, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_PlanDialog::OnDateChanged));
    link(m_remindHour, wxEVT_CHOICE, field);
    link(m_remindMinute, wxEVT_CHOICE, field);
    link(m_desc, wxEVT_TEXT, field);
    link(m_repeat, wxEVT_CHECKBOX, wxCommandEventHandler(UI_PlanDialog::OnRepeatCheck));
    for (wxSpinCtrl* s : {m_dailyEvery, m_weeklyEvery}) {
        link(s, wxEVT_SPINCTRL, spin);
        link(s, wxEVT_TEXT, field);
    }
    for (wxCheckBox* c : {m_monday, m_tuesday, m_wednesday, m_thursday, m_friday, m_saturday,
                          m_sunday})
        link(c, wxEVT_CHECKBOX, field);
    for (wxSpinCtrl* s : {m_monthlyEvery1, m_monthlyDay, m_monthlyEvery2}) {
        link(s, wxEVT_SPINCTRL, spin);
        link(s, wxEVT_TEXT, field);
    }
    link(m_monthlySeq, wxEVT_CHOICE, field);
    link(m_monthlyWeekday, wxEVT_CHOICE, field);
    link(m_yearlyMonth1, wxEVT_CHOICE, field);
    link(m_yearlyDay, wxEVT_SPINCTRL, spin);
    link(m_yearlyDay, wxEVT_TEXT, field);
    link(m_yearlyMonth2, wxEVT_CHOICE, field);
    link(m_yearlySeq, wxEVT_CHOICE, field);
    link(m_yearlyWeekday, wxEVT_CHOICE, field);
    link(m_rangeBeginDay, wxEVT_DATE_CHANGED,
         wxDateEventHandler(UI_PlanDialog::OnRangeStartDateChanged));
    link(m_rangeCount, wxEVT_SPINCTRL, spin);
    link(m_rangeCount, wxEVT_TEXT, field);
    link(m_rangeEndDay, wxEVT_DATE_CHANGED, wxDateEventHandler(UI_PlanDialog::OnDateChanged));
    link(m_saveAndNewButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanDialog::OnSaveAndNew));
    link(m_saveButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanDialog::OnSave));
    link(m_saveAndCloseButton, wxEVT_BUTTON,
         wxCommandEventHandler(UI_PlanDialog::OnSaveAndClose));
    link(m_closeButton, wxEVT_BUTTON, wxCommandEventHandler(UI_PlanDialog::OnCloseButton));
}

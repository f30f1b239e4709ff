#include "plans/PlanDialog.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/Database.h"
#include "app/DialogKeys.h"
#include "app/EditorClose.h"
#include "app/Messages.h"
#include "app/SystemSkin.h"

namespace {

// Positions in the choice lists that the behaviour relies on.
const int kStatusNotStarted = 0;
const int kStatusInProgress = 1;
const int kStatusDone = 5;
const int kProgressZero = 0;
const int kProgressFull = 10;
const int kWeeklyPage = 1;
const int kLastHour = 23;
const int kLastMinute = 55;
const int kMinuteStep = 5;

int SelectedNumber(const wxChoice* choice)
{
    long n = 0;
    if (choice->GetSelection() == wxNOT_FOUND || !choice->GetStringSelection().ToLong(&n))
        return 0;
    return int(n);
}

template <class Control>
void SelectText(Control* control, const wxString& text)
{
    const int n = control->FindString(text, true);
    if (n != wxNOT_FOUND)
        control->SetSelection(n);
}

// The position of the chosen item in `list`.  A stored text in neither
// language shows no choice; the next occurrence then follows the list's
// first item, as a new plan would.
int ItemIndex(const wxItemContainerImmutable* control, const ChoiceList& list)
{
    const int selection = control->GetSelection();
    return selection >= 0 && size_t(selection) < list.Count() ? selection : 0;
}

void SelectNumber(wxChoice* choice, int number)
{
    SelectText(choice, wxString::Format("%d", number));
}

int NumberAt(const wxChoice* choice, unsigned n)
{
    long value = 0;
    choice->GetString(n).ToLong(&value);
    return int(value);
}

// Takes out a minute that ShowMinute added: the list offers its own steps.
void DropExtraMinutes(wxChoice* minute)
{
    for (unsigned n = minute->GetCount(); n-- > 0;)
        if (NumberAt(minute, n) % kMinuteStep != 0)
            minute->Delete(n);
}

// "Remind me later" moves a reminder to any minute, which the list (steps of
// five) lacks.  Such a stored minute is shown as an extra item in its place
// among the others, so that a save that leaves it alone writes it back:
// falling back on the hour's start would make the reminder due again at once.
void ShowMinute(wxChoice* minute, int value)
{
    DropExtraMinutes(minute);
    const wxString text = wxString::Format("%d", value);
    if (value % kMinuteStep != 0 && value > 0 && value < 60) {
        unsigned at = 0;
        while (at < minute->GetCount() && NumberAt(minute, at) < value)
            ++at;
        minute->Insert(text, at);
    }
    SelectText(minute, text);
}

void ShowTime(wxChoice* hour, wxChoice* minute, const TimeOfDay& time)
{
    if (!time.IsValid())
        return;
    SelectNumber(hour, time.hour);
    ShowMinute(minute, time.minute);
}

TimeOfDay ReadTime(const wxChoice* hour, const wxChoice* minute)
{
    TimeOfDay time;
    time.hour = SelectedNumber(hour);
    time.minute = SelectedNumber(minute);
    return time;
}

void ShowDay(DatePicker* picker, const wxDateTime& day)
{
    if (day.IsValid())
        picker->SetValue(day);
}

wxDateTime ReadDay(const DatePicker* picker)
{
    const wxDateTime day = picker->GetValue();
    return day.IsValid() ? day.GetDateOnly() : wxInvalidDateTime;
}

} // namespace

PlanDialog::PlanDialog(wxWindow* parent, int isEdit, const wxString& pk, const wxString& parentPk)
    : UI_PlanDialog(parent, wxID_ANY, _(L"计划"), wxDefaultPosition, wxSize(-1, -1),
                    wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER, wxS("wn_plan")),
      m_importantChoice(m_important, PlanTable::ImportanceList()),
      m_urgencyChoice(m_urgency, PlanTable::UrgencyList()),
      m_statusChoice(m_status, PlanTable::StatusList()),
      m_progressChoice(m_progress, PlanTable::ProgressList()),
      m_monthlySeqChoice(m_monthlySeq, PlanTable::OrdinalList()),
      m_monthlyWeekdayChoice(m_monthlyWeekday, PlanTable::DayChoiceList()),
      m_yearlyMonth1Choice(m_yearlyMonth1, PlanTable::MonthList()),
      m_yearlyMonth2Choice(m_yearlyMonth2, PlanTable::MonthList()),
      m_yearlySeqChoice(m_yearlySeq, PlanTable::OrdinalList()),
      m_yearlyWeekdayChoice(m_yearlyWeekday, PlanTable::DayChoiceList()),
      m_isEdit(isEdit), m_pk(pk), m_parentPk(parentPk),
      m_titleLimit(m_title, kTitleLimit), m_descLimit(m_desc, kDescriptionLimit)
{
    ApplySkin();
    ResetForm();
    if (m_isEdit)
        Load();
    // Setting texts from code raises change events; what the form shows now
    // is what is stored.
    m_modified = false;
    m_storedColumns = PlanTable::Columns(ReadForm());
    CloseOnEscape(this);
}

PlanDialog::~PlanDialog() = default;

void PlanDialog::ApplySkin()
{
    PaintSkin({this, m_notebook, m_basicPage, m_repeatPage},
              {m_title,          m_desc,          m_important,    m_urgency,       m_beginDay,
               m_endDay,         m_beginHour,     m_beginMinute,  m_endHour,       m_endMinute,
               m_status,         m_progress,      m_remindingDay, m_remindHour,    m_remindMinute,
               m_category,       m_rangeBeginDay, m_rangeEndDay,  m_rangeCount,    m_dailyEvery,
               m_weeklyEvery,    m_monthlyEvery1, m_monthlyDay,   m_monthlyEvery2, m_monthlySeq,
               m_monthlyWeekday, m_yearlyMonth1,  m_yearlyDay,    m_yearlyMonth2,  m_yearlySeq,
               m_yearlyWeekday,  m_notifyList});
}

void PlanDialog::ResetForm()
{
    // A new plan: nothing stored is shown any more.
    for (StoredChoice* choice :
         {&m_importantChoice, &m_urgencyChoice, &m_statusChoice, &m_progressChoice,
          &m_monthlySeqChoice, &m_monthlyWeekdayChoice, &m_yearlyMonth1Choice,
          &m_yearlyMonth2Choice, &m_yearlySeqChoice, &m_yearlyWeekdayChoice})
        choice->Forget();
    const wxDateTime today = wxDateTime::Today();
    m_notebook->SetSelection(0);
    m_title->SetValue(wxEmptyString);
    m_desc->SetValue(wxEmptyString);
    m_important->SetSelection(0);
    m_urgency->SetSelection(0);
    m_beginDay->SetValue(today);
    m_endDay->SetValue(today);
    for (wxChoice* minute : {m_beginMinute, m_endMinute, m_remindMinute})
        DropExtraMinutes(minute);
    m_beginHour->SetSelection(8);
    m_beginMinute->SetSelection(0);
    m_endHour->SetSelection(9);
    m_endMinute->SetSelection(0);
    m_status->SetSelection(kStatusInProgress);
    m_progress->SetSelection(kProgressZero);
    m_reminding->SetValue(false);
    ShowReminder(false);
    m_remindingDay->SetValue(today);
    m_remindHour->SetSelection(8);
    m_remindMinute->SetSelection(0);
    m_category->SetValue(wxEmptyString);
    m_repeat->SetValue(false);
    ShowRecurrence(false);
    m_patternBook->SetSelection(kWeeklyPage);
    m_rangeBeginDay->SetValue(today);
    m_rangeEndDay->SetValue(today);
    m_rangeCount->SetValue(10);
    m_endAfterCount->SetValue(true);
    m_dailyEvery->SetValue(1);
    m_weeklyEvery->SetValue(1);
    m_monday->SetValue(true);
    for (wxCheckBox* day : {m_tuesday, m_wednesday, m_thursday, m_friday, m_saturday, m_sunday})
        day->SetValue(false);
    m_monthlyByDay->SetValue(true);
    m_monthlyEvery1->SetValue(1);
    m_monthlyDay->SetValue(1);
    m_monthlyEvery2->SetValue(1);
    m_monthlySeq->SetSelection(0);
    m_monthlyWeekday->SetSelection(0);
    m_yearlyByDay->SetValue(true);
    m_yearlyMonth1->SetSelection(0);
    m_yearlyDay->SetValue(1);
    m_yearlyMonth2->SetSelection(0);
    m_yearlySeq->SetSelection(0);
    m_yearlyWeekday->SetSelection(0);
    m_notifyList->SetSelection(0);
    m_notifyList->SetSelection(1);
    m_modified = false;
}

void PlanDialog::Load()
{
    PlanRecord plan;
    bool found = false;
    std::vector<wxString> categories;
    const bool read = RunDatabaseAction([&](wxSQLite3Database& db) {
        found = PlanTable::Load(db, m_pk, &plan);
        categories = PlanTable::Categories(db);
    });
    // A read that failed (already reported) says nothing of the row.
    m_recordGone = read && !found;
    if (found)
        ShowRecord(plan);
    // Only a plan read whole may be written back: a form half filled from
    // the row and half from the defaults would overwrite the rest.
    m_loaded = found;
    m_category->Clear();
    m_category->SetValue(found ? plan.category : wxString());
    for (const wxString& category : categories)
        m_category->Append(category);
}

void PlanDialog::ShowRecord(const PlanRecord& p)
{
    m_titleLimit.Show(p.title);
    m_descLimit.Show(p.desc);
    m_importantChoice.Show(p.important);
    m_urgencyChoice.Show(p.urgency);
    ShowDay(m_beginDay, p.beginDay);
    m_endDay->SetValue(p.endDay.IsValid() ? p.endDay : wxInvalidDateTime);
    ShowTime(m_beginHour, m_beginMinute, p.beginTime);
    ShowTime(m_endHour, m_endMinute, p.endTime);
    // Matched in either language: a plan completed under the other one is
    // completed here too, and completing it again adds no second occurrence.
    m_statusChoice.Show(p.status);
    m_statusAtLoad = m_status->GetSelection();
    m_progressChoice.Show(p.progress);
    m_reminding->SetValue(p.reminding);
    ShowReminder(p.reminding);
    ShowDay(m_remindingDay, p.remindingDay);
    ShowTime(m_remindHour, m_remindMinute, p.remindingTime);
    m_repeat->SetValue(p.repeat);
    ShowRecurrence(p.repeat);
    if (p.repeatType >= 0 && size_t(p.repeatType) < m_patternBook->GetPageCount())
        m_patternBook->SetSelection(p.repeatType);
    ShowDay(m_rangeBeginDay, p.rangeBeginDay);
    ShowDay(m_rangeEndDay, p.rangeEndDay);
    m_rangeCount->SetValue(p.rangeCount);
    // GTK cannot switch a radio button off, only another one on.
    if (p.rangeScopeType == RecurrenceRule::NoEnd)
        m_noEnd->SetValue(true);
    else if (p.rangeScopeType == RecurrenceRule::EndAfterCount)
        m_endAfterCount->SetValue(true);
    else if (p.rangeScopeType == RecurrenceRule::EndByDate)
        m_endByDate->SetValue(true);
    m_dailyEvery->SetValue(p.dailyEvery);
    m_weeklyEvery->SetValue(p.weeklyEvery);
    m_monday->SetValue(p.weekdays[0]);
    if (p.monthlyType == 1)
        m_monthlyByDay->SetValue(true);
    else if (p.monthlyType == 2)
        m_monthlyByWeekday->SetValue(true);
    m_monthlyEvery1->SetValue(p.monthlyEvery1);
    m_monthlyDay->SetValue(p.monthlyDay);
    m_monthlyEvery2->SetValue(p.monthlyEvery2);
    m_monthlySeqChoice.Show(p.monthlySeq);
    m_monthlyWeekdayChoice.Show(p.monthlyWeekday);
    if (p.yearlyType == 1)
        m_yearlyByDay->SetValue(true);
    else if (p.yearlyType == 2)
        m_yearlyByWeekday->SetValue(true);
    m_yearlyMonth1Choice.Show(p.yearlyMonth1);
    m_yearlyDay->SetValue(p.yearlyDay);
    m_yearlyMonth2Choice.Show(p.yearlyMonth2);
    m_yearlySeqChoice.Show(p.yearlySeq);
    m_yearlyWeekdayChoice.Show(p.yearlyWeekday);
    if (p.notifyPopWindow)
        m_notifyList->SetSelection(0);
    if (p.notifyAudio)
        m_notifyList->SetSelection(1);
    wxCheckBox* const days[] = {m_tuesday, m_wednesday, m_thursday, m_friday, m_saturday,
                                m_sunday};
    for (int d = 0; d < 6; ++d)
        days[d]->SetValue(p.weekdays[d + 1]);
    m_rcounted = p.rcounted;
    m_parentPk = p.parent;
}

PlanRecord PlanDialog::ReadForm() const
{
    PlanRecord p;
    p.title = m_title->GetValue();
    p.desc = m_desc->GetValue();
    p.important = m_importantChoice.Value();
    p.urgency = m_urgencyChoice.Value();
    p.beginDay = ReadDay(m_beginDay);
    p.endDay = ReadDay(m_endDay);
    p.beginTime = ReadTime(m_beginHour, m_beginMinute);
    p.endTime = ReadTime(m_endHour, m_endMinute);
    p.status = m_statusChoice.Value();
    p.progress = m_progressChoice.Value();
    p.reminding = m_reminding->GetValue();
    p.remindingDay = ReadDay(m_remindingDay);
    p.remindingTime = ReadTime(m_remindHour, m_remindMinute);
    p.category = m_category->GetValue();
    p.repeat = m_repeat->GetValue();
    p.repeatType = m_patternBook->GetSelection();
    p.rangeBeginDay = ReadDay(m_rangeBeginDay);
    p.rangeEndDay = ReadDay(m_rangeEndDay);
    p.rangeCount = m_rangeCount->GetValue();
    p.rangeScopeType = 0;
    if (m_noEnd->GetValue())
        p.rangeScopeType = RecurrenceRule::NoEnd;
    if (m_endAfterCount->GetValue())
        p.rangeScopeType = RecurrenceRule::EndAfterCount;
    if (m_endByDate->GetValue())
        p.rangeScopeType = RecurrenceRule::EndByDate;
    p.dailyEvery = m_dailyEvery->GetValue();
    p.weeklyEvery = m_weeklyEvery->GetValue();
    const wxCheckBox* const days[] = {m_monday, m_tuesday, m_wednesday, m_thursday,
                                      m_friday, m_saturday, m_sunday};
    for (int d = 0; d < 7; ++d)
        p.weekdays[d] = days[d]->GetValue();
    p.monthlyType = 0;
    if (m_monthlyByDay->GetValue())
        p.monthlyType = 1;
    if (m_monthlyByWeekday->GetValue())
        p.monthlyType = 2;
    p.monthlyEvery1 = m_monthlyEvery1->GetValue();
    p.monthlyDay = m_monthlyDay->GetValue();
    p.monthlyEvery2 = m_monthlyEvery2->GetValue();
    p.monthlySeq = m_monthlySeqChoice.Value();
    p.monthlyWeekday = m_monthlyWeekdayChoice.Value();
    p.yearlyType = 0;
    if (m_yearlyByDay->GetValue())
        p.yearlyType = 1;
    if (m_yearlyByWeekday->GetValue())
        p.yearlyType = 2;
    p.yearlyMonth1 = m_yearlyMonth1Choice.Value();
    p.yearlyDay = m_yearlyDay->GetValue();
    p.yearlyMonth2 = m_yearlyMonth2Choice.Value();
    p.yearlySeq = m_yearlySeqChoice.Value();
    p.yearlyWeekday = m_yearlyWeekdayChoice.Value();
    p.notifyPopWindow = m_notifyList->IsSelected(0);
    p.notifyAudio = m_notifyList->IsSelected(1);
    p.parent = m_parentPk;
    p.rcounted = m_rcounted;
    return p;
}

RecurrenceRule PlanDialog::ReadRule() const
{
    RecurrenceRule r;
    r.kind = m_patternBook->GetSelection();
    r.everyDays = m_dailyEvery->GetValue();
    r.everyWeeks = m_weeklyEvery->GetValue();
    const wxCheckBox* const sundayFirst[] = {m_sunday, m_monday, m_tuesday, m_wednesday,
                                             m_thursday, m_friday, m_saturday};
    for (int d = 0; d < 7; ++d)
        r.weekdays[d] = sundayFirst[d]->GetValue();
    r.monthlyType = m_monthlyByWeekday->GetValue() ? 2 : 1;
    r.everyMonths1 = m_monthlyEvery1->GetValue();
    r.monthDay = m_monthlyDay->GetValue();
    r.everyMonths2 = m_monthlyEvery2->GetValue();
    r.monthlyOrdinal = ItemIndex(m_monthlySeq, PlanTable::OrdinalList()) + 1;
    r.monthlyWeekday = ItemIndex(m_monthlyWeekday, PlanTable::DayChoiceList());
    r.yearlyType = m_yearlyByWeekday->GetValue() ? 2 : 1;
    r.yearlyMonth1 = ItemIndex(m_yearlyMonth1, PlanTable::MonthList()) + 1;
    r.yearlyDay = m_yearlyDay->GetValue();
    r.yearlyMonth2 = ItemIndex(m_yearlyMonth2, PlanTable::MonthList()) + 1;
    r.yearlyOrdinal = ItemIndex(m_yearlySeq, PlanTable::OrdinalList()) + 1;
    r.yearlyWeekday = ItemIndex(m_yearlyWeekday, PlanTable::DayChoiceList());
    r.rangeKind = m_endByDate->GetValue()       ? RecurrenceRule::EndByDate
                  : m_endAfterCount->GetValue() ? RecurrenceRule::EndAfterCount
                                                : RecurrenceRule::NoEnd;
    r.rangeCount = m_rangeCount->GetValue();
    r.rangeBegin = ReadDay(m_rangeBeginDay);
    r.rangeEnd = ReadDay(m_rangeEndDay);
    return r;
}

bool PlanDialog::Save()
{
    TakeTypedDates(this);
    if (m_isEdit && !m_loaded) {
        ShowMessage(_(L"这个计划没有从数据库中读出，不能保存。"));
        return false;
    }
    const PlanRecord plan = ReadForm();
    const RowValues columns = PlanTable::Columns(plan);
    const int status = m_status->GetSelection();
    const bool completesRepeat =
        status == kStatusDone && m_statusAtLoad != kStatusDone && plan.repeat;
    NextOccurrence next;
    if (completesRepeat)
        next = FindNextOccurrence(ReadRule(), plan.beginDay, plan.endDay, plan.remindingDay,
                                  m_rcounted);
    PlanOccurrence occurrence;
    occurrence.beginDay = next.begin;
    occurrence.endDay = next.end;
    occurrence.remindingDay = next.remindingDay;
    occurrence.status = m_status->GetString(kStatusNotStarted);
    occurrence.progress = m_progress->GetString(kProgressZero);
    occurrence.rcounted = next.rcounted;

    // The plan and its next occurrence are stored together or not at all.
    // A plan stored completed without its occurrence would end its chain;
    // and a save that failed must leave the row as this editor last knew
    // it, so that the next save writes every change made since.
    wxString pk = m_pk;
    bool gone = false;
    const bool ok = RunDatabaseAction([&](wxSQLite3Database& db) {
        RunInTransaction(db, [&] {
            if (m_isEdit) {
                // A plan deleted meanwhile stays deleted: its next
                // occurrence would bring it back as a new row.
                gone = PlanTable::Update(db, RowValues::Changed(m_storedColumns, columns), pk) == 0;
                if (gone)
                    return;
            } else {
                pk = PlanTable::Insert(db, plan);
            }
            if (next.exists)
                PlanTable::InsertOccurrence(db, pk, occurrence);
        });
    });
    if (gone) {
        ShowMessage(_(L"这个计划已从数据库中删除，更改没有保存。"));
        return false;
    }
    if (!ok)
        return false;
    // The row exists from here on: saving again updates it.
    m_pk = pk;
    m_isEdit = 1;
    m_loaded = true;
    // A count that stopped the chain stays counted.
    if (completesRepeat)
        m_rcounted = next.rcounted;
    // The saved status is the one the next save compares with, so saving a
    // completed plan again does not insert its next occurrence twice.
    m_statusAtLoad = status;
    m_storedColumns = columns;
    m_modified = false;
    return true;
}

void PlanDialog::CheckDateRange(wxCommandEvent& event)
{
    m_modified = true;
    const int id = event.GetId();
    const wxDateTime begin = ReadDay(m_beginDay);
    if (id == m_beginDay->GetId())
        m_rangeBeginDay->SetValue(begin);
    const wxDateTime end = ReadDay(m_endDay);
    if (!end.IsValid())
        return;

    if (DayNumber(end) != DayNumber(begin)) {
        if (DayNumber(end) < DayNumber(begin)) {
            ShowMessage(_(L"结束日期不应该早于开始日期"));
            if (id == m_beginDay->GetId()) {
                m_endDay->SetValue(begin);
            } else if (id == m_endDay->GetId()) {
                m_beginDay->SetValue(end);
                m_rangeBeginDay->SetValue(end);
            }
        }
        return;
    }

    const int beginHour = SelectedNumber(m_beginHour);
    const int beginTime = beginHour * 60 + SelectedNumber(m_beginMinute);
    const int endTime = SelectedNumber(m_endHour) * 60 + SelectedNumber(m_endMinute);
    if (endTime >= beginTime)
        return;
    ShowMessage(_(L"结束时间应该大于等于开始时间"));
    if (beginHour < kLastHour) {
        m_endHour->SetSelection(m_beginHour->GetSelection() + 1);
    } else {
        // No hour follows 23: the day's last choice is the latest end.
        m_endHour->SetSelection(m_beginHour->GetSelection());
        SelectNumber(m_endMinute, kLastMinute);
    }
}

bool PlanDialog::Complete()
{
    if (!m_loaded || m_status->GetSelection() == kStatusDone)
        return true;
    m_status->SetSelection(kStatusDone);
    m_progress->SetSelection(kProgressFull);
    return Save();
}

bool PlanDialog::ConfirmClose()
{
    TakeTypedDates(this);
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void PlanDialog::ShowReminder(bool show)
{
    m_remindDetailPanel->Show(show);
    m_remindPanel->Layout();
    m_basicPage->Layout();
}

void PlanDialog::ShowRecurrence(bool show)
{
    m_patternPanel->Show(show);
    m_rangePanel->Show(show);
    if (show)
        HoldRecurrence();
    m_repeatPage->Layout();
}

// An editor opened on a plan that does not repeat is made to the measure of
// the form without the recurrence, and the toolkit remembers the sizes of
// the pages and panels around it as they were then: shown in that window,
// the pattern and the range would be cut.  Those sizes are asked anew, and
// the window grows until it holds the recurrence whole, whichever pattern
// is chosen (the pattern book is as large as its largest page).
void PlanDialog::HoldRecurrence()
{
    m_patternPanel->InvalidateBestSize();
    m_rangePanel->InvalidateBestSize();
    const wxSize least = GetSizer()->ComputeFittingWindowSize(this);
    wxSize size = GetSize();
    if (least.x > size.x || least.y > size.y) {
        size.IncTo(least);
        SetSize(size);
    }
}

void PlanDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

void PlanDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void PlanDialog::OnFieldChanged(wxCommandEvent& event)
{
    m_modified = true;
}

void PlanDialog::OnStartDateChanged(wxDateEvent& event)
{
    CheckDateRange(event);
}

void PlanDialog::OnTimeChanged(wxCommandEvent& event)
{
    CheckDateRange(event);
}

void PlanDialog::OnEndDateChanged(wxDateEvent& event)
{
    CheckDateRange(event);
}

// A change of urgency alone is a change like any other: without this the
// close would not ask and the change would be lost.
void PlanDialog::OnUrgencyChanged(wxCommandEvent& event)
{
    m_modified = true;
}

void PlanDialog::OnStatusChanged(wxCommandEvent& event)
{
    if (m_status->GetSelection() == kStatusDone)
        m_progress->SetSelection(kProgressFull);
    else if (m_progress->GetSelection() == kProgressFull)
        m_progress->SetSelection(kProgressZero);
}

void PlanDialog::OnProgressChanged(wxCommandEvent& event)
{
    if (m_progress->GetSelection() == kProgressFull)
        m_status->SetSelection(kStatusDone);
    else if (m_status->GetSelection() == kStatusDone)
        m_status->SetSelection(kStatusInProgress);
}

void PlanDialog::OnRemindCheck(wxCommandEvent& event)
{
    ShowReminder(m_reminding->GetValue());
    m_modified = true;
}

void PlanDialog::OnDateChanged(wxDateEvent& event)
{
    m_modified = true;
}

void PlanDialog::OnRepeatCheck(wxCommandEvent& event)
{
    ShowRecurrence(m_repeat->GetValue());
    m_modified = true;
}

void PlanDialog::OnSpinChanged(wxSpinEvent& event)
{
    m_modified = true;
}

void PlanDialog::OnRangeStartDateChanged(wxDateEvent& event)
{
    const wxDateTime begin = ReadDay(m_beginDay);
    const wxDateTime start = ReadDay(m_rangeBeginDay);
    const wxDateTime end = ReadDay(m_endDay);
    m_beginDay->SetValue(start);
    if (end.IsValid())
        m_endDay->SetValue(DayFromNumber(DayNumber(start) + DayNumber(end) - DayNumber(begin)));
}

void PlanDialog::OnSaveAndNew(wxCommandEvent& event)
{
    if (!Save())
        return;
    ResetForm();
    // The next plan is a new one under the same parent: nothing of the
    // saved plan's recurrence history carries over to it, and the editor is
    // no longer the saved plan's (the reminders window opens that one).
    m_isEdit = 0;
    m_pk.clear();
    m_statusAtLoad = kStatusInProgress;
    m_rcounted = 0;
}

void PlanDialog::OnSave(wxCommandEvent& event)
{
    Save();
}

void PlanDialog::OnSaveAndClose(wxCommandEvent& event)
{
    if (Save())
        EndEditorRun(*this, 0);
}

void PlanDialog::OnCloseButton(wxCommandEvent& event)
{
    ConfirmClose();
}

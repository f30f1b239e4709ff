// The plan editor: defaults of a new plan, the coupling of its fields, the
// date and time checks, loading and saving the plan, and the next occurrence
// of a repeating plan when it is completed.
#pragma once

#include "app/TextLimit.h"
#include "plans/PlanTable.h"
#include "plans/Recurrence.h"
#include "plans/UI_PlanDialog.h"

class PlanDialog : public UI_PlanDialog {
public:
    // isEdit 0: a new plan, a sub-task of `parentPk` when that is not empty.
    // isEdit non-zero: the stored plan `pk`, loaded here.
    PlanDialog(wxWindow* parent, int isEdit, const wxString& pk, const wxString& parentPk);
    ~PlanDialog() override;

    void ApplySkin();
    void ResetForm();
    void CheckDateRange(wxCommandEvent& event);
    bool ConfirmClose();

    // Stores the form: a new plan is inserted; of a stored plan only the
    // fields the user changed since the editor read it (or last saved it)
    // are written, so what another path stored meanwhile (the reminders
    // window clears or puts off the reminder, a second editor saves another
    // field) stays.  For a repeating plan completed since it was loaded, the
    // next occurrence is inserted, copied from the stored row.  Both rows
    // are written or neither.  False when nothing could be stored, the plan
    // deleted meanwhile included (already reported to the user): the form
    // keeps its edits and stays unsaved, and the editor still knows the row
    // as it was before.
    bool Save();

    // Marks the loaded plan done: writes its status and progress (100%), and
    // nothing else of it, with the next occurrence of a repeating plan.  A
    // plan already done, or one that could not be read, is left as it is.
    // False when the save failed.
    bool Complete();

    // False for a stored plan that could not be read, which must never be
    // saved over; the plan pane's complete command asks before saving.
    bool IsLoaded() const { return m_loaded; }
    // True for the editor of a stored plan whose row was not there when it
    // was read: deleted since the list was read (another program on the
    // file).  Such an editor is not run; the list says so and reloads.
    bool RecordGone() const { return m_recordGone; }
    bool IsModified() const { return m_modified; }
    // The key of the plan the editor shows; empty for a new plan not saved
    // yet.  The reminders window finds the editor of a plan by it.
    const wxString& GetPk() const { return m_pk; }

    static int DaysToNextWeekday(int startWeekday, const bool flags[7], int everyWeeks)
    {
        return ::DaysToNextWeekday(startWeekday, flags, everyWeeks);
    }

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnFieldChanged(wxCommandEvent& event) override;
    void OnStartDateChanged(wxDateEvent& event) override;
    void OnTimeChanged(wxCommandEvent& event) override;
    void OnEndDateChanged(wxDateEvent& event) override;
    void OnUrgencyChanged(wxCommandEvent& event) override;
    void OnStatusChanged(wxCommandEvent& event) override;
    void OnProgressChanged(wxCommandEvent& event) override;
    void OnRemindCheck(wxCommandEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnRepeatCheck(wxCommandEvent& event) override;
    void OnSpinChanged(wxSpinEvent& event) override;
    void OnRangeStartDateChanged(wxDateEvent& event) override;
    void OnSaveAndNew(wxCommandEvent& event) override;
    void OnSave(wxCommandEvent& event) override;
    void OnSaveAndClose(wxCommandEvent& event) override;
    void OnCloseButton(wxCommandEvent& event) override;

private:
    void Load();
    void ShowRecord(const PlanRecord& plan);
    PlanRecord ReadForm() const;
    RecurrenceRule ReadRule() const;
    void ShowReminder(bool show);
    void ShowRecurrence(bool show);
    void HoldRecurrence();

    // The lists stored as displayed text: a plan saved under the other UI
    // language is shown by its items, and a field left alone is written back
    // as it was stored.
    StoredChoice m_importantChoice;
    StoredChoice m_urgencyChoice;
    StoredChoice m_statusChoice;
    StoredChoice m_progressChoice;
    StoredChoice m_monthlySeqChoice;
    StoredChoice m_monthlyWeekdayChoice;
    StoredChoice m_yearlyMonth1Choice;
    StoredChoice m_yearlyMonth2Choice;
    StoredChoice m_yearlySeqChoice;
    StoredChoice m_yearlyWeekdayChoice;

    int m_isEdit;
    wxString m_pk;
    wxString m_parentPk;
    int m_rcounted = 0;
    int m_statusAtLoad = 1;
    // The form's values as columns when the plan was read or last saved: a
    // save writes the columns that differ from them.
    RowValues m_storedColumns;
    bool m_modified = false;
    bool m_loaded = false;
    bool m_recordGone = false;
    TextLengthLimit m_titleLimit;
    TextLengthLimit m_descLimit;
};

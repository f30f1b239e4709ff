// Drives controls the way the user's actions reach them on GTK: the control
// takes the new value, then the events the toolkit sends for that action
// follow.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "app/DatePicker.h"

namespace testsupport {

inline void Send(wxWindow* control, wxEvent& event)
{
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

// A read-only combo box: the text changes first, then the choice is reported.
inline void Choose(wxComboBox* combo, int n)
{
    combo->SetSelection(n);
    wxCommandEvent text(wxEVT_TEXT, combo->GetId());
    text.SetString(combo->GetValue());
    Send(combo, text);
    wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
    chosen.SetInt(n);
    Send(combo, chosen);
}

inline void Choose(wxChoice* choice, int n)
{
    choice->SetSelection(n);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(n);
    event.SetString(choice->GetString(n));
    Send(choice, event);
}

inline void Tick(wxCheckBox* box, bool on)
{
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(on);
    Send(box, event);
}

inline void Pick(DatePicker* picker, const wxDateTime& day)
{
    picker->SetValue(day);
    wxDateEvent event(picker, day, wxEVT_DATE_CHANGED);
    Send(picker, event);
}

inline void SpinTo(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent spun(wxEVT_SPINCTRL, spin->GetId());
    spun.SetPosition(value);
    Send(spin, spun);
    wxCommandEvent text(wxEVT_TEXT, spin->GetId());
    text.SetString(wxString::Format("%d", value));
    Send(spin, text);
}

inline void Select(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetInt(1);
    Send(radio, event);
}

inline void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    Send(button, event);
}

// Escape as the toolkit reports it: to the window with the focus first (the
// dialog itself when the focus lies elsewhere), on up to the dialog.
inline void PressEscape(wxDialog& dialog)
{
    wxWindow* focus = wxWindow::FindFocus();
    wxWindow* target = focus && wxGetTopLevelParent(focus) == &dialog ? focus : &dialog;
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(target);
    key.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    target->GetEventHandler()->ProcessEvent(key);
}

} // namespace testsupport

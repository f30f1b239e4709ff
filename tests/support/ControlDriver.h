// Drives controls the way the user's actions reach them on GTK: the control
// takes the new value, then the events the toolkit sends for that action
// follow.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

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
#include "tests/support/GuiTest.h"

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

// A key as the display delivers it: a press and a release handed to GTK for
// the top-level window `top`, which passes them to the widget holding the
// window's focus, and to none at all when that widget was disabled under it
// (the toolkit's key events, Escape's char hook included, then never come).
// PressEscape starts from the toolkit's idea of the focus and cannot show
// that.  `keyval` is GDK's name of the key (0xff1b Escape, 0xff0d Return,
// 0xff52 Up, 0xff54 Down); the hardware keycode is the one the display's
// keymap gives it.  GTK's calls are looked up at run time, as in LaidOut; the
// event's fields are GTK 3's GdkEventKey.  The key waits until the window
// manager has shown `top`: a window whose show it still holds up (a dialog
// just opened, on a loaded machine) passes its keys to no widget.
inline void TypeKey(wxWindow* top, unsigned keyval)
{
    if (!WaitUntil([&] { return WindowSettled(top); })) {
        ADD_FAILURE() << "the window was never shown";
        return;
    }
    struct KeyEvent {
        int type;
        void* window;
        signed char sendEvent;
        unsigned time;
        unsigned state;
        unsigned keyval;
        int length;
        char* string;
        unsigned short hardwareKeycode;
        unsigned char group;
        unsigned isModifier : 1;
    };
    struct KeymapKey {
        unsigned keycode;
        int group;
        int level;
    };
    using New = KeyEvent* (*)(int);
    using Free = void (*)(KeyEvent*);
    using Dispatch = void (*)(KeyEvent*);
    using WidgetWindow = void* (*)(void*);
    using Ref = void* (*)(void*);
    using NoArgs = void* (*)();
    using OneArg = void* (*)(void*);
    using SetDevice = void (*)(KeyEvent*, void*);
    using Entries = int (*)(void*, unsigned, KeymapKey**, int*);
    using GFree = void (*)(void*);
    static const auto newEvent = reinterpret_cast<New>(dlsym(RTLD_DEFAULT, "gdk_event_new"));
    static const auto freeEvent = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "gdk_event_free"));
    static const auto dispatch = reinterpret_cast<Dispatch>(dlsym(RTLD_DEFAULT, "gtk_main_do_event"));
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto ref = reinterpret_cast<Ref>(dlsym(RTLD_DEFAULT, "g_object_ref"));
    static const auto display = reinterpret_cast<NoArgs>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto seat = reinterpret_cast<OneArg>(dlsym(RTLD_DEFAULT, "gdk_display_get_default_seat"));
    static const auto keyboard = reinterpret_cast<OneArg>(dlsym(RTLD_DEFAULT, "gdk_seat_get_keyboard"));
    static const auto setDevice = reinterpret_cast<SetDevice>(dlsym(RTLD_DEFAULT, "gdk_event_set_device"));
    static const auto keymapFor = reinterpret_cast<OneArg>(dlsym(RTLD_DEFAULT, "gdk_keymap_get_for_display"));
    static const auto entries = reinterpret_cast<Entries>(dlsym(RTLD_DEFAULT, "gdk_keymap_get_entries_for_keyval"));
    static const auto gFree = reinterpret_cast<GFree>(dlsym(RTLD_DEFAULT, "g_free"));
    if (!newEvent || !freeEvent || !dispatch || !widgetWindow || !ref || !display || !seat ||
        !keyboard || !setDevice || !keymapFor || !entries || !gFree) {
        ADD_FAILURE() << "GTK's calls not found";
        return;
    }
    void* window = widgetWindow(top->GetHandle());
    if (!window) {
        ADD_FAILURE() << "the window is not realized";
        return;
    }
    KeymapKey* keys = nullptr;
    int count = 0;
    if (!entries(keymapFor(display()), keyval, &keys, &count) || count < 1) {
        ADD_FAILURE() << "no key on the display's keymap gives " << std::hex << keyval;
        return;
    }
    const auto keycode = static_cast<unsigned short>(keys[0].keycode);
    gFree(keys);
    const int kKeyPress = 8, kKeyRelease = 9;
    for (int type : {kKeyPress, kKeyRelease}) {
        KeyEvent* event = newEvent(type);
        event->window = ref(window);  // the event's own reference, dropped by free
        event->keyval = keyval;
        event->hardwareKeycode = keycode;
        setDevice(event, keyboard(seat(display())));
        dispatch(event);
        freeEvent(event);
    }
}

inline void TypeEscape(wxWindow* top)
{
    TypeKey(top, 0xff1b);
}

} // namespace testsupport

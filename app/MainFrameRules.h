// The main window's rules that need no window: which pane the settings name
// as the first one, the status bar's texts for a day, and what a toolbar
// style setting does to the toolbar.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// The four panes by the command that shows them.  Pane names are ours and
// never translated; captions and title labels are the user's texts.
struct PaneEntry {
    int id;
    const char* name;
    const wchar_t* caption;
    const wchar_t* titleLabel;
};
extern const PaneEntry kPanes[4];

// The command id (1000, 1001, 1003 or 1004) of the pane that the setting
// `homepage` names; the memo pane for anything else, an empty text included.
int HomePaneId(const wxString& homePage);

// The four fields of the status bar: the welcome text, the Gregorian date,
// the lunar date and the weekday of `day`.
struct StatusBarTexts {
    wxString welcome;
    wxString solar;
    wxString lunar;
    wxString weekday;
};
StatusBarTexts MakeStatusBarTexts(const wxDateTime& day);

// What the setting `toolbarstyle` (the id of a style's radio item) does.
struct ToolbarStyle {
    enum Visibility { Show, Hide, Unchanged } visibility;
    long windowStyle;
};
ToolbarStyle ToolbarStyleFor(int setting);

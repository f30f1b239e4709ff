// A frame holding tree-list controls built the way the panes build theirs,
// a recorder of the events they send, and helpers that drive them with
// synthesised mouse and key events.
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listbase.h>
#include <wx/weakref.h>

#include "tests/support/GuiTest.h"
#include "treelist/wxTreeListCtrl"

namespace treelisttest {

struct Seen {
    wxEventType type;
    wxTreeItemId item;
    wxTreeItemId old;
    int intValue = 0;
    wxString label;
    bool cancelled = false;
    wxPoint point;
    int column = 0;  // list (header) events
    int keyCode = 0;
};

// Short names of the events, for readable expectations.
std::string Name(wxEventType type);

// Records every tree and column event the control sends.  By default each
// handler skips, as if nobody handled the event; `handled` lists the types a
// handler processes, `veto` those it vetoes (and so processes), `hook` runs for every event.
class EventLog {
public:
    explicit EventLog(wxTreeListCtrl* ctrl);
    ~EventLog();

    std::vector<Seen> events;
    std::set<wxEventType> handled;
    std::set<wxEventType> veto;
    std::function<void(wxEvent&)> hook;

    // The names of the recorded events, in order, separated by blanks;
    // `only` restricts them to some types.
    std::string Names(const std::set<wxEventType>& only = {}) const;
    std::vector<Seen> Of(wxEventType type) const;
    void Clear() { events.clear(); }

private:
    void OnTree(wxTreeEvent& event);
    void OnList(wxListEvent& event);

    // The control may go first (a test destroys it): then nothing is unbound.
    wxWeakRef<wxTreeListCtrl> m_ctrl;
};

extern const std::vector<wxEventType> kTreeEvents;
extern const std::vector<wxEventType> kListEvents;

class TreeListFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Built as every pane builds its list: created with buttons and lines at
    // root, restyled, line spacing 5, the columns added with their titles
    // and then given their widths, column 0 centred, the main column set.
    wxTreeListCtrl* MakeList(long style, const std::vector<int>& widths, int mainColumn,
                             wxTreeListCtrl* list = nullptr);
    // One row per entry under `parent`; column c of row r gets texts[r][c].
    std::vector<wxTreeItemId> AddRows(wxTreeListCtrl* list, const wxTreeItemId& parent,
                                      const std::vector<std::vector<wxString>>& texts);
    // Runs idle processing so that the deferred layout happens.
    static void Idle() { testsupport::Flush(); }
    // Where the frame goes on the screen.
    virtual wxRect FrameRect() const { return wxRect(0, 0, 900, 600); }

    wxFrame* m_frame = nullptr;
};

// Runs the event loop for a while (timers, focus changes).
void RunFor(int milliseconds);

// Mouse and keys, sent to a window's event handler as the toolkit would.
enum Modifier { None = 0, Shift = 1, Ctrl = 2 };
void Mouse(wxWindow* win, wxEventType type, const wxPoint& pos, int modifiers = None,
           bool leftHeld = false, bool rightHeld = false);
void Key(wxWindow* win, int code, int modifiers = None);

// The centre of an item's row in the tree window, in its client coordinates,
// shifted right to `x` (unscrolled) when given.
wxPoint RowPoint(wxTreeListCtrl* list, const wxTreeItemId& item, int x = -1);

// Repaints the window and waits until its paint handler has run: GTK 3
// paints at the next frame, not when asked.
void PaintNow(wxWindow* win);
// The rows as the tree window paints them, drawn into a bitmap by its own
// paint code with the state it has now (focus included).
wxImage Render(wxTreeListCtrl* list);
// The window's client area as the toolkit paints it on an expose: GTK's draw
// signal of its widget, into an image filled with `under` first.  The toolkit turns the
// signal into paint events for the window and each of its children, as on
// the screen; unlike the screen, no other window that covers it meanwhile
// shows in the image.
wxImage ToolkitPaint(wxWindow* win, const wxColour& under);
// Paints the control and saves what the screen shows of it as
// screenshots/<name>.png in the working folder.
void SaveScreenshot(wxTreeListCtrl* list, const wxString& name);

} // namespace treelisttest

inline void PrintTo(const wxColour& c, std::ostream* os)
{
    *os << "rgb(" << int(c.Red()) << "," << int(c.Green()) << "," << int(c.Blue()) << ")";
}

// A window connects each control's event to one of its own handlers when it
// is built and disconnects exactly the same list when it goes.  Writing the
// list once and walking it both ways keeps the two from drifting apart:
//
//     void UI_Window::ConnectEvents(bool connect)
//     {
//         const EventLinks link(this, connect);
//         link(m_okButton, wxEVT_BUTTON, wxCommandEventHandler(UI_Window::OnOk));
//         link(this, wxID_UNDO, wxEVT_MENU, wxCommandEventHandler(UI_Window::OnUndo));
//     }
#pragma once

#include <wx/event.h>

class EventLinks {
public:
    EventLinks(wxEvtHandler* sink, bool connect) : m_sink(sink), m_connect(connect) {}

    void operator()(wxEvtHandler* source, wxEventType type, wxObjectEventFunction handler) const
    {
        (*this)(source, wxID_ANY, type, handler);
    }

    // Only the events of window or command `id` (a tool's clicks reach its
    // dialog through the parent chain with the tool's id).
    void operator()(wxEvtHandler* source, int id, wxEventType type,
                    wxObjectEventFunction handler) const
    {
        if (m_connect)
            source->Connect(id, id, type, handler, nullptr, m_sink);
        else
            source->Disconnect(id, id, type, handler, nullptr, m_sink);
    }

private:
    wxEvtHandler* m_sink;
    bool m_connect;
};

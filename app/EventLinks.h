// A window connects each control's event to one of its own handlers when it
// is built and disconnects exactly the same list when it goes.  Writing the
// list once and walking it both ways keeps the two from drifting apart:
//
//     void UI_Window::ConnectEvents(bool connect)
//     {
//         const EventLinks link(this, connect);
//         link(m_okButton, wxEVT_BUTTON, wxCommandEventHandler(UI_Window::OnOk));
//     }
#pragma once

#include <wx/event.h>

class EventLinks {
public:
    EventLinks(wxEvtHandler* sink, bool connect) : m_sink(sink), m_connect(connect) {}

    void operator()(wxEvtHandler* source, wxEventType type, wxObjectEventFunction handler) const
    {
        if (m_connect)
            source->Connect(wxID_ANY, wxID_ANY, type, handler, nullptr, m_sink);
        else
            source->Disconnect(wxID_ANY, wxID_ANY, type, handler, nullptr, m_sink);
    }

private:
    wxEvtHandler* m_sink;
    bool m_connect;
};

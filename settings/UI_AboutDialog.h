// Layout of the about box: the picture, and under it, behind an indent, the
// product's identity, a link and a last line.
#pragma once

#include <wx/dialog.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

class UI_AboutDialog : public wxDialog {
public:
    UI_AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style, const wxString& name);
    ~UI_AboutDialog() override;

protected:
    virtual void OnPictureRightUp(wxMouseEvent& event) { event.Skip(); }
    virtual void OnWebLink(wxHyperlinkEvent& event) { event.Skip(); }

    wxPanel* m_picturePanel;
    wxStaticBitmap* m_picture;
    wxPanel* m_infoPanel;
    wxPanel* m_indentPanel;
    wxPanel* m_textPanel;
    wxStaticText* m_productLabel;
    wxStaticText* m_buildLabel;
    wxStaticText* m_buildDateLabel;
    wxStaticText* m_blankLabel;
    wxHyperlinkCtrl* m_webLink;
    wxStaticText* m_footerLabel;

private:
    // Connects (or disconnects) the controls' events to the handlers.
    void ConnectEvents(bool connect);
};

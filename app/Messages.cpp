#include "app/Messages.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

wxString MessageCaption()
{
    return _(L"禄麦助理提醒您");
}

void ShowMessage(const wxString& text, wxWindow* parent)
{
    wxMessageBox(text, MessageCaption(), wxOK | wxCENTRE, parent);
}

int AskYesNoCancel(const wxString& text, wxWindow* parent)
{
    return wxMessageBox(text, MessageCaption(), wxYES_NO | wxCANCEL | wxCENTRE, parent);
}

bool AskYesNo(const wxString& text, wxWindow* parent)
{
    return wxMessageBox(text, MessageCaption(), wxYES_NO, parent) == wxYES;
}

void KeepToolkitLogOffScreen()
{
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

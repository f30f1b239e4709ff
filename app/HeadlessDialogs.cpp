#include "app/HeadlessDialogs.h"

#include <cstdio>
#include <cstdlib>

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

namespace {

wxString OneLine(wxString text)
{
    text.Replace(wxS("\t"), wxS(" "));
    text.Replace(wxS("\n"), wxS("\\n"));
    return text;
}

class HeadlessHook : public wxModalDialogHook {
public:
    explicit HeadlessHook(const wxArrayString& shown) : m_shown(shown) {}

protected:
    int Enter(wxDialog* dialog) override
    {
        wxString message;
        int answer = wxID_CANCEL;
        wxString title = dialog->GetTitle();
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            message = box->GetMessage();
            title = box->GetCaption();
            const long style = box->GetMessageDialogStyle();
            if (style & wxCANCEL)
                answer = wxID_CANCEL;
            else if (style & wxYES_NO)
                answer = wxID_NO;
            else
                answer = wxID_OK;
        }
        ReportHeadless(wxS("dialog\t") + OneLine(dialog->GetName()) + wxS("\t") + OneLine(title) +
                       wxS("\t") + OneLine(message));
        if (!dynamic_cast<wxMessageDialogBase*>(dialog) && m_shown.Index(dialog->GetName()) != wxNOT_FOUND)
            return wxID_NONE;  // shown after all
        return answer;
    }

private:
    wxArrayString m_shown;
};

HeadlessHook* g_hook = nullptr;

} // namespace

void InstallHeadlessDialogs()
{
    const char* flag = std::getenv("RAZ_HEADLESS_DIALOGS");
    if (g_hook || flag == nullptr || *flag == '\0')
        return;
    const char* shown = std::getenv("RAZ_HEADLESS_SHOW");
    g_hook = new HeadlessHook(wxSplit(wxString::FromUTF8(shown ? shown : ""), ',', '\0'));
    g_hook->Register();
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

void RemoveHeadlessDialogs()
{
    delete g_hook;
    g_hook = nullptr;
}

void ReportHeadless(const wxString& line)
{
    if (!g_hook)
        return;
    std::fprintf(stderr, "%s\n", static_cast<const char*>(line.utf8_str()));
    std::fflush(stderr);
}

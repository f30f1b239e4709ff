#include "app/HelpSystem.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/Messages.h"

HelpSystem::HelpSystem(wxWindow* parent, const wxString& book) : m_parent(parent), m_book(book) {}

HelpSystem::~HelpSystem()
{
    // Closing the viewer through its close event lets the controller forget
    // the window first; deleting the controller with the window still open
    // would leave the window pointing at it.
    if (wxFrame* frame = Window())
        frame->Close(true);
}

wxString HelpSystem::BookFile()
{
    return wxString(L"help/razuzaza.hhp");
}

wxString HelpSystem::StartPageUrl()
{
    wxFileName page(wxString(L"help/index.html"));
    page.MakeAbsolute();
    return wxFileSystem::FileNameToURL(page);
}

bool HelpSystem::Load()
{
    if (m_controller)
        return true;
    wxFileName book(m_book);
    book.MakeAbsolute();
    bool loaded = false;
    auto controller = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, m_parent);
    if (book.FileExists()) {
        // The viewer's own complaints would come as log boxes on top of ours.
        wxLogNull quiet;
        loaded = controller->AddBook(book);
    }
    if (!loaded) {
        ShowMessage(_(L"不能打开帮助文件：") + book.GetFullPath());
        return false;
    }
    controller->SetTitleFormat(_(L"禄麦助理帮助 - %s"));
    m_controller = std::move(controller);
    return true;
}

bool HelpSystem::ShowContents()
{
    return Load() && m_controller->DisplayContents();
}

bool HelpSystem::ShowSection(const wxString& section)
{
    return Load() && m_controller->Display(section);
}

bool HelpSystem::ShowLicence()
{
    // The section is named in the help book, which is written in Chinese
    // whatever the interface language.
    return ShowSection(wxString(L"许可协议"));
}

wxFrame* HelpSystem::Window() const
{
    return m_controller ? m_controller->GetFrame() : nullptr;
}

wxString HelpSystem::CurrentPage() const
{
    if (!m_controller || !m_controller->GetHelpWindow())
        return wxString();
    wxHtmlWindow* html = m_controller->GetHelpWindow()->GetHtmlWindow();
    return html ? html->GetOpenedPage() : wxString();
}

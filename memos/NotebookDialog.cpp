#include "memos/NotebookDialog.h"

#include <wx/intl.h>

#include "app/EditorClose.h"
#include "app/GlobalConfig.h"

NotebookDialog::NotebookDialog(wxWindow* parent, int isEdit, const wxString& pk)
    : UI_NotebookDialog(parent, wxID_ANY, _(L"记事"), wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                        wxString(L"wn_notebook")),
      m_isEdit(isEdit), m_pk(pk)
{
    ApplySkin();
}

void NotebookDialog::ApplySkin()
{
    SetBackgroundColour(*GlobalConfig::m_systemSkin->m_bgColour);
}

bool NotebookDialog::Save()
{
    // Nothing to write until the editor has its fields.
    m_modified = false;
    return true;
}

bool NotebookDialog::ConfirmClose()
{
    return ConfirmEditorClose(*this, m_modified, [this] { return Save(); });
}

void NotebookDialog::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto())
        event.Veto();
}

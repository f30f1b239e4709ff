#include "settings/SettingForms.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/FormParts.h"

using form::Grid;
using form::Finish;

UI_PwdDialog::UI_PwdDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{}

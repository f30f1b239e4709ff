#include "app/IconResource.h"

#include "app/res/contact.xpm"
#include "app/res/finance.xpm"
#include "app/res/lumak.xpm"
#include "app/res/memo.xpm"
#include "app/res/plan.xpm"

namespace {

const char* const* FindPicture(const wxString& name)
{
    const struct {
        const char* name;
        const char* const* xpm;
    } pictures[] = {
        {"lumak", lumak_xpm}, {"memo", memo_xpm},       {"plan", plan_xpm},
        {"contact", contact_xpm}, {"finance", finance_xpm},
    };
    for (const auto& picture : pictures)
        if (name == picture.name)
            return picture.xpm;
    return nullptr;
}

} // namespace

wxIcon LoadIconResource(const wxString& name)
{
    const char* const* xpm = FindPicture(name);
    return xpm ? wxIcon(xpm) : wxIcon();
}

wxBitmap LoadBitmapResource(const wxString& name)
{
    const char* const* xpm = FindPicture(name);
    return xpm ? wxBitmap(xpm) : wxBitmap();
}

#include "app/ChoiceText.h"

#include <memory>

#include <wx/ctrlsub.h>
#include <wx/textentry.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/wxsqlite3.h>

namespace {

// Under the Chinese UI no catalog is loaded, yet a record saved under the
// English UI holds English texts: the English catalog is loaded apart from
// the UI's own translations, for these lookups alone.
wxString English(const wxString& source)
{
    static std::unique_ptr<wxTranslations> english;
    static bool loaded = false;
    if (!english) {
        english.reset(new wxTranslations);
        english->SetLanguage(wxLANGUAGE_ENGLISH);
    }
    if (!loaded) {
        wxLogNull quiet;
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxS("lang"));
        loaded = english->AddCatalog(wxS("messages"), wxLANGUAGE_CHINESE_SIMPLIFIED);
    }
    if (const wxString* text = english->GetTranslatedString(source, wxS("messages")))
        return *text;
    return source;
}

} // namespace

ChoiceList::ChoiceList(std::initializer_list<const wchar_t*> sources)
{
    for (const wchar_t* source : sources)
        m_sources.emplace_back(source);
}

ChoiceList::ChoiceList(const wxArrayString& sources) : m_sources(sources.begin(), sources.end()) {}

wxArrayString ChoiceList::Displayed() const
{
    wxArrayString items;
    for (size_t i = 0; i < m_sources.size(); ++i)
        items.Add(Displayed(i));
    return items;
}

wxString ChoiceList::Displayed(size_t index) const
{
    return wxGetTranslation(m_sources[index]);
}

wxArrayString ChoiceList::Forms(size_t index) const
{
    wxArrayString forms;
    for (const wxString& form : {Displayed(index), m_sources[index], English(m_sources[index])})
        if (forms.Index(form) == wxNOT_FOUND)
            forms.Add(form);
    return forms;
}

wxArrayString ChoiceList::SearchForms(const wxString& text) const
{
    const int index = Find(text);
    return index == wxNOT_FOUND ? wxArrayString(1, &text) : Forms(size_t(index));
}

int ChoiceList::Find(const wxString& text) const
{
    // The current language first: where a text is an item in one language
    // and another item in the other, what the user sees wins.
    for (size_t i = 0; i < m_sources.size(); ++i)
        if (Displayed(i) == text)
            return int(i);
    for (size_t i = 0; i < m_sources.size(); ++i)
        if (m_sources[i] == text || English(m_sources[i]) == text)
            return int(i);
    return wxNOT_FOUND;
}

StoredChoice::StoredChoice(wxItemContainer* control, const ChoiceList& list)
    : m_control(control), m_list(list)
{
}

void StoredChoice::Show(const wxString& stored)
{
    Forget();
    const int index = m_list.Find(stored);
    m_control->SetSelection(index);
    // A GTK combo box keeps showing the text of its last item when its
    // selection is taken away.
    if (index == wxNOT_FOUND)
        if (auto* text = dynamic_cast<wxTextEntry*>(m_control))
            text->ChangeValue(wxString());
    m_stored = stored;
    m_shown = true;
    m_shownIndex = index;
}

wxString StoredChoice::Value() const
{
    const int selection = m_control->GetSelection();
    if (m_shown && selection == m_shownIndex)
        return m_stored;
    return selection == wxNOT_FOUND ? wxString() : m_control->GetString(selection);
}

void StoredChoice::Forget()
{
    m_stored.clear();
    m_shown = false;
    m_shownIndex = wxNOT_FOUND;
}

wxArrayString CategoryChoices(wxSQLite3Database& db, const wxString& distinctQuery,
                              const ChoiceList& defaults)
{
    wxArrayString choices = defaults.Displayed();
    wxSQLite3Statement st = db.PrepareStatement(distinctQuery);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        const wxString value = rs.GetAsString(0);
        if (!value.empty() && defaults.Find(value) == wxNOT_FOUND)
            choices.Add(value);
    }
    rs.Finalize();
    st.Finalize();
    return choices;
}

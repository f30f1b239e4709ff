// Values picked from a fixed list are stored as the text the user saw, so a
// record saved under one UI language is read under the other.  These helpers
// know each item in both languages: a stored text is matched whichever
// language wrote it, and a field the user left alone is written back exactly
// as it was stored.
//
//     const ChoiceList kImportance{L"重要", L"不重要"};
//     StoredChoice importance(m_importantCombo, kImportance);  // combo built from Displayed()
//     importance.Show(row.important);                          // on load
//     row.important = importance.Value();                      // on save
#pragma once

#include <initializer_list>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxItemContainer;
class wxSQLite3Database;

// One fixed list, given by its untranslated (Chinese) texts in display order.
class ChoiceList {
public:
    ChoiceList(std::initializer_list<const wchar_t*> sources);
    explicit ChoiceList(const wxArrayString& sources);

    size_t Count() const { return m_sources.size(); }
    // The items as the current UI language shows them.
    wxArrayString Displayed() const;
    wxString Displayed(size_t index) const;
    // The index of `text` in the list, in either language (exact,
    // case-sensitive), or wxNOT_FOUND.
    int Find(const wxString& text) const;
    // Every form in which item `index` may be stored: the current language's
    // first, then the others, each once.
    wxArrayString Forms(size_t index) const;
    // What a search for `text` looks for: every form of the item it names in
    // either language, or `text` alone when it names none.
    wxArrayString SearchForms(const wxString& text) const;

private:
    std::vector<wxString> m_sources;
};

// A read-only wxChoice or wxComboBox whose items are a ChoiceList's
// Displayed(), plus the text it showed when a record was loaded.
class StoredChoice {
public:
    StoredChoice(wxItemContainer* control, const ChoiceList& list);

    // Selects the item that `stored` names in either language.  A text that
    // names none (the empty text of a NULL column included) shows no choice:
    // the control must not claim a value the record does not hold.
    void Show(const wxString& stored);
    // The text to store: the stored text as it was while the selection is
    // the one Show made (no choice included), otherwise the selected item's
    // displayed text (the empty text when nothing is selected).
    wxString Value() const;
    // Forgets the stored text (a new record begins): Value() gives the
    // displayed selection from now on.
    void Forget();

private:
    wxItemContainer* m_control;
    ChoiceList m_list;
    wxString m_stored;
    bool m_shown = false;   // a stored text was shown and is remembered
    int m_shownIndex = -1;  // what Show selected; wxNOT_FOUND: no choice
};

// The category lists of the record editors and panes: the defaults in the UI
// language, then the non-empty values `distinctQuery` returns (a query of
// one column, with its own limit), in the database's order, leaving out
// those that are a default in either language.
wxArrayString CategoryChoices(wxSQLite3Database& db, const wxString& distinctQuery,
                              const ChoiceList& defaults);

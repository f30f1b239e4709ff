// The English catalog is merged from one file per subsystem, the first
// translation of a text winning: the same text given two translations in two
// files shows one of them in both places.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "app/GlobalConfig.h"
#include "calendar/LunarCalendar.h"
#include "plans/PlanTable.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramFolder.h"

namespace {

// The quoted text of a catalog line: `msgid "..."` or a continuation `"..."`.
std::string Quoted(const std::string& line)
{
    const size_t first = line.find('"');
    const size_t last = line.rfind('"');
    return first == std::string::npos || last == first ? std::string()
                                                       : line.substr(first + 1, last - first - 1);
}

struct Entry {
    std::string context, id, text;
};

// Every translated entry of one catalog file, in order.
std::vector<Entry> ReadCatalog(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString all;
    EXPECT_TRUE(file.ReadAll(&all, wxConvUTF8)) << path;
    std::vector<Entry> entries;
    Entry entry;
    std::string* part = nullptr;
    auto finish = [&] {
        if (!entry.id.empty())
            entries.push_back(entry);
        entry = Entry();
        part = nullptr;
    };
    for (const wxString& wline : wxStringTokenize(all, "\n", wxTOKEN_RET_EMPTY_ALL)) {
        const std::string line = wline.utf8_string();
        if (line.rfind("msgctxt ", 0) == 0) {
            finish();
            part = &entry.context;
        } else if (line.rfind("msgid ", 0) == 0) {
            if (!entry.id.empty() || !entry.text.empty())
                finish();
            part = &entry.id;
        } else if (line.rfind("msgstr ", 0) == 0) {
            part = &entry.text;
        } else if (line.rfind("\"", 0) != 0) {
            if (part == &entry.text)
                finish();
            continue;
        }
        *part += Quoted(line);
    }
    finish();
    return entries;
}

} // namespace

TEST(Catalog, NoTextHasTwoTranslations)
{
    const wxString folder = wxString(RAZ_SOURCE_DIR) + "/data/lang/en";
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.po", wxDIR_FILES);
    ASSERT_GT(files.size(), 5u);
    // (context, text) -> translation -> the files giving it
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::set<std::string>>> seen;
    for (const wxString& path : files)
        for (const Entry& e : ReadCatalog(path))
            seen[{e.context, e.id}][e.text].insert(wxFileName(path).GetFullName().utf8_string());
    for (const auto& [key, translations] : seen) {
        if (translations.size() < 2)
            continue;
        std::string list;
        for (const auto& [text, where] : translations)
            for (const std::string& file : where)
                list += "\n  " + file + ": \"" + text + "\"";
        ADD_FAILURE() << "\"" << key.second << "\"" << (key.first.empty() ? "" : " in " + key.first)
                      << " is translated apart:" << list;
    }
}

// The lunar calendar's month names and the plan editor's Gregorian months
// are the same Chinese texts.
TEST(Catalog, LunarAndGregorianMonthsKeepTheirOwnEnglishNames)
{
    testsupport::ProgramFolder folder;
    ASSERT_TRUE(GlobalConfig::LoadConfig());
    GlobalConfig::SetLanguage(kLangEnglish);
    EXPECT_EQ(FormatLunarMonth(2, 0), "Second Month");
    EXPECT_EQ(FormatLunarMonth(12, 1).EndsWith("Twelfth Month"), true);
    EXPECT_EQ(PlanTable::MonthList().Displayed(1), "February");
    EXPECT_EQ(PlanTable::MonthList().Displayed(11), "December");
    GlobalConfig::ReleaseGlobals();
}

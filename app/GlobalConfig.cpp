#include "app/GlobalConfig.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include "app/ConfigTable.h"
#include "app/Database.h"
#include "app/Messages.h"
#include "app/SafeFile.h"
#include "app/Utf8Check.h"

// Settings keys, file names and the catalog name are never translated.
wxString GlobalConfig::m_configFile = wxS("razuzaza.ini");
bool GlobalConfig::m_needLogin = false;
wxLocale* GlobalConfig::m_locale = nullptr;
SystemSkin* GlobalConfig::m_systemSkin = nullptr;
bool GlobalConfig::m_autoBackupDb = false;
bool GlobalConfig::m_sysStartup = false;
bool GlobalConfig::m_sysTray = false;
bool GlobalConfig::m_sysService = false;
int GlobalConfig::m_toolbarStyle = 0;
bool GlobalConfig::m_statusBar = false;
bool GlobalConfig::m_showTips = true;
wxString GlobalConfig::m_homePage;
wxString GlobalConfig::m_remindingFile;
wxString GlobalConfig::m_autoBackupDbTime;
int GlobalConfig::m_lang = 0;
int GlobalConfig::m_numOfBkFiles = 10;

int ToolkitLanguage(int storedLanguage)
{
    switch (storedLanguage) {
    case kLangChineseSimplified:
        return wxLANGUAGE_CHINESE_SIMPLIFIED;
    case kLangEnglish:
        return wxLANGUAGE_ENGLISH;
    default:
        return wxLANGUAGE_CHINESE;
    }
}

namespace {

bool IsStoredLanguage(long value)
{
    return value == kLangChinese || value == kLangChineseSimplified || value == kLangEnglish;
}

wxString InvalidSettingsFileText()
{
    return _(L"无效的配置文件!");
}

// The settings file as parsed.  A line that is not valid UTF-8 (a hand edit
// in another encoding, an overlong form, a code point beyond Unicode, a zero
// byte) is unreadable: the parser sees a comment standing in for it, so its
// key takes its default, and the save puts the line's own bytes back where
// the comment stands.  Decoding the whole file in another
// encoding instead would garble every other line, and the next save would
// store the garbled values as the user's.
struct SettingsFile {
    std::unique_ptr<wxFileConfig> config;
    // The stand-in comment of unreadable line i is marker + i.
    wxString marker;
    std::vector<std::string> unreadableLines;
    // For each unreadable line, the top-level key it seems to set (the
    // readable text before its "="), or empty.
    std::vector<wxString> unreadableKeys;

    // An unreadable line sets this key and no readable line does.
    bool KeyUnreadable(const wxString& key) const
    {
        return !config->HasEntry(key) &&
               std::find(unreadableKeys.begin(), unreadableKeys.end(), key) != unreadableKeys.end();
    }
};

// The key an unreadable line would set: only a top-level "key=" whose key is
// readable counts.
wxString KeyOfUnreadableLine(const std::string& line)
{
    const size_t equals = line.find('=');
    if (equals == std::string::npos || !IsStrictUtf8(line.data(), equals))
        return wxString();
    wxString key = wxString::FromUTF8(line.data(), equals);
    key.Trim(true).Trim(false);
    if (key.empty() || key[0] == ';' || key[0] == '#' || key[0] == '[')
        return wxString();
    return key;
}

// Splits the bytes into lines at "\n", "\r\n" or "\r", as the configuration
// class does.
std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Whether text decoded from UTF-16 or UTF-32 holds only characters: the
// toolkit's decoding lets a code point beyond Unicode through (and asserts
// on it when the file is written back), and a zero character would end the
// parser's reading there.  Lines cannot be kept byte for byte in a file
// written back in UTF-8, so such a file is one that cannot be read.
bool IsWholeText(const wchar_t* text, size_t length)
{
    static_assert(sizeof(wchar_t) == 4, "a character per wchar_t");
    for (size_t i = 0; i < length; ++i) {
        const unsigned long c = static_cast<unsigned long>(text[i]);
        if (c == 0 || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
            return false;
    }
    return true;
}

// The parser's text for a file in UTF-8, every unreadable line replaced by
// its stand-in.
wxString ReadableText(const std::string& bytes, SettingsFile* file)
{
    const std::vector<std::string> lines = SplitLines(bytes);
    std::vector<wxString> decoded(lines.size());
    std::vector<bool> readable(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Checked by the rules themselves: the toolkit's conversion takes
        // some bytes that are no UTF-8 (asserting on some), and the parser
        // then stops on them and drops the rest of the file.  A zero byte
        // would end the parser's reading of the whole file.
        readable[i] = IsStrictUtf8(lines[i].data(), lines[i].size());
        if (readable[i])
            decoded[i] = wxString::FromUTF8(lines[i].data(), lines[i].size());
    }
    // A marker that no readable line starts with, so no line of the user's
    // can be taken for a stand-in.
    file->marker = wxS(";unreadable line ");
    for (bool clash = true; clash;) {
        clash = false;
        for (size_t i = 0; i < lines.size() && !clash; ++i)
            clash = readable[i] && decoded[i].StartsWith(file->marker);
        if (clash)
            file->marker.insert(1, wxS("#"));
    }

    wxString text;
    bool topLevel = true;
    // Lines under a group heading that cannot be read belong to a group of
    // unknown name: taken as they stand they would land in the group above.
    bool unknownGroup = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString start = wxString(decoded[i]).Trim(false);
        if (readable[i] && start.StartsWith(wxS("[")))
            unknownGroup = false;
        if (readable[i] && !unknownGroup) {
            if (start.StartsWith(wxS("[")))
                topLevel = false;
            text << decoded[i] << '\n';
            continue;
        }
        if (!readable[i] && lines[i].find_first_not_of(" \t") != std::string::npos &&
            lines[i][lines[i].find_first_not_of(" \t")] == '[') {
            unknownGroup = true;
            topLevel = false;
        }
        text << file->marker << file->unreadableLines.size() << '\n';
        file->unreadableKeys.push_back(topLevel ? KeyOfUnreadableLine(lines[i]) : wxString());
        file->unreadableLines.push_back(lines[i]);
    }
    return text;
}

// The bytes of the settings file; false when there is no file or it cannot
// be read (the callers show the one message the user needs).
bool ReadSettingsBytes(std::string* bytes)
{
    const wxString& name = GlobalConfig::m_configFile;
    wxString error;
    return wxFileName::FileExists(name) && ReadFileContents(name, bytes, &error);
}

// The settings file's bytes parsed, or null when they cannot be read as
// settings.  The parser's complaints (a line it skips) are kept quiet.
std::unique_ptr<SettingsFile> ParseSettings(std::string bytes)
{
    wxLogNull quiet;
    auto file = std::make_unique<SettingsFile>();
    wxString text;
    const wxBOM bom = wxConvAuto::DetectBOM(bytes.data(), bytes.size());
    if (bom == wxBOM_UTF16LE || bom == wxBOM_UTF16BE || bom == wxBOM_UTF32LE || bom == wxBOM_UTF32BE) {
        // Decoded whole here: the configuration class reads its stream
        // byte-wise and stops at the first zero byte, so a file in UTF-16
        // would come out empty.  A file read only in part is no file at
        // all: the next save would drop the rest.
        wxConvAuto conv;
        size_t length = 0;
        const wxWCharBuffer decoded = conv.cMB2WC(bytes.data(), bytes.size(), &length);
        if (!decoded.data() || !IsWholeText(decoded.data(), length))
            return nullptr;
        text.assign(decoded.data(), length);
    } else {
        if (bom == wxBOM_UTF8)
            bytes.erase(0, 3);
        text = ReadableText(bytes, file.get());
    }
    wxStringInputStream stream(text);
    file->config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
    // Values are taken as written: a "$" in a file name is not a variable.
    file->config->SetExpandEnvVars(false);
    return file;
}

// The settings file parsed, or null when it cannot be read.
std::unique_ptr<SettingsFile> ReadSettingsFile()
{
    std::string bytes;
    return ReadSettingsBytes(&bytes) ? ParseSettings(std::move(bytes)) : nullptr;
}

// A flag or number key holding something other than a whole number counts
// as missing.
bool ReadWholeNumber(const wxFileConfig& config, const wxString& key, int* value)
{
    wxString text;
    if (!config.Read(key, &text))
        return false;
    text.Trim(true).Trim(false);
    long number;
    if (!text.ToLong(&number) || number < INT_MIN || number > INT_MAX)
        return false;
    *value = int(number);
    return true;
}

void ReadFlag(const wxFileConfig& config, const wxString& key, bool* flag)
{
    int number;
    if (ReadWholeNumber(config, key, &number))
        *flag = number != 0;
}

void ReadNumber(const wxFileConfig& config, const wxString& key, int* member, int missing)
{
    int number;
    *member = ReadWholeNumber(config, key, &number) ? number : missing;
}

// Every key the program writes, in the order a new file lists them, with the
// text it stores.
std::vector<std::pair<wxString, wxString>> StoredTexts()
{
    const auto flag = [](bool value) { return wxString(value ? wxS("1") : wxS("0")); };
    const auto number = [](int value) { return wxString::Format(wxS("%d"), value); };
    return {
        {wxS("autobackupdb"), flag(GlobalConfig::m_autoBackupDb)},
        {wxS("sysstartup"), flag(GlobalConfig::m_sysStartup)},
        {wxS("systray"), flag(GlobalConfig::m_sysTray)},
        {wxS("homepage"), GlobalConfig::m_homePage},
        {wxS("remindingfile"), GlobalConfig::m_remindingFile},
        {wxS("autobackupdb_time"), GlobalConfig::m_autoBackupDbTime},
        {wxS("lang"), number(GlobalConfig::m_lang)},
        {wxS("toolbarstyle"), number(GlobalConfig::m_toolbarStyle)},
        {wxS("statusbar"), flag(GlobalConfig::m_statusBar)},
        {wxS("showtips"), flag(GlobalConfig::m_showTips)},
        {wxS("numOfBkFiles"), number(GlobalConfig::m_numOfBkFiles)},
    };
}

// The keys whose line could not be read at start-up, with the text the
// program then held for them (the default).  While a key still holds that
// text the user has not set it, and the save leaves the unreadable line as
// it stands: the default is no value of the user's.
std::map<wxString, wxString> g_unreadableAtLoad;

// The bytes a save writes: the parser's text with every stand-in replaced by
// the bytes of its line, except the lines of keys the save has just set.
std::string RestoreUnreadableLines(const std::string& saved, const SettingsFile& file,
                                   const std::vector<wxString>& keysSet)
{
    if (file.unreadableLines.empty())
        return saved;
    const std::string marker = file.marker.ToStdString(wxConvUTF8);
    std::string bytes;
    for (const std::string& line : SplitLines(saved)) {
        unsigned long index;
        if (line.compare(0, marker.size(), marker) == 0 &&
            wxString::FromUTF8(line.substr(marker.size())).ToULong(&index) &&
            index < file.unreadableLines.size()) {
            const wxString& key = file.unreadableKeys[index];
            if (!key.empty() && std::find(keysSet.begin(), keysSet.end(), key) != keysSet.end())
                continue;
            bytes += file.unreadableLines[index];
        } else {
            bytes += line;
        }
        bytes += '\n';
    }
    return bytes;
}

} // namespace

bool GlobalConfig::LoadConfig()
{
    // First of all, so that every window has its colours even when the rest
    // fails.
    if (!m_systemSkin)
        m_systemSkin = new SystemSkin;

    std::unique_ptr<SettingsFile> file = ReadSettingsFile();
    if (!file) {
        ShowMessage(InvalidSettingsFileText());
        return false;
    }
    wxFileConfig* config = file->config.get();
    ReadFlag(*config, wxS("autobackupdb"), &m_autoBackupDb);
    ReadFlag(*config, wxS("sysstartup"), &m_sysStartup);
    ReadFlag(*config, wxS("systray"), &m_sysTray);
    int toolbarStyle;
    if (ReadWholeNumber(*config, wxS("toolbarstyle"), &toolbarStyle))
        m_toolbarStyle = toolbarStyle;
    ReadFlag(*config, wxS("statusbar"), &m_statusBar);
    ReadFlag(*config, wxS("showtips"), &m_showTips);
    config->Read(wxS("homepage"), &m_homePage, wxString());
    config->Read(wxS("remindingfile"), &m_remindingFile, wxString());
    config->Read(wxS("autobackupdb_time"), &m_autoBackupDbTime, wxString());
    ReadNumber(*config, wxS("lang"), &m_lang, kLangChinese);
    if (!IsStoredLanguage(m_lang))
        m_lang = kLangChinese;
    ReadNumber(*config, wxS("numOfBkFiles"), &m_numOfBkFiles, 10);
    g_unreadableAtLoad.clear();
    for (const auto& [key, text] : StoredTexts()) {
        if (file->KeyUnreadable(key))
            g_unreadableAtLoad[key] = text;
    }
    file.reset();

    if (!ReadDatabaseSettings())
        return false;

    SetLanguage(m_lang);
    return true;
}

bool GlobalConfig::ReadDatabaseSettings()
{
    bool needLogin = false;
    if (!RunDatabaseAction([&](wxSQLite3Database& db) { needLogin = ConfigTable::ReadNeedLogin(db); }))
        return false;
    m_needLogin = needLogin;
    return true;
}

bool GlobalConfig::SaveConfig()
{
    // The existing file is read first so that its other lines (keys of other
    // versions, comments, lines that cannot be read) survive the save, and
    // so that its bytes can be put back when the row cannot be stored.
    std::string oldBytes;
    const bool hadFile = ReadSettingsBytes(&oldBytes);
    const bool fileWasThere = hadFile || wxFileName::Exists(m_configFile);
    std::unique_ptr<SettingsFile> file = hadFile ? ParseSettings(oldBytes) : nullptr;
    if (!file) {
        ShowMessage(InvalidSettingsFileText());
        wxStringInputStream empty{wxString()};
        file = std::make_unique<SettingsFile>();
        file->config = std::make_unique<wxFileConfig>(empty, wxConvAuto());
    }
    std::vector<wxString> keysSet;
    for (const auto& [key, text] : StoredTexts()) {
        if (file->KeyUnreadable(key)) {
            const auto atLoad = g_unreadableAtLoad.find(key);
            if (atLoad != g_unreadableAtLoad.end() && atLoad->second == text)
                continue;
            // Set in the program since: the user's new value replaces the
            // line that could not be read.
            keysSet.push_back(key);
        }
        file->config->Write(key, text);
    }

    wxMemoryOutputStream out;
    if (!file->config->Save(out, wxConvUTF8)) {
        ShowMessage(wxString::Format(_(L"无法保存配置文件：%s"), m_configFile));
        return false;
    }
    const size_t size = out.GetSize();
    std::string saved(size, '\0');
    if (size)
        out.CopyTo(&saved[0], size);
    const std::string bytes = RestoreUnreadableLines(saved, *file, keysSet);
    file.reset();

    // The file and the row are stored together or not at all, or the next
    // start would load settings the user was told were not saved: the row
    // is written in a transaction that is committed only once the file has
    // been replaced, and the file gets its old bytes back when the commit
    // fails.
    struct FileNotReplaced {};
    wxString fileError;
    bool fileFailed = false;
    bool fileReplaced = false;
    bool committed = false;
    wxString rowError;
    TryDatabaseAction(
        [&](wxSQLite3Database& db) {
            try {
                RunInTransaction(db, [&] {
                    ConfigTable::WriteNeedLogin(db, m_needLogin);
                    if (!ReplaceFileContents(m_configFile, bytes, &fileError))
                        throw FileNotReplaced();
                    fileReplaced = true;
                });
                committed = true;
            } catch (const FileNotReplaced&) {
                // The row went back with the transaction.
                fileFailed = true;
            }
        },
        &rowError);
    if (committed)
        return true;
    if (fileFailed) {
        ShowMessage(wxString::Format(_(L"无法保存配置文件：%s"), fileError));
        return false;
    }
    // The row was not stored; neither may the file be.
    ShowMessage(rowError);
    if (fileReplaced) {
        wxString error;
        bool putBack;
        if (hadFile) {
            putBack = ReplaceFileContents(m_configFile, oldBytes, &error);
        } else {
            // A file that was there but could not be read cannot be put
            // back; one that was not there goes again.
            wxLogNull quiet;
            putBack = !fileWasThere && wxRemoveFile(m_configFile);
            if (!putBack)
                error = m_configFile;
        }
        if (!putBack)
            ShowMessage(wxString::Format(_(L"无法保存配置文件：%s"), error));
    }
    return false;
}

void GlobalConfig::SetLanguage(int lang)
{
    if (!IsStoredLanguage(lang))
        lang = kLangChinese;
    delete m_locale;
    m_locale = new wxLocale;
    bool ok;
    {
        // The toolkit warns in a box of its own when the system lacks the
        // locale; the user gets our message instead.
        wxLogNull quiet;
        ok = m_locale->Init(ToolkitLanguage(lang), wxLOCALE_DONT_LOAD_DEFAULT);
    }
    if (!ok) {
        ShowMessage(_("This language is not supported by the system."));
        return;
    }
    m_lang = lang;
    SaveConfig();
    wxLocale::AddCatalogLookupPathPrefix(wxS("lang"));
    // The source texts are Simplified Chinese; for that language no catalog
    // is needed and none is loaded.
    wxLogNull quiet;
    m_locale->AddCatalog(wxS("messages"), wxLANGUAGE_CHINESE_SIMPLIFIED, wxS("utf-8"));
}

void GlobalConfig::ReleaseGlobals()
{
    g_unreadableAtLoad.clear();
    delete m_locale;
    m_locale = nullptr;
    delete m_systemSkin;
    m_systemSkin = nullptr;
}
